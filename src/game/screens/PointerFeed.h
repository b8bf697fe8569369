// Hands the window's pointer to a level in the pace the board reads it: one
// event per simulation step, and only when the session has taken the last
// one. A mouse reports far more moves than there are steps, so waiting
// moves collapse to the newest; a fast drag that jumps further than
// `maxStep` pixels is walked there in steps, so no cell on the way is
// skipped. Moves while nothing is held are dropped.
#pragma once
#include <deque>

#include "engine/base/math.h"
#include "engine/input/pointer.h"
#include "game/level/GameSession.h"

namespace game {

class PointerFeed {
 public:
  // Queues this frame's events that no interface widget took.
  void Take(const fw::input::PointerInput& input);
  void Push(PointerKind kind, fw::Vec2 pos);
  // Gives the session at most one event; call once per simulation step.
  void Feed(GameSession& session, float maxStep);
  void Clear();
  size_t Waiting() const { return queue_.size(); }

 private:
  struct Event {
    PointerKind kind;
    fw::Vec2 pos;
  };
  std::deque<Event> queue_;
  fw::Vec2 last_;
  bool down_ = false;
};

}  // namespace game
