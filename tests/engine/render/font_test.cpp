/*
 * Checks how Font measures, lays out, loads and bakes text, using a real TrueType file, and how
 * NullRenderer draws with it. One font loaded without a glyph page is shared by the whole suite as
 * the reference for widths; tests that need a page or a baked file load their own. Expected values
 * are mostly relations between two measurements, so few numbers depend on the typeface. Tests of
 * refused files clear the log tail first and then look in it for the file's name.
 */
#include "engine/render/font.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/render/null_renderer.h"
#include "render_fixtures.h"

using namespace fw;
using namespace fw::render;

namespace {
const std::string kFontPath = std::string(FW_ASSET_DIR) + "/fonts/Comfortaa-Bold.ttf";

class FontTest : public ::testing::Test {
 protected:
  // The raw static pointer takes ownership through release(), so TearDownTestSuite has to delete
  // it. A failed load leaves it null, which SetUp turns into a failure of each test.
  static void SetUpTestSuite() { metrics = Font::Load(kFontPath, 48, false).release(); }
  static void TearDownTestSuite() {
    delete metrics;
    metrics = nullptr;
  }
  // A fatal failure here keeps the test body from running, so the tests use metrics without
  // checking it again.
  void SetUp() override { ASSERT_NE(metrics, nullptr) << "font missing: " << kFontPath; }
  static Font* metrics;
};
Font* FontTest::metrics = nullptr;

struct Span {
  float x0, x1;
};
Span Extent(const std::vector<GlyphQuad>& g) {
  // Starts inside out so that the first quad replaces both ends. An empty list comes back as it
  // started, with x0 greater than x1.
  Span s{1e9f, -1e9f};
  for (const GlyphQuad& q : g) s = {std::min(s.x0, q.x0), std::max(s.x1, q.x1)};
  return s;
}
}  // namespace

TEST_F(FontTest, MeasureScalesWithSizeAndContent) {
  EXPECT_EQ(metrics->Measure("", 32).x, 0);
  Vec2 a = metrics->Measure("Level 12", 32);
  Vec2 b = metrics->Measure("Level 12", 64);
  EXPECT_GT(a.x, 0);
  EXPECT_NEAR(b.x, 2 * a.x, 1e-3f);
  EXPECT_NEAR(b.y, 2 * a.y, 1e-3f);
  EXPECT_NEAR(a.y, 32, 1);  // the size is the ascender-to-descender height
  EXPECT_GT(metrics->Measure("WWW", 32).x, metrics->Measure("iii", 32).x);
  // The second line is narrower than the first, so it may add height but no width.
  Vec2 two = metrics->Measure("Level 12\nx", 32);
  EXPECT_FLOAT_EQ(two.x, a.x);  // the widest line
  EXPECT_NEAR(two.y, a.y + metrics->LineHeight(32), 1e-3f);
}

TEST_F(FontTest, UnknownAndBrokenCharactersShowAsQuestionMarks) {
  // Substitution is seen only through the width, so each case below must come out as wide as a
  // real question mark.
  float q = metrics->Measure("?", 40).x;
  EXPECT_FLOAT_EQ(metrics->Measure("\xE4\xB8\xAD", 40).x, q);  // a CJK character the font lacks
  EXPECT_FLOAT_EQ(metrics->Measure("\xFF", 40).x, q);          // not UTF-8
  EXPECT_FLOAT_EQ(metrics->Measure("\xC3", 40).x, q);          // cut-off sequence
  // Guards against a decoder that turns every multi-byte sequence into a question mark. It relies
  // on the two glyphs having different widths.
  EXPECT_NE(metrics->Measure("\xC3\xA9", 40).x, q);            // e-acute is in the font
}

TEST_F(FontTest, LayoutAlignsOnTheAnchor) {
  const float w = metrics->Measure("Score", 30).x;
  std::vector<GlyphQuad> left, centre, right;
  metrics->Layout("Score", 30, Align::Left, left);
  metrics->Layout("Score", 30, Align::Center, centre);
  metrics->Layout("Score", 30, Align::Right, right);
  ASSERT_EQ(left.size(), 5u);
  // Glyph boxes carry a few pixels of distance-field padding.
  EXPECT_NEAR(Extent(left).x0, 0, 4);
  EXPECT_NEAR(Extent(right).x1, 0, 4);
  // Centred text has ends at equal distances either side of zero, so their sum is near zero.
  EXPECT_NEAR(Extent(centre).x0 + Extent(centre).x1, 0, 4);
  // The padding is the same in both layouts and cancels out, hence the tight tolerance. With a
  // width of 80 and 2 of padding, the left edges are -2 and -82, which differ by 80.
  EXPECT_NEAR(Extent(left).x0 - Extent(right).x0, w, 1e-3f);
  float top = 1e9f, bottom = -1e9f;
  for (const GlyphQuad& g : centre) top = std::min(top, g.y0), bottom = std::max(bottom, g.y1);
  EXPECT_LT(top, 0);
  EXPECT_GT(bottom, 0);  // the anchor's y is inside the line
}

TEST_F(FontTest, BadFontFilesAreLoggedNotFatal) {
  render_test::Scratch dir;
  dir.Write("broken.ttf", "this is not a font");
  log::ClearTail();
  EXPECT_EQ(Font::Load(dir.File("broken.ttf")), nullptr);
  EXPECT_TRUE(log::TailContains("broken.ttf", log::Level::Error));
  EXPECT_EQ(Font::Load(dir.File("absent.ttf")), nullptr);
  EXPECT_TRUE(log::TailContains("absent.ttf", log::Level::Error));
  NullRenderer r;
  // The renderer reports the same failure as kNoFont, and measuring with that id gives zero width.
  EXPECT_EQ(r.LoadFont(dir.File("broken.ttf")), kNoFont);
  EXPECT_EQ(r.MeasureText(kNoFont, "abc", 20).x, 0);
}

TEST_F(FontTest, BakedPageHoldsDistanceFieldGlyphs) {
  auto baked = Font::Load(kFontPath, 32, true);
  ASSERT_NE(baked, nullptr);
  const std::vector<uint8_t>& page = baked->AlphaPage();
  // The page holds one byte per pixel.
  ASSERT_EQ(page.size(), static_cast<size_t>(baked->PageWidth()) * baked->PageHeight());
  int inside = 0, edge = 0;
  for (uint8_t a : page) {
    // Values above 200 count as well inside a glyph, and 101 to 155 as the band around its
    // outline.
    inside += a > 200;
    edge += a > 100 && a < 156;
  }
  EXPECT_GT(inside, 0);
  // With 1000 inside pixels, more than 250 must lie in the band, which a page of hard-edged glyphs
  // would not reach.
  EXPECT_GT(edge, inside / 4);  // smooth falloff around every outline
  // Same metrics as the page-less font.
  EXPECT_FLOAT_EQ(baked->Measure("Moves", 32).x, Font::Load(kFontPath, 32, false)->Measure("Moves", 32).x);
  EXPECT_GT(baked->Smoothing(8), baked->Smoothing(64));  // small text gets the wider band
}

TEST_F(FontTest, AFontBakedAheadLaysOutAsTheTrueTypeOneAndRefusesDamage) {
  auto ttf = Font::Load(kFontPath, 32, true);
  ASSERT_NE(ttf, nullptr);
  render_test::Scratch dir;
  ASSERT_TRUE(ttf->SaveBaked(dir.File("f.font")));
  auto baked = Font::LoadBaked(dir.File("f.font"));
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(baked->AlphaPage(), ttf->AlphaPage());
  // Kerned pairs, lines and a character the font lacks, through both.
  for (const char* text : {"AVATAR Wo Ty", "Level 12\n3 moves", "x\xe2\x82\xac\xe4\xb8\xad"}) {
    std::vector<GlyphQuad> a, b;
    ttf->Layout(text, 27, Align::Center, a);
    baked->Layout(text, 27, Align::Center, b);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the size of
    // the first.
    ASSERT_EQ(a.size(), b.size()) << text;
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_FLOAT_EQ(a[i].x0, b[i].x0) << text << " glyph " << i;
      EXPECT_FLOAT_EQ(a[i].y1, b[i].y1) << text << " glyph " << i;
      EXPECT_FLOAT_EQ(a[i].u0, b[i].u0) << text << " glyph " << i;
    }
  }
  EXPECT_TRUE(Font::LoadBaked(dir.File("f.font"), false)->AlphaPage().empty());  // metrics only

  std::string bytes;
  ASSERT_TRUE(fw::ReadTextFile(dir.File("f.font"), bytes));
  // Damage of four kinds: no bytes, foreign content, half a file, and a file only three bytes
  // short, which a check of the start alone would let through.
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {{"empty.font", ""},
               {"ttf.font", "not baked at all"},
               {"cut.font", bytes.substr(0, bytes.size() / 2)},
               {"page.font", bytes.substr(0, bytes.size() - 3)}};
  for (const Case& c : cases) {
    dir.Write(c.name, c.content);
    // Cleared for each case, so an error logged for an earlier file cannot satisfy the check.
    log::ClearTail();
    EXPECT_EQ(Font::LoadBaked(dir.File(c.name)), nullptr) << c.name;
    EXPECT_TRUE(log::TailContains(c.name, log::Level::Error)) << c.name;
  }
  // The renderer takes either kind by its name and frees the page once uploaded.
  NullRenderer r;
  EXPECT_NE(r.LoadFont(dir.File("f.font")), kNoFont);
  // The baked file wins when it exists. Otherwise the .ttf name is returned, even though no such
  // file is in the folder.
  EXPECT_EQ(Font::PathFor(dir.File("f")), dir.File("f.font"));
  EXPECT_EQ(Font::PathFor(dir.File("none")), dir.File("none.ttf"));
}

TEST_F(FontTest, RendererDrawsOneQuadPerVisibleGlyph) {
  NullRenderer r;
  FontId f = r.LoadFont(kFontPath);
  ASSERT_NE(f, kNoFont);
  r.BeginFrame({}, 540, 960);
  // Screen positions are in pixels, so the anchor's 100 can be compared directly with the quad
  // below.
  r.SetLayer(Layer::Screen);
  r.DrawText(f, "Go Go", {100, 200}, 40, {}, Align::Left, 0);
  r.EndFrame();
  EXPECT_EQ(r.Stats().Draws(DrawKind::Text), 1);
  EXPECT_EQ(r.Stats().quads, 4);  // the space has no box
  // axisX reaches from the centre to the right edge, so subtracting it gives the left edge, within
  // the glyph's padding.
  EXPECT_NEAR(r.LastQuads()[0].center.x - r.LastQuads()[0].axisX.x, 100, 4);
  EXPECT_FLOAT_EQ(r.MeasureText(f, "Go Go", 40).x, metrics->Measure("Go Go", 40).x);
}
