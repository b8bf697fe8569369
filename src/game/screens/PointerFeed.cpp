/*
 * Queues pointer events and passes them to the session one at a time. Take and Push fill the
 * queue, and Feed empties it from the front, tracking whether a press is held and the last
 * position sent. Presses and releases keep their order, since only neighbouring moves are merged.
 */
#include "game/screens/PointerFeed.h"

#include <cmath>

namespace game {

void PointerFeed::Take(const fw::input::PointerInput& input) {
  for (const fw::input::PointerEvent& e : input.Events()) {
    if (e.consumed) continue;
    PointerKind k = e.kind == fw::input::PointerEvent::Down ? PointerKind::Down
                    : e.kind == fw::input::PointerEvent::Up ? PointerKind::Up
                                                            : PointerKind::Move;
    Push(k, e.screenPos);
  }
}

void PointerFeed::Push(PointerKind kind, fw::Vec2 pos) { queue_.push_back({kind, pos}); }

// Forgetting the press means a release that arrives later is dropped, not sent without its Down.
void PointerFeed::Clear() {
  queue_.clear();
  down_ = false;
}

void PointerFeed::Feed(GameSession& session, float maxStep) {
  if (session.PointerPending()) return;
  // Hover moves mean nothing to the board.
  while (!queue_.empty() && !down_ && queue_.front().kind == PointerKind::Move) queue_.pop_front();
  // Only a run of moves at the front collapses, so a move never jumps past a press or release.
  while (queue_.size() >= 2 && queue_[0].kind == PointerKind::Move && queue_[1].kind == PointerKind::Move)
    queue_.pop_front();
  if (queue_.empty()) return;
  Event e = queue_.front();
  // A release is walked to as well, so the drag covers its whole path before it ends. From (0, 0)
  // to (30, 40) the length is 50; with maxStep 20 the first move goes to (12, 16). A new press may
  // start anywhere.
  if (down_ && e.kind != PointerKind::Down && maxStep > 0) {
    fw::Vec2 d = e.pos - last_;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len > maxStep) {
      // Walk towards it; the event itself stays queued.
      last_ = last_ + d * (maxStep / len);
      session.PushPointer(PointerKind::Move, last_);
      return;
    }
  }
  queue_.pop_front();
  if (e.kind == PointerKind::Up && !down_) return;  // its press went elsewhere
  if (e.kind == PointerKind::Down) down_ = true;
  if (e.kind == PointerKind::Up) down_ = false;
  last_ = e.pos;
  session.PushPointer(e.kind, e.pos);
}

}  // namespace game
