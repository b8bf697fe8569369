/*
 * Hands pointer events to the board, at most one per call of Next. Exact and live events wait in
 * the same queue, told apart by a flag. Only live events read or change the held state and the
 * last position, so scripted input passes through unaltered.
 */
#include "game/level/PointerQueue.h"

#include <cmath>

namespace game {

namespace {
bool LiveMove(const PointerQueue::Event& e) { return e.live && e.kind == PointerKind::Move; }
}  // namespace

void PointerQueue::TakeLive(const fw::input::PointerInput& input) {
  for (const fw::input::PointerEvent& e : input.Events()) {
    if (e.consumed) continue;
    PointerKind k = e.kind == fw::input::PointerEvent::Down ? PointerKind::Down
                    : e.kind == fw::input::PointerEvent::Up ? PointerKind::Up
                                                            : PointerKind::Move;
    PushLive(k, e.screenPos);
  }
}

// An empty result can also mean that a stray release was dropped, so Pending may still be true
// afterwards.
std::optional<PointerQueue::Event> PointerQueue::Next() {
  // Hover moves mean nothing to the board.
  while (!queue_.empty() && !down_ && LiveMove(queue_.front())) queue_.pop_front();
  while (queue_.size() >= 2 && LiveMove(queue_[0]) && LiveMove(queue_[1])) queue_.pop_front();
  if (queue_.empty()) return std::nullopt;
  Event e = queue_.front();
  // Releases are walked too, so a quick flick still crosses the cells before it ends. With a step
  // of 40, the last point at x = 0 and an Up at x = 100, three calls give Move 40, Move 80 and Up
  // 100. A press is not walked, because it starts a new drag.
  if (e.live && down_ && e.kind != PointerKind::Down && step_ > 0) {
    fw::Vec2 d = e.pos - last_;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len > step_) {
      // Walk towards it; the event itself stays queued.
      last_ = last_ + d * (step_ / len);
      return Event{PointerKind::Move, last_, true};
    }
  }
  queue_.pop_front();
  if (e.live) {
    if (e.kind == PointerKind::Up && !down_) return std::nullopt;  // its press went elsewhere
    if (e.kind == PointerKind::Down) down_ = true;
    if (e.kind == PointerKind::Up) down_ = false;
    last_ = e.pos;
  }
  return e;
}

}  // namespace game
