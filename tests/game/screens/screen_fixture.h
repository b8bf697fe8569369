// A renderer that draws nothing but knows the game's sprites and font, and
// helpers to read back what a frame drew.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/null_renderer.h"

namespace game::test {

class ScreenRenderer : public fw::render::NullRenderer {
 public:
  ScreenRenderer() {
    EXPECT_TRUE(LoadAtlas(std::string(FW_ASSET_DIR) + "/art/atlas@1x.json"));
    EXPECT_TRUE(LoadSpriteImage("bg_game", std::string(FW_ASSET_DIR) + "/art/bg_game@1x.png"));
    font = LoadFont(std::string(FW_ASSET_DIR) + "/fonts/Comfortaa-Bold.ttf");
    EXPECT_NE(font, fw::render::kNoFont);
  }
  fw::render::FontId font = fw::render::kNoFont;

  // Draw records of the last frame that used `sprite`, in drawing order.
  std::vector<fw::render::DrawRecord> DrawsOf(const std::string& sprite) const {
    std::vector<fw::render::DrawRecord> out;
    fw::render::SpriteId id = FindSprite(sprite);
    for (const auto& d : LastDraws())
      if (d.kind == fw::render::DrawKind::Sprite && d.sprite == id) out.push_back(d);
    return out;
  }
  int Count(const std::string& sprite) const { return static_cast<int>(DrawsOf(sprite).size()); }
  // Position of the first draw of `sprite` in drawing order, -1 if none.
  int FirstIndex(const std::string& sprite) const { return IndexOf(sprite, true); }
  int LastIndex(const std::string& sprite) const { return IndexOf(sprite, false); }
  int Draws(fw::render::DrawKind kind) const {
    int n = 0;
    for (const auto& d : LastDraws()) n += d.kind == kind;
    return n;
  }

 private:
  int IndexOf(const std::string& sprite, bool first) const {
    fw::render::SpriteId id = FindSprite(sprite);
    int found = -1;
    const auto& draws = LastDraws();
    for (int i = 0; i < static_cast<int>(draws.size()); ++i)
      if (draws[i].kind == fw::render::DrawKind::Sprite && draws[i].sprite == id) {
        if (first) return i;
        found = i;
      }
    return found;
  }
};

}  // namespace game::test
