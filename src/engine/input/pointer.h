// The player's pointer: mouse and the first finger arrive as one pointer in
// drawable pixels (origin top-left, y down). The window pushes events, tests
// and bots inject them through the same queue, and once per frame
// BeginFrame() hands the waiting events to the frame:
//
//   window.PollEvents(input);       // or input.Inject(PointerEvent::Down, {x, y})
//   input.BeginFrame();
//   canvas.HandlePointer(input);    // widgets mark the events they take
//   if (input.WentDown()) ...       // the board sees only what is left
#pragma once
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace fw::input {

struct PointerEvent {
  enum Kind { Down, Move, Up };
  Kind kind = Move;
  Vec2 screenPos;
  bool injected = false;
  bool consumed = false;  // taken by an interface widget
};

class PointerInput {
 public:
  void Push(PointerEvent e);
  void Inject(PointerEvent::Kind kind, Vec2 screenPos);
  // Moves the waiting events into this frame; the previous frame's go.
  void BeginFrame();
  std::span<PointerEvent> Events() { return frame_; }
  std::span<const PointerEvent> Events() const { return frame_; }
  size_t Pending() const { return pending_.size(); }

  // State over this frame's events that no widget consumed.
  bool IsDown() const;
  bool WentDown() const;
  bool WentUp() const;  // only releases of a press the board saw
  // Where this frame's last event was (consumed ones too), else the last
  // position seen before.
  Vec2 Position() const;

  void Reset();

 private:
  struct Fold {
    bool down, wentDown, wentUp;
  };
  Fold Compute() const;

  std::vector<PointerEvent> pending_;
  std::vector<PointerEvent> frame_;
  bool downAtFrameStart_ = false;
  Vec2 position_;
};

// This thread's pointer (each headless game on its own thread has one).
PointerInput& Pointer();

}  // namespace fw::input
