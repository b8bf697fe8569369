// What the board says back while a chain is drawn and once it goes: a badge
// by the finger with the chain's length (gold once the chain is long
// enough for a booster), and the points of each move floating up from the
// cell where its chain ended. Drawn by the board view on the world layer.
#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace game {

class GameSession;

class ChainFeedback {
 public:
  static constexpr float FloatSeconds = 1.1f;
  // Points scored within this long of the last ones join their number.
  static constexpr float JoinSeconds = 0.35f;

  void SetFont(fw::render::FontId font) { font_ = font; }
  // Reads the chain and the score; `dt` is visual time.
  void Update(GameSession& session, float dt);
  void Draw(fw::render::Renderer& r, GameSession& session, float pitch, int sortingOrder) const;

  // For tests: what Draw would show.
  int BadgeCount() const { return badge_; }
  fw::Vec2 BadgeAt() const { return badgeAt_; }
  struct Float {
    fw::Vec2 at;  // where it started (world)
    int points = 0;
    float age = 0;
  };
  const std::vector<Float>& Floats() const { return floats_; }

 private:
  fw::render::FontId font_ = 0;  // the game's first font
  int badge_ = 0;                // chain length shown by the finger; 0: none
  bool boosterLength_ = false;   // the chain would leave a booster
  fw::Vec2 badgeAt_;
  fw::Vec2 chainEnd_;  // last cell of the chain being drawn or just released
  bool haveChainEnd_ = false;
  int lastScore_ = -1;
  std::vector<Float> floats_;
};

}  // namespace game
