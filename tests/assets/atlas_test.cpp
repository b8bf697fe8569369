// Checks the committed atlas pages against their JSON descriptions: the
// renderer trusts these files without checking them again.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {
using nlohmann::json;

// Ends in a slash, so a file name can be appended to it directly.
const std::string kArtDir = std::string(FW_ASSET_DIR) + "/art/";

// A default value means failure: ok is false and the sizes are 0. Test ok before using the other
// fields, since two failed reads compare as equal.
struct PngSize {
  bool ok = false;
  uint32_t w = 0, h = 0;
  int bitDepth = 0, colourType = 0;
};

// Reads the IHDR chunk, which a valid PNG must start with.
PngSize ReadPngHeader(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  // 26 bytes reach just far enough: an 8-byte signature, a 4-byte chunk length, a 4-byte chunk
  // type at 12, the width at 16, the height at 20, then one byte each for bit depth (24) and
  // colour type (25).
  std::array<unsigned char, 26> b{};
  // A file that could not be opened fails this read just as one shorter than 26 bytes does, so
  // both come back as not ok.
  if (!f.read(reinterpret_cast<char*>(b.data()), b.size())) return {};
  const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(sig, sig + 8, b.begin()) || std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return {};
  // PNG stores its numbers with the high byte first. Each byte is widened to unsigned before the
  // shift, because a byte of 0x80 or more shifted by 24 as a plain int would run into the sign
  // bit. Bytes 00 00 08 00 give 8 << 8 = 2048.
  auto be32 = [&](int at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
  };
  return {true, be32(16), be32(20), b[24], b[25]};
}

// Parses without exceptions: bad JSON, and the empty text a missing file leaves, both give a
// discarded value that is not an object. SetUp relies on that to report them as one failure.
json LoadJson(const std::string& path) {
  std::ifstream f(path);
  std::stringstream text;
  text << f.rdbuf();
  return json::parse(text.str(), nullptr, false);
}

// GoogleTest builds a new fixture for each test, so the pages are read afresh and a test that
// alters a document can't affect the next.
class AtlasFiles : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can use doc and its
  // "sprites" object without checking them again.
  void SetUp() override {
    for (Page& p : pages) {
      p.doc = LoadJson(kArtDir + p.name + ".json");
      ASSERT_TRUE(p.doc.is_object()) << p.name << ".json is missing or not valid JSON";
      ASSERT_TRUE(p.doc["sprites"].is_object()) << p.name;
    }
  }
  // The order of the array below is part of the tests: each @1x page sits at an even index with
  // its @2x partner right after it, and the tests pick pages by those positions.
  struct Page {
    const char* name;
    int scale;
    json doc;
  };
  // The level's atlas and the one of Home and the map, each at both densities.
  Page pages[4] = {{"atlas@1x", 1, {}}, {"atlas@2x", 2, {}}, {"atlas_home@1x", 1, {}}, {"atlas_home@2x", 2, {}}};
  // Bound to an element of pages, so it has to be declared after that array.
  json& page1 = pages[0].doc;
};

TEST_F(AtlasFiles, PagesMatchTheirPngHeaders) {
  for (auto& [name, scale, page] : pages) {
    SCOPED_TRACE(name);
    EXPECT_EQ(page["scale"], scale);
    PngSize png = ReadPngHeader(kArtDir + name + ".png");
    ASSERT_TRUE(png.ok) << name << ".png is missing or not a PNG";
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.colourType, 6) << "pages must be 8-bit RGBA";
    ASSERT_TRUE(page["size"].is_array());
    // The JSON library compares integers by value, so a signed or unsigned number in the file
    // matches the unsigned PNG size alike.
    EXPECT_EQ(page["size"][0], png.w);
    EXPECT_EQ(page["size"][1], png.h);
  }
}

// The level's atlas names the other to load when drawn, at its own density;
// a sprite is on one page only (a second would replace the first).
TEST_F(AtlasFiles, TheLevelPageNamesTheHomePageAndNoSpriteIsOnBoth) {
  EXPECT_EQ(pages[0].doc["onDemand"], "atlas_home@1x.json");
  EXPECT_EQ(pages[1].doc["onDemand"], "atlas_home@2x.json");
  EXPECT_FALSE(pages[2].doc.contains("onDemand"));
  // Comparing the @1x pages is enough for the names, because
  // DoubleDensityPageIsTheSingleOneDoubled requires each @2x page to hold the same set.
  for (auto& [name, s] : pages[2].doc["sprites"].items())
    EXPECT_FALSE(page1["sprites"].contains(name)) << name << " is on both pages";
  // An empty home page would pass the loop above; asking for one known sprite rules that out.
  EXPECT_TRUE(pages[2].doc["sprites"].contains("wheel"));
}

TEST_F(AtlasFiles, RectsLieInsideThePageAndKeepTheirPadding) {
  for (const Page& p : pages) {
    SCOPED_TRACE(p.name);
    const json* page = &p.doc;
    const int w = (*page)["size"][0], h = (*page)["size"][1];
    const int pad = 2 * static_cast<int>((*page)["scale"]);  // 2 px each side at @1x
    struct R {
      std::string name;
      int x, y, w, h;
    };
    std::vector<R> rects;
    for (auto& [name, s] : (*page)["sprites"].items()) {
      SCOPED_TRACE(name);
      // Stops the test before the conversions to int below, which would throw on a string or cut a
      // fraction short.
      for (const char* k : {"x", "y", "w", "h"}) ASSERT_TRUE(s[k].is_number_integer()) << k;
      R r{name, s["x"], s["y"], s["w"], s["h"]};
      EXPECT_GT(r.w, 0);
      EXPECT_GT(r.h, 0);
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      // x + w is the first column past the sprite, so equality is allowed: in a page 2048 wide, a
      // sprite 100 wide may start at 1948.
      EXPECT_LE(r.x + r.w, w);
      EXPECT_LE(r.y + r.h, h);
      // The pivot is a pair of fractions of the sprite's size, which is why both must lie between
      // 0 and 1 whatever the density.
      ASSERT_TRUE(s["pivot"].is_array() && s["pivot"].size() == 2);
      for (int i = 0; i < 2; ++i) {
        EXPECT_GE(s["pivot"][i].get<double>(), 0.0);
        EXPECT_LE(s["pivot"][i].get<double>(), 1.0);
      }
      rects.push_back(r);
    }
    // Starting j after i compares each pair once and no sprite with itself.
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const R &a = rects[i], &b = rects[j];
        // Both sprites bring their own padding, so the gap must be at least 2 * pad on one of the
        // axes. At @1x pad is 2: beside a sprite at x = 0 and 100 wide, one at x = 104 passes (104
        // < 104 is false), while one at 103 fails if their rows are also closer than 4 px.
        bool overlap = a.x < b.x + b.w + 2 * pad && b.x < a.x + a.w + 2 * pad && a.y < b.y + b.h + 2 * pad &&
                       b.y < a.y + a.h + 2 * pad;
        EXPECT_FALSE(overlap) << a.name << " and " << b.name << " overlap or touch within the padding";
      }
  }
}

TEST_F(AtlasFiles, DoubleDensityPageIsTheSingleOneDoubled) {
  // The indices of the two @1x pages; i + 1 is the same page at @2x.
  for (int i : {0, 2}) {
    const json &one = pages[i].doc, &two = pages[i + 1].doc;
    SCOPED_TRACE(pages[i].name);
    EXPECT_EQ(two["size"][0], 2 * one["size"][0].get<int>());
    EXPECT_EQ(two["size"][1], 2 * one["size"][1].get<int>());
    // Equal counts, with each @1x name found on the other page below, mean the two pages hold
    // exactly the same names.
    EXPECT_EQ(one["sprites"].size(), two["sprites"].size());
    for (auto& [name, s1] : one["sprites"].items()) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(two["sprites"].contains(name));
      const json& s2 = two["sprites"][name];
      // Doubling is exact, with no rounding allowed: x = 37 must become 74.
      for (const char* k : {"x", "y", "w", "h"}) EXPECT_EQ(s2[k], 2 * s1[k].get<int>()) << k;
      EXPECT_EQ(s2["pivot"], s1["pivot"]);
    }
  }
}

// The names a level looks sprites up by, with the @1x size the board
// layout depends on (0 where only the name matters): all on the level's page.
TEST_F(AtlasFiles, EverySpriteTheGameUsesIsThere) {
  const struct {
    const char* name;
    int w, h;
  } wanted[] = {
      {"fruit_0", 100, 100},
      {"fruit_1", 100, 100},
      {"fruit_2", 100, 100},
      {"fruit_3", 100, 100},
      {"fruit_4", 100, 100},
      {"fruit_5", 100, 100},
      {"booster_badge", 100, 100},
      {"arrow_h", 100, 100},
      {"arrow_v", 100, 100},
      {"arrow_dl", 100, 100},
      {"arrow_dr", 100, 100},
      {"stone_1", 100, 100},
      {"stone_2", 100, 100},
      {"stone_3", 100, 100},
      {"wood_1", 100, 100},
      {"wood_2", 100, 100},
      {"wood_3", 100, 100},
      {"jam_1", 100, 100},
      {"ice_1", 100, 100},
      {"ice_2", 100, 100},
      {"ice_3", 100, 100},
      {"jelly", 100, 100},
      {"vines", 100, 100},
      {"cage", 100, 100},
      {"cake", 100, 100},
      {"cupcake", 100, 100},
      {"donut", 100, 100},
      {"cell_light", 100, 100},
      {"cell_dark", 100, 100},
      {"hole", 100, 100},
      {"arrow_down", 0, 0},
      {"hint_glow", 0, 0},
      {"select_ring", 0, 0},
      {"knife", 0, 0},
      {"crusher", 0, 0},
      {"bomb", 0, 0},
      {"color_bomb", 0, 0},
      {"swap", 0, 0},
      {"star_on", 0, 0},
      {"star_off", 0, 0},
      {"coin", 0, 0},
      {"heart", 0, 0},
      {"panel", 0, 0},
      {"button_green", 0, 0},
      {"button_orange", 0, 0},
      {"button_blue", 0, 0},
      {"bar_bg", 0, 0},
      {"bar_fill", 0, 0},
      {"goal_slot", 0, 0},
      {"moves_badge", 0, 0},
      {"particle", 0, 0},
      {"sparkle", 0, 0},
  };
  for (const auto& want : wanted) {
    SCOPED_TRACE(want.name);
    ASSERT_TRUE(page1["sprites"].contains(want.name)) << "missing from atlas@1x.json";
    // A zero width skips the height as well, so a row can't ask for the height alone.
    if (want.w == 0) continue;
    EXPECT_EQ(page1["sprites"][want.name]["w"], want.w);
    EXPECT_EQ(page1["sprites"][want.name]["h"], want.h);
  }
}

TEST_F(AtlasFiles, ReadmeDescribesEverySprite) {
  std::ifstream f(kArtDir + "README.md");
  std::stringstream text;
  text << f.rdbuf();
  // The name must stand alone in backticks in a table cell, so a longer name containing it does
  // not count. A missing README leaves the text empty and each sprite is reported.
  for (int i : {0, 2})
    for (auto& [name, s] : pages[i].doc["sprites"].items())
      EXPECT_NE(text.str().find("| `" + name + "` |"), std::string::npos) << name << " is not listed in README.md";
}

TEST(ArtBackgrounds, BothDensitiesExistAndDoubleInSize) {
  for (const char* name : {"bg_game", "bg_menu"}) {
    SCOPED_TRACE(name);
    PngSize one = ReadPngHeader(kArtDir + name + "@1x.png"), two = ReadPngHeader(kArtDir + name + "@2x.png");
    // Needed before the size checks: two unreadable files would both have size 0 and pass them, as
    // 0 is twice 0.
    ASSERT_TRUE(one.ok && two.ok);
    EXPECT_EQ(two.w, 2 * one.w);
    EXPECT_EQ(two.h, 2 * one.h);
  }
}

}  // namespace
