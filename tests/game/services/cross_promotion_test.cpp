/*
 * Feeds promotion documents from a loopback HTTPS server to the two loaders and checks what
 * becomes visible: a panel of entries with icons, and a fan page button. Each server test
 * registers its documents first, builds the loaders on the fixture's one client, calls Start and
 * then polls until Pending turns false. Entries, flags and the log tail are read only after that
 * loop. The last test needs no server and calls the text cleaner directly.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/services/FanpageLink.h"
#include "game/services/LoadJsonFromUrl.h"
#include "promotion_fixture.h"

namespace game::test {
namespace {

using CrossPromotion = PromotionFixture;

TEST_F(CrossPromotion, AGoodListShowsItsEntriesWithTheirIcons) {
  server.Serve("/icon.png", {200, SmallPng(32, 32), "image/png"});
  std::string icon = server.Url("/icon.png");
  // Both entries name the same icon URL, and each must still end up with its own decoded picture.
  server.Serve("/list", {200, "{\"datas\":[" + Entry(1, "https://a.example/", icon, "First game") + "," +
                                  Entry(2, "https://b.example/", icon, "Second") + "]}"});
  LoadJsonFromUrl list(client, server.Url("/list"));
  list.Start();
  // Start only begins the load; nothing may show before the client has been polled.
  EXPECT_FALSE(list.PanelShown());
  PollUntil([&] { return !list.Pending(); });
  ASSERT_TRUE(list.PanelShown());
  ASSERT_EQ(list.Entries().size(), 2u);
  EXPECT_EQ(list.Entries()[0].model.title, "First game");
  EXPECT_EQ(list.Entries()[1].model.url, "https://b.example/");
  EXPECT_EQ(list.Entries()[0].icon.width, 32);
  EXPECT_EQ(list.Entries()[1].icon.height, 32);
}

TEST_F(CrossPromotion, UntrustedDocumentsAreCutOrRefused) {
  std::string many = "{\"datas\":[";
  // The comma goes in front of each entry but the first, so the joined text stays valid JSON.
  for (int i = 0; i < 100; ++i) many += (i ? "," : "") + Entry(i, "https://x.example/" + std::to_string(i), "", "T");
  many += "]}";
  server.Serve("/many", {200, many});
  // Well-formed JSON: its 2 MiB of padding, not its syntax, is what sets it apart.
  server.Serve("/huge", {200, "{\"datas\":[], \"pad\":\"" + std::string(2 * 1024 * 1024, 'p') + "\"}"});
  // Only id 3 may survive. The others have a script link, a plain http link, an id given as text,
  // and no id with a number for a title. Entry 3 also carries a 70-letter title ending in a
  // control character and an http icon, so trimming and the icon fallback are checked on one
  // entry.
  server.Serve("/links", {200, "{\"datas\":[" + Entry(1, "javascript:alert(1)", "", "Bad") + "," +
                                   Entry(2, "http://plain.example/", "", "Plain") + "," +
                                   Entry(3, "https://ok.example/", "http://plain.example/i.png",
                                         std::string(70, 'L') + "\\u0007") +
                                   ",{\"id\":\"4\",\"url\":\"https://ok.example/\",\"title\":\"id as text\"}" +
                                   ",{\"url\":\"https://ok.example/\",\"title\":5}]}"});
  // No pixel data follows the header, so the claimed size alone has to get the icon refused.
  server.Serve("/bigicon.png", {200, PngHeaderOnly(5000, 5000), "image/png"});
  server.Serve("/icons", {200, "{\"datas\":[" + Entry(1, "https://ok.example/", server.Url("/bigicon.png"), "Big") +
                                   "," + Entry(2, "https://ok.example/", server.Url("/nothere.png"), "Gone") + "]}"});
  server.Serve("/nodatas", {200, "{\"items\":[]}"});

  LoadJsonFromUrl cut(client, server.Url("/many"));
  LoadJsonFromUrl huge(client, server.Url("/huge"));
  LoadJsonFromUrl links(client, server.Url("/links"));
  LoadJsonFromUrl icons(client, server.Url("/icons"));
  LoadJsonFromUrl nodatas(client, server.Url("/nodatas"));
  LoadJsonFromUrl unsafe(client, "http://127.0.0.1/list");
  for (auto* l : {&cut, &huge, &links, &icons, &nodatas, &unsafe}) l->Start();
  // The loader with the http address is left out of the wait: it must never become pending, which
  // the last check confirms.
  PollUntil(
      [&] { return !cut.Pending() && !huge.Pending() && !links.Pending() && !icons.Pending() && !nodatas.Pending(); });

  EXPECT_TRUE(cut.PanelShown());
  // A hundred entries were offered, so a long list is shortened to the limit, not refused as a
  // whole.
  EXPECT_EQ(cut.Entries().size(), PromotionDocuments::MaxEntries);
  EXPECT_FALSE(huge.PanelShown());
  EXPECT_TRUE(huge.Entries().empty());
  ASSERT_TRUE(links.PanelShown());
  ASSERT_EQ(links.Entries().size(), 1u);  // only the https entry with good fields
  EXPECT_EQ(links.Entries()[0].model.title, std::string(40, 'L'));
  EXPECT_TRUE(links.Entries()[0].model.icon.empty());  // http icon: placeholder
  // A failed icon costs only the picture; the entry itself stays in the list.
  ASSERT_EQ(icons.Entries().size(), 2u);
  EXPECT_TRUE(icons.Entries()[0].icon.Empty());  // 5000 px: refused, placeholder
  EXPECT_TRUE(icons.Entries()[1].icon.Empty());
  EXPECT_TRUE(fw::log::TailContains("5000 x 5000", fw::log::Level::Error));
  EXPECT_FALSE(nodatas.PanelShown());
  EXPECT_TRUE(fw::log::TailContains("DATA IS NULL", fw::log::Level::Error));
  EXPECT_FALSE(unsafe.PanelShown());
  EXPECT_FALSE(unsafe.Pending());
}

TEST_F(CrossPromotion, FanPageButtonOnlyForAGoodLink) {
  server.Serve("/fan", {200, R"({"fanpage":"https://fans.example/page"})"});
  server.Serve("/fanjs", {200, R"x({"fanpage":"javascript:alert(1)"})x"});
  server.Serve("/fanbad", {200, R"({"fanpage":7})"});
  // `none` has no address to fetch, so the wait below leaves it out; `gone` asks for a path that
  // was never registered.
  FanpageLink good(client, server.Url("/fan")), js(client, server.Url("/fanjs")), bad(client, server.Url("/fanbad")),
      none(client, ""), gone(client, server.Url("/404"));
  for (auto* f : {&good, &js, &bad, &none, &gone}) f->Start();
  PollUntil([&] { return !good.Pending() && !js.Pending() && !bad.Pending() && !gone.Pending(); });
  EXPECT_TRUE(good.ButtonShown());
  EXPECT_EQ(good.Link(), "https://fans.example/page");
  EXPECT_FALSE(js.ButtonShown());
  EXPECT_FALSE(bad.ButtonShown());
  EXPECT_FALSE(none.ButtonShown());
  EXPECT_FALSE(gone.ButtonShown());
}

TEST_F(CrossPromotion, ASilentServerLeavesThePanelHiddenAndTheLoopRunning) {
  server.SetSilent(true);
  LoadJsonFromUrl list(client, server.Url("/list"));  // the shipped ten-second limit
  FanpageLink fan(client, server.Url("/fan"));
  list.Start();
  fan.Start();
  auto start = std::chrono::steady_clock::now();
  // The 15 s cap lies above the ten-second limit, so the loop should end because the loaders gave
  // up, not because the cap was reached.
  int frames = PollUntil([&] { return !list.Pending() && !fan.Pending(); }, 15);
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(list.Pending());
  EXPECT_FALSE(list.PanelShown());
  EXPECT_FALSE(fan.ButtonShown());
  EXPECT_GT(took, 9.0);
  EXPECT_LT(took, 14.0);
  // Over ten seconds, 500 frames means 20 ms a frame including the 5 ms sleep: polling must not
  // block while the server is silent.
  EXPECT_GT(frames, 500);
}

TEST(PromotionText, TitlesArePlainAndShort) {
  // The tab becomes a space and the control byte vanishes. The literal is split because the hex
  // escape would otherwise take in the "c" as another digit.
  EXPECT_EQ(PromotionDocuments::CleanText("a\tb\x01"
                                          "c",
                                          40),
            "a bc");
  // The limit counts characters, not bytes: the first two characters here take three bytes.
  EXPECT_EQ(PromotionDocuments::CleanText("\xc3\xa9t\xc3\xa9", 2), "\xc3\xa9t");
  // Bytes that cannot occur in UTF-8 are dropped and the text around them is kept.
  EXPECT_EQ(PromotionDocuments::CleanText("ok\xff\xfe!", 40), "ok!");
  EXPECT_EQ(PromotionDocuments::CleanText("<b>x</b>", 40), "<b>x</b>");  // shown as text, never markup
}

}  // namespace
}  // namespace game::test
