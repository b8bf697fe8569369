// The promoted games and the fan-page button on the home screen, served by
// a loopback HTTPS server with its own certificate (the game trusts only
// that one), while the game keeps running.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "../../engine/net/tls_test_server.h"
#include "game/model/PrefKeys.h"
#include "game/screens/AppDriver.h"
#include "game/screens/CrossPromotionPanel.h"
#include "game/screens/FanpageButton.h"
#include "game/screens/GameApp.h"

namespace game::test {
namespace {

// Searches depth first, the widget itself before its children, and returns the first one of type
// T, or null when the tree has none.
template <class T>
T* Find(fw::ui::Widget& w) {
  if (auto* t = dynamic_cast<T*>(&w)) return t;
  for (auto& c : w.Children())
    if (T* t = Find<T>(*c)) return t;
  return nullptr;
}

class HomePromotion : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so a server that did not start is
  // not mistaken for a panel that stays hidden.
  void SetUp() override { ASSERT_TRUE(server.Ok()); }

  // A returning player's Home with the tuning pointing at `list` and `fan`.
  std::unique_ptr<AppDriver> Launch(const std::string& list, const std::string& fan) {
    auto cfg = std::make_shared<GameConfiguration>();
    // An empty path stays an empty address and is not turned into a server URL, which is how a
    // test asks for no promotion at all.
    cfg->CrossPromotionUrl = list.empty() ? "" : server.Url(list);
    cfg->FanpageUrl = fan.empty() ? "" : server.Url(fan);
    AppDriverOptions o;
    o.config = cfg;
    o.trustedPem = server.CertificatePem();
    auto d = std::make_unique<AppDriver>(o, out);
    // The stored next level makes this a returning player, who stays on Home; a newcomer would be
    // sent on into level one. The relaunch is needed for the game to start again with that value.
    d->Store().SetInt(NextLevelKey, 1);
    d->Relaunch();
    return d;
  }
  // Frames of the game while the network answers; returns how many ran.
  int RunUntilAnswered(AppDriver& d, double seconds = 5) {
    int frames = 0;
    // The deadline is in real time, because the answers come over a real socket and do not follow
    // the game's clock.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while ((d.App().Promotions().Pending() || d.App().Fanpage().Pending()) && std::chrono::steady_clock::now() < end) {
      d.Frames(1);
      ++frames;
      // Frames run much faster here than on a screen; the short sleep gives the network time to
      // answer between them.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Two more frames let the screen take in an answer that came with the last one.
    d.Frames(2);
    return frames;
  }
  CrossPromotionPanel* Panel(AppDriver& d) { return Find<CrossPromotionPanel>(d.App().Screen()->UiCanvas().Root()); }
  FanpageButton* Fan(AppDriver& d) { return Find<FanpageButton>(d.App().Screen()->UiCanvas().Root()); }
  // The text is joined as it is, without escaping, so arguments must hold no quotes or
  // backslashes.
  static std::string Entry(int id, const std::string& url, const std::string& icon, const std::string& title) {
    return "{\"id\":" + std::to_string(id) + ",\"url\":\"" + url + "\",\"icon\":\"" + icon + "\",\"title\":\"" + title +
           "\"}";
  }

  // The log and the server belong to the fixture and so outlive each driver, which is a local of
  // the test.
  std::ostringstream out;
  fw::test::TlsTestServer server;
};

TEST_F(HomePromotion, AGoodListAndFanPageShowAndOpenTheirLinks) {
  server.Serve("/list", {200, "{\"datas\":[" + Entry(1, "https://a.example/game", "", "Berry Tiles") + "," +
                                  Entry(2, "https://b.example/", "", "Garden") + "]}"});
  server.Serve("/fan", {200, R"({"fanpage":"https://fans.example/fruitweave"})"});
  auto d = Launch("/list", "/fan");
  RunUntilAnswered(*d);
  ASSERT_NE(Panel(*d), nullptr);
  EXPECT_EQ(Panel(*d)->Titles(), (std::vector<std::string>{"Berry Tiles", "Garden"}));
  ASSERT_TRUE(Fan(*d)->Showing());
  std::string error;
  ASSERT_TRUE(d->Tap("Promoted 1", error)) << error;
  ASSERT_TRUE(d->Tap("Fan page", error)) << error;
  // Opened() keeps the addresses in the order of the taps.
  EXPECT_EQ(d->App().Links().Opened(),
            (std::vector<std::string>{"https://a.example/game", "https://fans.example/fruitweave"}));
}

TEST_F(HomePromotion, BadDocumentsLeaveThePanelHiddenOrTrimmed) {
  std::string many = "{\"datas\":[";
  // A hundred valid entries test the limits: 20 are kept from the list, and the panel shows only
  // `Shown` of those.
  for (int i = 0; i < 100; ++i) many += (i ? "," : "") + Entry(i, "https://x.example/" + std::to_string(i), "", "T");
  server.Serve("/many", {200, many + "]}"});
  // 2 << 20 is 2,097,152 bytes of padding in otherwise valid JSON, so size alone is what keeps the
  // panel hidden.
  server.Serve("/huge", {200, "{\"datas\":[],\"pad\":\"" + std::string(2 << 20, 'p') + "\"}"});
  // One script link and one plain http link: both are dropped, which leaves a list that was read
  // but is empty.
  server.Serve("/links", {200, "{\"datas\":[" + Entry(1, "javascript:alert(1)", "", "Bad") + "," +
                                   Entry(2, "http://plain.example/", "", "Plain") + "]}"});
  server.Serve("/fanjs", {200, R"x({"fanpage":"javascript:alert(1)"})x"});
  {
    auto d = Launch("/many", "/fanjs");
    RunUntilAnswered(*d);
    EXPECT_EQ(d->App().Promotions().Entries().size(), 20u);
    EXPECT_EQ(Panel(*d)->Titles().size(), static_cast<size_t>(CrossPromotionPanel::Shown));
    EXPECT_FALSE(Fan(*d)->Showing());
  }
  for (const char* path : {"/huge", "/links"}) {
    auto d = Launch(path, "");
    RunUntilAnswered(*d);
    EXPECT_TRUE(Panel(*d)->Titles().empty()) << path;
    if (std::string(path) == "/links")
      EXPECT_TRUE(Panel(*d)->Showing());  // shown, with nothing in it
    else
      EXPECT_FALSE(Panel(*d)->Showing());
  }
  // The shipped tuning names no address: neither shows, nothing is requested.
  const int before = server.Requests();
  auto d = Launch("", "");
  d->Frames(10);
  EXPECT_FALSE(Panel(*d)->Showing());
  EXPECT_FALSE(Fan(*d)->Showing());
  EXPECT_EQ(server.Requests(), before);
}

TEST_F(HomePromotion, ASilentServerNeverHoldsTheGameUp) {
  // Silence is set before the launch, since the requests start with it.
  server.SetSilent(true);
  auto d = Launch("/list", "/fan");
  // The player goes on to the map while the requests wait for their time limit.
  std::string error;
  ASSERT_TRUE(d->Tap("Play", error)) << error;
  d->Settle(5);
  EXPECT_EQ(d->App().Manager().GetCurrentScene(), "Level");
  const int frames = RunUntilAnswered(*d, 15);
  // At 2 ms or more of sleep per frame, 300 frames need at least 0.6 s: the game kept stepping
  // while the requests hung.
  EXPECT_GT(frames, 300);
  // Nothing may be pending any more, which shows that the requests ended by their own limit and
  // not by the loop's 15 s.
  EXPECT_FALSE(d->App().Promotions().Pending());
  EXPECT_FALSE(d->App().Promotions().PanelShown());
  EXPECT_FALSE(d->App().Fanpage().ButtonShown());
}

}  // namespace
}  // namespace game::test
