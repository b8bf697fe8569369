// `fw_artbake --selftest`: checks the rasteriser and packer against results
// worked out by hand. Prints "N passed, M failed" and fails on any fault.
#include <cctype>
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "atlas_packer.h"
#include "style.h"

namespace art {
namespace {

struct Check {
  int passed = 0, failed = 0;
  void operator()(bool ok, const std::string& what) {
    if (ok) {
      ++passed;
    } else {
      ++failed;
      std::printf("FAILED: %s\n", what.c_str());
    }
  }
};

float AlphaSum(const Canvas& c) {
  float sum = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) sum += c.Pixel(x, y).a;
  return sum;
}

void CoverageTests(Check& check) {
  // Area of an anti-aliased disc matches pi r^2, at both densities.
  for (float scale : {1.0f, 2.0f}) {
    Canvas c(static_cast<int>(64 * scale), static_cast<int>(64 * scale), scale);
    c.Fill(Circle({32, 32}, 20), kWhite);
    float area = AlphaSum(c) / (scale * scale);
    check(std::fabs(area - kPi * 400) < kPi * 400 * 0.005f, "disc area at scale " + std::to_string(scale));
  }
  // Every pixel equals the exact box-filter estimate, so the block skipping
  // never drops or solidifies a pixel it should not.
  {
    Canvas c(97, 83, 1);
    Sdf s = Union(Circle({30, 40}, 23.3f), RoundRect({70, 30}, {15, 25}, 6));
    c.Fill(s, kWhite);
    int bad = 0;
    for (int y = 0; y < 83; ++y)
      for (int x = 0; x < 97; ++x) {
        float want = Clamp01(0.5f - s({x + 0.5f, y + 0.5f}));
        if (std::fabs(c.Pixel(x, y).a - want) > 1e-4f) ++bad;
      }
    check(bad == 0, "block skipping matches per-pixel coverage (" + std::to_string(bad) + " pixels differ)");
  }
  // An edge through a pixel centre gives half coverage, not a hard step.
  {
    Canvas c(10, 10, 1);
    c.Fill(RoundRect({0, 5}, {5.5f, 20}, 0), kWhite);
    check(std::fabs(c.Pixel(5, 5).a - 0.5f) < 0.01f && c.Pixel(3, 5).a == 1 && c.Pixel(7, 5).a == 0,
          "edge pixels are anti-aliased");
  }
  // Even-odd fill: the inner contour is a hole.
  {
    Canvas c(40, 40, 1);
    c.Fill(Polygon({{{5, 5}, {35, 5}, {35, 35}, {5, 35}}, {{15, 15}, {25, 15}, {25, 25}, {15, 25}}}), kWhite);
    check(c.Pixel(20, 20).a == 0 && c.Pixel(10, 20).a == 1 && c.Pixel(2, 2).a == 0, "polygon with a hole");
  }
  // A cubic path flattens onto its end points and bulges towards its controls.
  {
    Path p;
    p.MoveTo({0, 0}).CubicTo({0, 40}, {40, 40}, {40, 0});
    const auto& pts = p.Contours()[0];
    bool ends = Len(pts.front() - V2{0, 0}) < 1e-4f && Len(pts.back() - V2{40, 0}) < 1e-4f;
    check(ends && std::fabs(pts[pts.size() / 2].y - 30) < 0.5f, "cubic bezier flattening");
  }
}

void BlendTests(Check& check) {
  // A translucent layer shows overlapping parts once, not twice.
  {
    Canvas c(20, 10, 1);
    c.BeginLayer();
    c.Fill(RoundRect({7, 5}, {7, 5}, 0), kWhite);
    c.Fill(RoundRect({13, 5}, {7, 5}, 0), kWhite);
    c.EndLayer(0.5f);
    check(std::fabs(c.Pixel(10, 5).a - 0.5f) < 1e-4f && std::fabs(c.Pixel(2, 5).a - 0.5f) < 1e-4f, "layer opacity");
  }
  // Atop paints only where paint already is; erase removes it.
  {
    Canvas c(20, 10, 1);
    c.Fill(RoundRect({5, 5}, {5, 5}, 0), Hex(0xff0000));
    c.Fill(RoundRect({10, 5}, {10, 5}, 0), Hex(0x0000ff), Blend::Atop);
    RGBA in = c.Pixel(3, 5), out = c.Pixel(15, 5);
    check(in.b > 0.99f && in.r < 0.01f && out.a == 0, "atop stays inside existing paint");
    c.Fill(Circle({3, 5}, 2), kWhite, Blend::Erase);
    check(c.Pixel(3, 5).a == 0 && c.Pixel(8, 5).a == 1, "erase cuts a hole");
  }
  // Soft fills fade over the blur distance and are symmetric about the edge.
  {
    Canvas c(60, 10, 1);
    c.Soft(RoundRect({0, 5}, {30, 20}, 0), 10, kWhite);
    float inner = c.Pixel(19, 5).a, edge = c.Pixel(29, 5).a, outer = c.Pixel(39, 5).a;
    check(inner > 0.98f && std::fabs(edge - 0.5f) < 0.08f && outer < 0.02f, "soft edge profile");
  }
  // Clips are anti-aliased and nest.
  {
    Canvas c(40, 40, 1);
    c.PushClip(Circle({20, 20}, 10));
    c.PushClip(RoundRect({30, 20}, {10, 20}, 0));
    c.Fill(Everything(), kWhite);
    c.PopClip();
    c.PopClip();
    check(c.Pixel(25, 20).a == 1 && c.Pixel(15, 20).a == 0 && c.Pixel(35, 20).a == 0, "nested clips");
  }
}

void PackTests(Check& check) {
  std::vector<SpriteDef> defs;
  for (int i = 0; i < 40; ++i) {
    int w = 10 + static_cast<int>(Hash(i, 1) * 90), h = 10 + static_cast<int>(Hash(i, 2) * 90);
    RGBA colour{Hash(i, 3), Hash(i, 4), Hash(i, 5), 1};
    defs.push_back({"s" + std::to_string(i), w, h, {0.5f, 0.5f}, "", [colour](Canvas& c) {
                      c.Fill(RoundRect(c.Size() * 0.5f, c.Size() * 0.5f, 4), colour);
                    }});
  }
  const int pad = 2;
  PackedLayout layout = PackSprites(defs, pad);
  check(layout.sprites.size() == defs.size(), "every sprite is placed");
  bool inside = true, apart = true;
  for (size_t i = 0; i < layout.sprites.size(); ++i) {
    const auto& a = layout.sprites[i];
    inside &= a.x >= pad && a.y >= pad && a.x + a.w + pad <= layout.width && a.y + a.h + pad <= layout.height;
    for (size_t j = i + 1; j < layout.sprites.size(); ++j) {
      const auto& b = layout.sprites[j];
      bool overlap = a.x - pad < b.x + b.w + pad && b.x - pad < a.x + a.w + pad && a.y - pad < b.y + b.h + pad &&
                     b.y - pad < a.y + a.h + pad;
      apart &= !overlap;
    }
  }
  check(inside, "padded rects lie inside the page");
  check(apart, "padded rects do not overlap");

  // The padding repeats the sprite's edge pixels, at @2x too.
  Image page = BuildPage(defs, layout, 2, pad);
  const auto& s = layout.sprites[0];
  Image solo = Render(defs[0], 2);
  auto px = [](const Image& im, int x, int y) { return &im.rgba[(static_cast<size_t>(y) * im.w + x) * 4]; };
  // Walk the padded rect: the inside is the sprite, each side the nearest edge pixel.
  bool extruded = true;
  const int p2 = 2 * pad, ox = s.x * 2, oy = s.y * 2;
  for (int y = -p2; y < solo.h + p2; ++y)
    for (int x = -p2; x < solo.w + p2; ++x) {
      int sx = x < 0 ? 0 : (x >= solo.w ? solo.w - 1 : x), sy = y < 0 ? 0 : (y >= solo.h ? solo.h - 1 : y);
      extruded &= std::equal(px(page, ox + x, oy + y), px(page, ox + x, oy + y) + 4, px(solo, sx, sy));
    }
  check(extruded, "edge extrusion fills the padding");

  // @2x JSON rects are the @1x rects doubled.
  std::string j1 = AtlasJson(layout, 1), j2 = AtlasJson(layout, 2);
  std::string want1 = "\"" + s.name + "\": { \"x\": " + std::to_string(s.x) + ", \"y\": " + std::to_string(s.y);
  std::string want2 = "\"" + s.name + "\": { \"x\": " + std::to_string(s.x * 2) + ", \"y\": " + std::to_string(s.y * 2);
  check(j1.find(want1) != std::string::npos && j2.find(want2) != std::string::npos, "json rects at both densities");
  check(j2.find("\"scale\": 2") != std::string::npos &&
            j2.find("\"size\": [" + std::to_string(layout.width * 2) + ", " + std::to_string(layout.height * 2) +
                    "]") != std::string::npos,
        "json scale and size");

  // Sprites that cannot fit give an empty layout rather than a bad page.
  std::vector<SpriteDef> huge = {{"huge", 5000, 10, {0.5f, 0.5f}, "", [](Canvas&) {}}};
  check(PackSprites(huge, pad).sprites.empty(), "oversized sprite is refused");
}

void BleedTests(Check& check) {
  Image img{4, 1, {200, 10, 20, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  BleedColour(img, 8);
  check(img.rgba[4] == 200 && img.rgba[5] == 10 && img.rgba[7] == 0 && img.rgba[12] == 200,
        "transparent pixels take the painted colour and stay transparent");
}

void CatalogueTests(Check& check) {
  std::vector<SpriteDef> all = AllSprites();
  std::set<std::string> names;
  for (const auto& s : all) {
    bool snake = !s.name.empty();
    for (char ch : s.name)
      snake &=
          std::islower(static_cast<unsigned char>(ch)) || std::isdigit(static_cast<unsigned char>(ch)) || ch == '_';
    check(snake, "sprite name is lower_snake_case: " + s.name);
    check(names.insert(s.name).second, "sprite name is unique: " + s.name);
    Image a = Render(s, 1), b = Render(s, 1);
    check(a.rgba == b.rgba, "rendering is deterministic: " + s.name);
    int painted = 0;
    for (size_t i = 3; i < a.rgba.size(); i += 4) painted += a.rgba[i] > 8;
    check(painted > a.w * a.h / 20, "sprite has visible paint: " + s.name);
  }
}

}  // namespace

int RunSelfTest() {
  Check check;
  CoverageTests(check);
  BlendTests(check);
  PackTests(check);
  BleedTests(check);
  CatalogueTests(check);
  std::printf("%d passed, %d failed\n", check.passed, check.failed);
  return check.failed == 0 ? 0 : 1;
}

}  // namespace art
