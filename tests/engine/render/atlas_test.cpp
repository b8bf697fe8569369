#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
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
  };
  for (const Case& c : cases) {
    log::ClearTail();
    auto a = ParseAtlas(c.json, "bad.json");
    EXPECT_EQ(a.has_value(), c.atlasOk) << c.json;
    if (a) {
      EXPECT_EQ(a->sprites.size(), c.sprites) << c.json;
    }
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
  const uint8_t* ghost = page.Pixel(3, 1);
  EXPECT_EQ(ghost[3], 128);
  EXPECT_EQ(ghost[0], 128);  // white at half alpha, premultiplied
  EXPECT_EQ(page.Pixel(0, 0)[0], 255);
  EXPECT_TRUE(r.FindSprite("ghost").Valid());
}

TEST(Atlas, PageMismatchAndMissingFilesAreErrors) {
  render_test::Scratch dir;
  dir.Write("atlas@1x.json", R"({"size": [8, 8], "sprites": {}})");
  SavePng(dir.File("atlas@1x.png"), render_test::TinyPage());  // 4x2, not 8x8
  render_test::PageKeepingRenderer r;
  log::ClearTail();
  EXPECT_FALSE(r.LoadAtlas(dir.File("atlas@1x.json")));
  EXPECT_TRUE(log::TailContains("atlas@1x.json: field 'size'", log::Level::Error));
  EXPECT_FALSE(r.LoadAtlas(dir.File("missing.json")));
  EXPECT_TRUE(log::TailContains("missing.json", log::Level::Error));
  dir.Write("nopage.json", R"({"size": [4, 2], "sprites": {}})");
  EXPECT_FALSE(r.LoadAtlas(dir.File("nopage.json")));
  EXPECT_TRUE(log::TailContains("nopage.png", log::Level::Error));
}

TEST(Atlas, StandalonePicturesBecomeSprites) {
  render_test::Scratch dir;
  SavePng(dir.File("bg@1x.png"), render_test::TinyPage());
  NullRenderer headless;
  ASSERT_TRUE(headless.LoadSpriteImage("bg", dir.File("bg@1x.png"), 2));
  EXPECT_FLOAT_EQ(headless.SpriteSize("bg").x, 0.02f);  // 4 pixels at density 2, 100 per unit
  render_test::PageKeepingRenderer drawing;
  ASSERT_TRUE(drawing.LoadSpriteImage("bg", dir.File("bg@1x.png")));
  EXPECT_EQ(drawing.pages.begin()->second.width, 4);
  log::ClearTail();
  EXPECT_FALSE(headless.LoadSpriteImage("gone", dir.File("gone.png")));
  EXPECT_TRUE(log::TailContains("gone.png", log::Level::Error));
}

TEST(Atlas, DensityPicksTwoXOnlyWhenPresent) {
  render_test::Scratch dir;
  render_test::WriteTinyAtlas(dir);
  EXPECT_EQ(AtlasPathForDensity(dir.Path(), 2), dir.File("atlas@1x.json"));
  dir.Write("atlas@2x.json", "{}");
  EXPECT_EQ(AtlasPathForDensity(dir.Path(), 2), dir.File("atlas@2x.json"));
  EXPECT_EQ(AtlasPathForDensity(dir.Path(), 1), dir.File("atlas@1x.json"));
  float scale = 0;
  EXPECT_EQ(ImagePathForDensity(dir.File("bg"), 3, scale), dir.File("bg@1x.png"));
  EXPECT_EQ(scale, 1);
  dir.Write("bg@2x.png", "");
  EXPECT_EQ(ImagePathForDensity(dir.File("bg"), 3, scale), dir.File("bg@2x.png"));
  EXPECT_EQ(scale, 2);
}
