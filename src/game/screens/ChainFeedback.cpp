/*
 * Turns the live chain and changes in the score into a badge and floating numbers. Update gathers
 * everything and Draw only paints it, so Update has to run first in a frame. The end of the chain
 * is remembered after release, since points that arrive later still need a place to rise from.
 * Scores are compared with the previous update, so no scoring event is needed.
 */
#include "game/screens/ChainFeedback.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/board/ChainInputSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/level/GameSession.h"
#include "game/model/GameConfiguration.h"

namespace game {

void ChainFeedback::Update(GameSession& session, float dt) {
  for (Float& f : floats_) f.age += dt;
  std::erase_if(floats_, [](const Float& f) { return f.age >= FloatSeconds; });

  ChainInputSystem* input = session.Input();
  LevelCreationSystem* board = session.Board();
  // The badge is worked out anew in each update and vanishes once dragging stops; chainEnd_ is
  // left as it was.
  badge_ = 0;
  if (input && board && input->isDraggingInput && !input->selectedTiles.empty()) {
    const int cell = input->selectedTiles.back().cell;
    // A cell outside the board's positions leaves the previous chain end in place, but the badge
    // still shows.
    if (cell >= 0 && cell < static_cast<int>(board->TilePositions.size())) {
      const fw::Vec3 p = board->TilePositions[static_cast<size_t>(cell)];
      chainEnd_ = {p.x, p.y};
      haveChainEnd_ = true;
    }
    badge_ = static_cast<int>(input->selectedTiles.size());
    boosterLength_ = badge_ >= session.Config().NumTilesNeededForRegularBooster;
    // Up and to the left of the finger, where a right hand does not cover
    // it; kept inside the visible board area.
    const float pitch = board->GetSpriteWidth();
    const fw::scene::Camera& cam = session.Camera();
    fw::Vec2 finger = cam.ScreenToWorld(session.Context().pointer.screenPos);
    fw::Vec2 at{finger.x - 0.55f * pitch, finger.y + 0.8f * pitch};
    // The half width follows from the aspect ratio: a half height of 5 on an 800 by 400 screen
    // gives 10. The max avoids dividing by zero while the screen has no height.
    const float halfH = cam.orthographicSize;
    const float halfW =
        halfH * static_cast<float>(cam.screenWidth) / std::max(1.f, static_cast<float>(cam.screenHeight));
    const float r = 0.45f * pitch;
    // std::clamp needs its low bound at or below the high one, so the view must be at least 0.9
    // pitch wide and high.
    at.x = std::clamp(at.x, cam.center.x - halfW + r, cam.center.x + halfW - r);
    at.y = std::clamp(at.y, cam.center.y - halfH + r, cam.center.y + halfH - r);
    badgeAt_ = at;
  }

  const int score = session.Score();
  // A negative lastScore_ marks the first update, which only records the score. A drop in score
  // makes no number either and just sets the new base.
  if (lastScore_ >= 0 && score > lastScore_ && haveChainEnd_) {
    // Exact comparison works because both points are copies of the same stored cell position. For
    // example, 30 points followed 0.2 seconds later by 20 from the same cell become one "+50", and
    // its age starts over.
    if (!floats_.empty() && floats_.back().age < JoinSeconds && floats_.back().at.x == chainEnd_.x &&
        floats_.back().at.y == chainEnd_.y) {
      floats_.back().points += score - lastScore_;
      floats_.back().age = 0;
    } else {
      floats_.push_back({chainEnd_, score - lastScore_, 0});
    }
  }
  lastScore_ = score;
}

void ChainFeedback::Draw(fw::render::Renderer& r, GameSession& session, float pitch, int order) const {
  (void)session;
  // Without a font the badge's circles are still drawn, but no numbers.
  const bool text = r.GetFont(font_) != nullptr;
  if (badge_ > 0) {
    const float rad = 0.42f * pitch;
    const fw::Color rim = boosterLength_ ? fw::Color{1, 0.78f, 0.18f, 1} : fw::Color{1, 1, 1, 1};
    r.DrawCircle(badgeAt_, rad * 1.12f, {0.1f, 0.04f, 0.16f, 0.35f}, order, 0.2f * pitch);
    r.DrawCircle(badgeAt_, rad, {0.2f, 0.09f, 0.3f, 0.95f}, order + 1);
    r.DrawRing(badgeAt_, rad, 0.07f * pitch, rim, order + 2);
    if (text)
      r.DrawText(font_, std::to_string(badge_), {badgeAt_.x, badgeAt_.y}, 0.5f * pitch, rim, fw::render::Align::Center,
                 order + 3);
  }
  if (!text) return;
  for (const Float& f : floats_) {
    // Update removes numbers that reach FloatSeconds, so t stays below 1. At t = 0.5 the number
    // has already risen 0.75 of a pitch.
    const float t = f.age / FloatSeconds;
    // Rises quickly, then slows; fades over its last part.
    const float rise = 1.0f * pitch * (1 - (1 - t) * (1 - t));
    // Opaque for the first 0.66 seconds; at t = 0.8 alpha is down to one half.
    const float alpha = t < 0.6f ? 1.f : std::max(0.f, 1 - (t - 0.6f) / 0.4f);
    // Grows from 0.55 to 0.65 of a pitch in the first 0.12 seconds. Joined points reset the age,
    // so the growth plays again.
    const float size = pitch * (0.55f + 0.1f * std::min(1.f, f.age / 0.12f));
    const std::string s = "+" + std::to_string(f.points);
    const fw::Vec2 at{f.at.x, f.at.y + 0.2f * pitch + rise};
    const float o = 0.035f * pitch;
    // A dark copy, shifted down and right and one order lower, keeps the white number readable on
    // light tiles.
    r.DrawText(font_, s, {at.x + o, at.y - o}, size, {0.16f, 0.06f, 0.24f, 0.8f * alpha}, fw::render::Align::Center,
               order + 4);
    r.DrawText(font_, s, at, size, {1, 1, 1, alpha}, fw::render::Align::Center, order + 5);
  }
}

}  // namespace game
