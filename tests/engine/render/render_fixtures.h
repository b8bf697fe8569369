// Shared test fixtures: a scratch folder, a tiny generated atlas and a
// renderer that keeps the pages a drawing back end would upload.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/render/image.h"
#include "engine/render/null_renderer.h"

namespace fw::render_test {

class Scratch {
 public:
  Scratch() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "fw_render_XXXXXX").string();
    if (mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~Scratch() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }

 private:
  std::string path_;
};

// A 4x2 page: left half opaque red "red" sprite (2x2), right half a
// half-transparent white "ghost" sprite with a bottom-centre pivot.
inline render::Image TinyPage() {
  render::Image img;
  img.width = 4;
  img.height = 2;
  img.rgba.assign(4 * 2 * 4, 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      uint8_t* p = img.Pixel(x, y);
      if (x < 2)
        p[0] = 255, p[3] = 255;
      else
        p[0] = p[1] = p[2] = 255, p[3] = 128;
    }
  return img;
}

inline const char* kTinyAtlasJson = R"({ "scale": 1, "size": [4, 2], "sprites": {
  "red":   { "x": 0, "y": 0, "w": 2, "h": 2 },
  "ghost": { "x": 2, "y": 0, "w": 2, "h": 2, "pivot": [0.5, 1] } } })";

// Writes atlas@1x.json/.png into `dir`.
inline void WriteTinyAtlas(const Scratch& dir, const std::string& base = "atlas@1x") {
  dir.Write(base + ".json", kTinyAtlasJson);
  render::SavePng(dir.File(base + ".png"), TinyPage());
}

// Decodes pages like a drawing back end and keeps them for inspection.
class PageKeepingRenderer : public render::NullRenderer {
 public:
  std::map<int, render::Image> pages;

 protected:
  bool WantsPages() const override { return true; }
  void CreateTexture(int texture, const render::Image& page) override { pages[texture] = page; }
  void DestroyTexture(int texture) override { pages.erase(texture); }
};

}  // namespace fw::render_test
