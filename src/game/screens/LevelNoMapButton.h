// One level on the map: its number on a round node, up to three stars
// under it, a padlock when locked, a gift on every seventh level and a glow
// on the level to play next. A locked level shakes and sounds when pressed.
#pragma once
#include <functional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/LevelMapModel.h"

namespace game {

class LevelNoMapButton : public fw::ui::Button {
 public:
  static constexpr float Size = 78;  // canvas units of the node

  LevelNoMapButton(const fw::render::Renderer& r, fw::render::FontId font);

  void Init(int numLevel, bool isLock, int numStar, bool gift);
  void Apply(const LevelButtonState& state);
  void SetCurrent(bool current);
  // Where the page puts the button; the shake moves it about this point.
  void SetHome(fw::Vec2 center);

  void OnButtonPressed();
  void OpenGift();
  void OpenLevel();

  // Filled by the map.
  std::function<void(int level)> onOpenLevel;
  std::function<void(int level)> onOpenGift;

  int numLevel = 0;
  bool isLock = true;
  bool isGift = false;
  bool isCurrent = false;
  fw::ui::Image* tranLock = nullptr;
  fw::ui::Text* txtLevel = nullptr;
  std::vector<fw::ui::Image*> starOns;
  fw::ui::Image* imgGift = nullptr;
  fw::ui::Image* imgCurrent = nullptr;

  bool Shaking() const { return shake_ > 0; }
  void Update(float dt) override;

 private:
  fw::render::SpriteId nodeOpen_, nodeLocked_, starOn_, starOff_;
  std::vector<fw::ui::Image*> starBacks_;
  fw::Vec2 home_;
  float shake_ = 0;        // seconds of shaking left
  float giftShrink_ = -1;  // seconds into the opened gift's shrink; < 0 idle
};

}  // namespace game
