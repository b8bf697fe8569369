#include "engine/input/pointer.h"

#include "engine/base/log.h"

namespace fw::input {
namespace {
// A game that stops starting frames must not grow the queue without bound.
constexpr size_t kMaxPending = 4096;
}  // namespace

void PointerInput::Push(PointerEvent e) {
  if (pending_.size() >= kMaxPending) {
    if (pending_.size() == kMaxPending) log::Warning("Pointer queue full: oldest events dropped");
    pending_.erase(pending_.begin());
  }
  e.consumed = false;
  pending_.push_back(e);
}

void PointerInput::Inject(PointerEvent::Kind kind, Vec2 screenPos) {
  PointerEvent e;
  e.kind = kind;
  e.screenPos = screenPos;
  e.injected = true;
  Push(e);
}

void PointerInput::BeginFrame() {
  // Must come before the swap: it replays the old frame, with its consumed marks, to carry the
  // press over.
  downAtFrameStart_ = IsDown();
  frame_.swap(pending_);
  pending_.clear();
  if (!frame_.empty()) position_ = frame_.back().screenPos;
}

PointerInput::Fold PointerInput::Compute() const {
  Fold f{downAtFrameStart_, false, false};
  for (const PointerEvent& e : frame_) {
    if (e.consumed) continue;
    if (e.kind == PointerEvent::Down) {
      f.down = true;
      f.wentDown = true;
    } else if (e.kind == PointerEvent::Up && f.down) {
      f.down = false;
      f.wentUp = true;
    }
  }
  return f;
}

bool PointerInput::IsDown() const { return Compute().down; }
bool PointerInput::WentDown() const { return Compute().wentDown; }
bool PointerInput::WentUp() const { return Compute().wentUp; }
Vec2 PointerInput::Position() const { return position_; }

void PointerInput::Reset() { *this = PointerInput(); }

PointerInput& Pointer() {
  // The window's pointer as its events arrive; each thread that runs a
  // window (tests open them side by side) polls into its own.
  thread_local PointerInput input;
  return input;
}

}  // namespace fw::input
