// The one pacer between a pointer and the board: the session's queue, one
// event per frame, so each press, move and release is seen by its own input
// update, as a finger moving over the screen would be.
//
// Exact events (a script, a test, a bot) pass one a frame as they were
// pushed. Live events (a window's mouse or touch) are paced like a finger:
// a mouse reports far more moves than there are frames, so waiting moves
// collapse to the newest; a drag that jumps further than the step is walked
// there in steps, so no cell on the way is skipped; moves while nothing is
// held and releases whose press went elsewhere never reach the board.
#pragma once
#include <deque>
#include <optional>

#include "engine/base/math.h"
#include "engine/input/pointer.h"

namespace game {

enum class PointerKind { Down, Move, Up };

class PointerQueue {
 public:
  struct Event {
    PointerKind kind;
    fw::Vec2 pos;
    bool live = false;
  };

  void Push(PointerKind kind, fw::Vec2 pos) { queue_.push_back({kind, pos, false}); }
  void PushLive(PointerKind kind, fw::Vec2 pos) { queue_.push_back({kind, pos, true}); }
  // Queues the live events of a window's frame that no interface widget took.
  void TakeLive(const fw::input::PointerInput& input);
  // Longest step, in pixels, a live drag moves in one frame (0: any).
  void SetStep(float pixels) { step_ = pixels; }
  // This frame's event, if any.
  std::optional<Event> Next();
  bool Pending() const { return !queue_.empty(); }
  void Clear() { queue_.clear(); }

 private:
  std::deque<Event> queue_;
  float step_ = 0;
  // Where the live pointer was last handed on, and whether it is held.
  fw::Vec2 last_;
  bool down_ = false;
};

}  // namespace game
