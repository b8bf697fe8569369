// The app icons of the installable browser game: three fruit joined by a
// chain on a warm tile. The maskable icon keeps its picture inside the
// central circle that launchers may crop to.
#include "icons.h"

#include <cstdio>
#include <filesystem>

#include "atlas_packer.h"

namespace art {
namespace {

const SpriteDef* Find(const std::vector<SpriteDef>& all, const std::string& name) {
  for (const auto& s : all)
    if (s.name == name) return &s;
  return nullptr;
}

// One icon of `px` pixels; `inset` is the share of the side kept free around the picture.
Image Icon(const std::vector<SpriteDef>& all, int px, bool fullBleed, float inset) {
  const float scale = px / 100.f;
  Canvas c(px, px, scale);
  const Paint tile = Linear({50, 0}, {50, 100}, {{0, Hex(0xffd45c)}, {1, Hex(0xf28a2e)}});
  if (fullBleed)
    c.Fill(RoundRect({50, 50}, {50, 50}, 0), tile);
  else
    c.Fill(RoundRect({50, 50}, {46, 46}, 20), tile);
  c.Soft(Circle({50, 38}, 34), 14, WithAlpha(kWhite, 0.35f));
  // The chain: a white path through the three fruit centres.
  const float k = 1 - 2 * inset;
  auto at = [&](V2 p) { return V2{50 + (p.x - 50) * k, 50 + (p.y - 50) * k}; };
  const V2 a = at({27, 62}), b = at({50, 36}), d = at({73, 62});
  c.Fill(Polyline({a, b, d}, 4.5f * k), WithAlpha(kWhite, 0.9f));
  const char* fruit[] = {"fruit_0", "fruit_2", "fruit_3"};
  const V2 centres[] = {a, b, d};
  for (int i = 0; i < 3; ++i) {
    const SpriteDef* s = Find(all, fruit[i]);
    if (!s) continue;
    const float side = 38 * k;  // drawing units of the icon
    const int fpx = static_cast<int>(side * scale + 0.5f);
    Canvas f(fpx, fpx, fpx / 100.f);
    s->draw(f);
    c.Composite(f, static_cast<int>((centres[i].x - side / 2) * scale + 0.5f),
                static_cast<int>((centres[i].y - side / 2) * scale + 0.5f));
  }
  Image img{px, px, c.ToRGBA8()};
  return img;
}

}  // namespace

int BakeIcons(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::vector<SpriteDef> all = AllSprites();
  struct Out {
    const char* file;
    int px;
    bool fullBleed;
    float inset;
  } outs[] = {{"icon-192.png", 192, false, 0.04f},
              {"icon-512.png", 512, false, 0.04f},
              {"icon-maskable-512.png", 512, true, 0.14f},
              {"icon-touch.png", 180, true, 0.06f}};
  for (const Out& o : outs) {
    const std::string path = dir + "/" + o.file;
    if (!WritePng(path, Icon(all, o.px, o.fullBleed, o.inset))) {
      std::fprintf(stderr, "fw_artbake: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  std::printf("wrote the app icons into %s\n", dir.c_str());
  return 0;
}

}  // namespace art
