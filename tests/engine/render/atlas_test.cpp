/*
 * Checks how atlases and single pictures get from files to sprites, and when their pages are
 * loaded and released. Parsing is tested on JSON text alone; the loading tests write small PNG and
 * JSON files into a scratch folder. PageKeepingRenderer keeps the uploaded pages by texture, so a
 * test can count them and read their pixels, while NullRenderer shows that sprite sizes are known
 * without drawing. Errors are checked through the log tail, which is cleared first so that an old
 * message cannot satisfy a check.
 */
#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/render/page_decode.h"
#include "render_fixtures.h"

using namespace fw;
using namespace fw::render;

TEST(Atlas, ParsesTheBakerFormat) {
  auto a = ParseAtlas(render_test::kTinyAtlasJson, "tiny.json");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->width, 4);
  EXPECT_EQ(a->height, 2);
  EXPECT_FLOAT_EQ(a->scale, 1);
  ASSERT_EQ(a->sprites.size(), 2u);
  // The order of the sprites is not part of the contract, so they are told apart by name.
  const AtlasSprite* ghost = a->sprites[0].name == "ghost" ? &a->sprites[0] : &a->sprites[1];
  const AtlasSprite* red = ghost == &a->sprites[0] ? &a->sprites[1] : &a->sprites[0];
  EXPECT_EQ(ghost->x, 2);
  EXPECT_EQ(ghost->w, 2);
  EXPECT_FLOAT_EQ(ghost->pivot.y, 1);
  EXPECT_FLOAT_EQ(red->pivot.x, 0.5f);  // default pivot is the centre
}

TEST(Atlas, MalformedInputNamesFileAndField) {
  struct Case {
    const char* json;
    bool atlasOk;  // broken sprites are skipped, broken pages fail
    size_t sprites;
    const char* error;
  };
  // A bad sprite costs only itself, so in the case with a and b, b is still counted. For the page
  // edge, x 3 plus width 2 is 5, past the width of 4.
  const Case cases[] = {
      {"{ not json", false, 0, "bad.json: not valid JSON"},
      {"[1, 2]", false, 0, "bad.json: top level"},
      {R"({"sprites": {}})", false, 0, "bad.json: field 'size'"},
      {R"({"size": "big", "sprites": {}})", false, 0, "bad.json: field 'size'"},
      {R"({"size": [0, 4], "sprites": {}})", false, 0, "bad.json: field 'size'"},
      {R"({"size": [4, 4]})", false, 0, "bad.json: field 'sprites'"},
      {R"({"scale": -2, "size": [4, 4], "sprites": {}})", false, 0, "bad.json: field 'scale'"},
      {R"({"size": [4, 4], "sprites": {"a": {"x": 0, "y": 0, "h": 2}, "b": {"x": 0, "y": 0, "w": 1, "h": 1}}})", true,
       1, "bad.json: sprites.a.w"},
      {R"({"size": [4, 4], "sprites": {"a": {"x": 1.5, "y": 0, "w": 1, "h": 1}}})", true, 0, "sprites.a.x"},
      {R"({"size": [4, 4], "sprites": {"a": {"x": -1, "y": 0, "w": 1, "h": 1}}})", true, 0, "sprites.a.x"},
      {R"({"size": [4, 4], "sprites": {"a": {"x": 3, "y": 0, "w": 2, "h": 1}}})", true, 0, "outside the page"},
      {R"({"size": [4, 4], "sprites": {"a": {"x": 0, "y": 0, "w": 0, "h": 1}}})", true, 0, "sprites.a.w is zero"},
      {R"({"size": [4, 4], "sprites": {"a": {"x": 0, "y": 0, "w": 1, "h": 1, "pivot": 3}}})", true, 0,
       "sprites.a.pivot"},
      {R"({"size": [4, 4], "sprites": {"a": 7}})", true, 0, "sprites.a is not an object"},
      // A further atlas named anywhere but beside this one is refused; the atlas still loads.
      {R"({"size": [4, 4], "sprites": {}, "onDemand": "../secret.json"})", true, 0, "bad.json: field 'onDemand'"},
      {R"({"size": [4, 4], "sprites": {}, "onDemand": "/etc/x.json"})", true, 0, "bad.json: field 'onDemand'"},
      {R"({"size": [4, 4], "sprites": {}, "onDemand": "sub/x.json"})", true, 0, "bad.json: field 'onDemand'"},
      {R"({"size": [4, 4], "sprites": {}, "onDemand": "x.png"})", true, 0, "bad.json: field 'onDemand'"},
      {R"({"size": [4, 4], "sprites": {}, "onDemand": 3})", true, 0, "bad.json: field 'onDemand'"},
  };
  for (const Case& c : cases) {
    log::ClearTail();
    auto a = ParseAtlas(c.json, "bad.json");
    EXPECT_EQ(a.has_value(), c.atlasOk) << c.json;
    if (a) {
      EXPECT_EQ(a->sprites.size(), c.sprites) << c.json;
    }
    // The error must be logged even when the atlas loads, since a skipped sprite would otherwise
    // go unnoticed.
    EXPECT_TRUE(log::TailContains(c.error, log::Level::Error)) << c.json << " should log " << c.error;
  }
}

TEST(Atlas, LoadsPageAndPremultiplies) {
  render_test::Scratch dir;
  render_test::WriteTinyAtlas(dir);
  render_test::PageKeepingRenderer r;
  ASSERT_TRUE(r.LoadAtlas(dir.File("atlas@1x.json")));
  ASSERT_EQ(r.pages.size(), 1u);
  const Image& page = r.pages.begin()->second;
  // The ghost sprite starts at x 2 and is 2 wide, so this is its right column. White times alpha
  // 128/255 is 128.
  const uint8_t* ghost = page.Pixel(3, 1);
  EXPECT_EQ(ghost[3], 128);
  EXPECT_EQ(ghost[0], 128);  // white at half alpha, premultiplied
  EXPECT_EQ(page.Pixel(0, 0)[0], 255);
  EXPECT_TRUE(r.FindSprite("ghost").Valid());
}

TEST(Atlas, PageMismatchAndMissingFilesAreErrors) {
  render_test::Scratch dir;
  // The page is looked up under the atlas's own name with .png, and its real size must match the
  // size field.
  dir.Write("atlas@1x.json", R"({"size": [8, 8], "sprites": {}})");
  SavePng(dir.File("atlas@1x.png"), render_test::TinyPage());  // 4x2, not 8x8
  render_test::PageKeepingRenderer r;
  log::ClearTail();
  EXPECT_FALSE(r.LoadAtlas(dir.File("atlas@1x.json")));
  EXPECT_TRUE(log::TailContains("atlas@1x.json: field 'size'", log::Level::Error));
  EXPECT_FALSE(r.LoadAtlas(dir.File("missing.json")));
  EXPECT_TRUE(log::TailContains("missing.json", log::Level::Error));
  // The JSON itself is valid here, so the error has to name the missing picture instead.
  dir.Write("nopage.json", R"({"size": [4, 2], "sprites": {}})");
  EXPECT_FALSE(r.LoadAtlas(dir.File("nopage.json")));
  EXPECT_TRUE(log::TailContains("nopage.png", log::Level::Error));
}

TEST(Atlas, StandalonePicturesBecomeSprites) {
  render_test::Scratch dir;
  SavePng(dir.File("bg@1x.png"), render_test::TinyPage());
  NullRenderer headless;
  // A renderer that draws nothing still needs the picture's size for layout.
  ASSERT_TRUE(headless.LoadSpriteImage("bg", dir.File("bg@1x.png"), 2));
  EXPECT_FLOAT_EQ(headless.SpriteSize("bg").x, 0.02f);  // 4 pixels at density 2, 100 per unit
  render_test::PageKeepingRenderer drawing;
  ASSERT_TRUE(drawing.LoadSpriteImage("bg", dir.File("bg@1x.png")));
  EXPECT_EQ(drawing.pages.begin()->second.width, 4);
  log::ClearTail();
  EXPECT_FALSE(headless.LoadSpriteImage("gone", dir.File("gone.png")));
  EXPECT_TRUE(log::TailContains("gone.png", log::Level::Error));
}

// Follows two releasable pictures through frames: ReleaseIdlePages drops those the last frame did
// not draw, and drawing one again reads it back from its file.
TEST(Atlas, ReleasablePicturesGoWhenNotDrawnAndComeBackWhenDrawn) {
  render_test::Scratch dir;
  render_test::WriteTinyAtlas(dir);
  Image one;
  // The 1x1 size sets this picture apart from the 4x2 pages. White at alpha 64 becomes 64 in all
  // four channels once premultiplied.
  one.width = one.height = 1;
  one.rgba = {255, 255, 255, 64};
  SavePng(dir.File("bg@1x.png"), render_test::TinyPage());  // 4x2
  SavePng(dir.File("menu@1x.png"), one);                    // 1x1
  render_test::PageKeepingRenderer r;
  ASSERT_TRUE(r.LoadAtlas(dir.File("atlas@1x.json")));
  ASSERT_TRUE(r.AddDecoded(DecodeSpritePage("bg", dir.File("bg@1x.png"), 1, true), true));
  ASSERT_TRUE(r.AddDecoded(DecodeSpritePage("menu", dir.File("menu@1x.png"), 1, true), true));
  // Pages are recognised by size alone. The atlas and bg are both 4x2, so a count of 2 means both
  // are loaded and 1 means only the atlas is left.
  auto count = [&](int w, int h) {
    int n = 0;
    for (const auto& [texture, page] : r.pages) n += page.width == w && page.height == h;
    return n;
  };
  auto frame = [&](std::initializer_list<const char*> names) {
    // Drawing between BeginFrame and EndFrame is what marks a page as used, so each call decides
    // what the next release keeps.
    r.BeginFrame({0, 0, 0, 1}, 64, 64);
    for (const char* name : names) r.DrawSprite(name, {0, 0, 0}, {}, 0, {1, 1, 1, 1}, 0);
    r.EndFrame();
  };
  ASSERT_EQ(r.pages.size(), 3u);

  frame({"bg"});
  r.ReleaseIdlePages();
  EXPECT_EQ(count(1, 1), 0) << "the picture the frame did not draw is let go";
  EXPECT_EQ(count(4, 2), 2) << "the drawn picture and the atlas (never released) stay";

  frame({"menu"});
  // Checked before the next release, so this shows that the draw alone brought the page back.
  ASSERT_EQ(count(1, 1), 1) << "drawn again, the picture is loaded again";
  for (const auto& [texture, page] : r.pages) {
    if (page.width == 1) {
      EXPECT_EQ(page.rgba, (std::vector<uint8_t>{64, 64, 64, 64})) << "premultiplied as at first";
    }
  }
  r.ReleaseIdlePages();
  // The menu frame did not draw bg, so of the two 4x2 pages only the atlas remains.
  EXPECT_EQ(count(4, 2), 1) << "now the unused backdrop goes";
  EXPECT_EQ(count(1, 1), 1);

  // A file gone meanwhile: one error naming it, not one a frame.
  std::filesystem::remove(dir.File("bg@1x.png"));
  // bg was released above, so the next draw has to go to the file that is now gone.
  log::ClearTail();
  frame({"bg"});
  EXPECT_TRUE(log::TailContains("bg@1x.png", log::Level::Error));
  // Cleared again so that only a message from the second frame could be found below.
  log::ClearTail();
  frame({"bg"});
  EXPECT_FALSE(log::TailContains("bg@1x.png", log::Level::Error));
  // A failed reload loses the page but not the sprite, so lookups and layout go on working.
  EXPECT_TRUE(r.FindSprite("bg").Valid());
}

// An atlas named "onDemand": its sprites are known at once (headless too,
// for layout), its page is loaded only when one is drawn, let go again at
// rest when none was.
TEST(Atlas, AnOnDemandAtlasLoadsItsPageWhenDrawn) {
  render_test::Scratch dir;
  // The 4x2 atlas is stored under another name, and the main atlas below is a 1x1 page that points
  // to it.
  render_test::WriteTinyAtlas(dir, "more@1x");
  Image one;
  one.width = one.height = 1;
  one.rgba = {0, 255, 0, 255};
  SavePng(dir.File("atlas@1x.png"), one);
  dir.Write("atlas@1x.json",
            R"({"size": [1, 1], "sprites": {"dot": {"x": 0, "y": 0, "w": 1, "h": 1}}, "onDemand": "more@1x.json"})");

  NullRenderer headless;
  ASSERT_TRUE(headless.LoadAtlas(dir.File("atlas@1x.json")));
  // The ghost comes from the second atlas: 2 pixels at 100 per unit are 0.02.
  EXPECT_FLOAT_EQ(headless.SpriteSize("ghost").x, 0.02f);

  render_test::PageKeepingRenderer r;
  ASSERT_TRUE(r.LoadAtlas(dir.File("atlas@1x.json")));
  EXPECT_TRUE(r.FindSprite("red").Valid());
  EXPECT_FLOAT_EQ(r.SpriteSize("red").x, 0.02f);
  ASSERT_EQ(r.pages.size(), 1u) << "not loaded before it is drawn";
  auto frame = [&](const char* name) {
    r.BeginFrame({0, 0, 0, 1}, 64, 64);
    r.DrawSprite(name, {0, 0, 0}, {}, 0, {1, 1, 1, 1}, 0);
    r.EndFrame();
  };
  // The dot lies on the main page, so drawing it must not pull in the second one.
  frame("dot");
  r.ReleaseIdlePages();
  EXPECT_EQ(r.pages.size(), 1u);
  // The first draw of a sprite from the second atlas is what loads its page.
  frame("ghost");
  ASSERT_EQ(r.pages.size(), 2u);
  int loaded = -1;
  for (const auto& [texture, page] : r.pages)
    if (page.width == 4) loaded = texture;
  ASSERT_GE(loaded, 0);
  EXPECT_EQ(r.pages[loaded].Pixel(3, 1)[0], 128) << "premultiplied like any page";
  frame("red");  // the same page
  // The last frame drew red from the second page, so it counts as used although ghost was not
  // drawn.
  r.ReleaseIdlePages();
  EXPECT_EQ(r.pages.size(), 2u);
  frame("dot");
  r.ReleaseIdlePages();
  EXPECT_EQ(r.pages.size(), 1u) << "the main atlas stays, the other goes";
}

// The 2x file is chosen by its presence alone, which is why "{}" and an empty picture are enough
// here. Without it, density 2 falls back to 1x.
TEST(Atlas, DensityPicksTwoXOnlyWhenPresent) {
  render_test::Scratch dir;
  render_test::WriteTinyAtlas(dir);
  EXPECT_EQ(AtlasPathForDensity(dir.Path(), 2), dir.File("atlas@1x.json"));
  dir.Write("atlas@2x.json", "{}");
  EXPECT_EQ(AtlasPathForDensity(dir.Path(), 2), dir.File("atlas@2x.json"));
  EXPECT_EQ(AtlasPathForDensity(dir.Path(), 1), dir.File("atlas@1x.json"));
  float scale = 0;
  // There is no 3x file to look for, so density 3 takes the best one present. The last argument
  // receives the density of the file chosen, not the one asked for.
  EXPECT_EQ(ImagePathForDensity(dir.File("bg"), 3, scale), dir.File("bg@1x.png"));
  EXPECT_EQ(scale, 1);
  dir.Write("bg@2x.png", "");
  EXPECT_EQ(ImagePathForDensity(dir.File("bg"), 3, scale), dir.File("bg@2x.png"));
  EXPECT_EQ(scale, 2);
}
