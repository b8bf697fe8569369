// The tween engine: timed value changes and sequences of them, driven by the
// game loop's frame time (never a wall clock) so a headless run can step or
// fast-forward it exactly. Main thread only.
//
// A tween or sequence made outside an update starts at the next Update(dt),
// and that update already counts dt. A tween reads its start value when it
// starts, so a tween appended to a sequence continues from where the
// previous step left the value.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/handle.h"

namespace fw::tween {

class TweenManager;
namespace detail {
struct Impl;
}

// Builder and handle of a sequence. Steps are laid on the sequence's own
// timeline: Append puts a step at the current end, Join at the start of the
// previous step, Insert at a given time. A tween added to a sequence stops
// running on its own and plays when the sequence reaches it.
class SequenceRef {
 public:
  SequenceRef(TweenManager* manager, Handle handle) : manager_(manager), handle_(handle) {}
  SequenceRef& Append(Handle tween);
  SequenceRef& AppendInterval(float seconds);
  SequenceRef& AppendCallback(std::function<void()> callback);
  SequenceRef& Join(Handle tween);
  SequenceRef& Insert(float atTime, Handle tween);
  SequenceRef& InsertCallback(float atTime, std::function<void()> callback);
  SequenceRef& OnComplete(std::function<void()> callback);
  SequenceRef& SetId(int64_t id);
  SequenceRef& SetTarget(const void* target);
  Handle GetHandle() const { return handle_; }
  operator Handle() const { return handle_; }

 private:
  TweenManager* manager_;
  Handle handle_;
};

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // `target` is the object the tween belongs to (for KillTarget); `value`
  // must stay valid while the tween runs: kill the target's tweens before
  // the object goes away.
  Handle Move(const void* target, Vec3* value, Vec3 to, float duration, Ease ease = Ease::OutQuad);
  Handle Scale(const void* target, Vec3* value, Vec3 to, float duration, Ease ease = Ease::OutQuad);
  // Shakes around the start value by up to `punch` and returns to it.
  // vibrato: number of swings; elasticity 0..1: how far a swing goes back
  // past the start (0: never, 1: as far as forward).
  Handle Punch(const void* target, Vec3* value, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  Handle Fade(const void* target, float* value, float to, float duration, Ease ease = Ease::OutQuad);
  // Moves from the start value through `points` in order; the eased progress
  // is spread over the segments by their length.
  Handle Path(const void* target, Vec3* value, std::vector<Vec3> points, float duration, Ease ease = Ease::Linear);
  // Calls apply(eased progress 0..1) every update.
  Handle To(const void* target, std::function<void(float t)> apply, float duration, Ease ease = Ease::OutQuad);
  SequenceRef Sequence();

  // Works on tweens and sequences alike.
  void OnComplete(Handle handle, std::function<void()> callback);
  void SetId(Handle handle, int64_t id);
  void SetTarget(Handle handle, const void* target);

  // complete = true jumps the values to their ends and runs the callbacks
  // still due (steps in time order, then OnComplete), each once; false
  // leaves the values where they are and runs nothing. A killed step of a
  // sequence is skipped; the rest of the sequence goes on.
  void Kill(Handle handle, bool complete = false);
  // Kills running tweens and sequences with this target, and the steps of
  // any sequence that animate this target (so no step writes to an object
  // that is going away). Returns how many were killed.
  int KillTarget(const void* target, bool complete = false);
  int KillId(int64_t id, bool complete = false);
  bool IsActive(Handle handle) const;

  void Update(float dt);

  // Seconds until the next callback, tween end or sequence end is due;
  // infinity when nothing is pending.
  double NextDueIn() const;
  // True while a tween that changes a value runs (not just intervals and
  // callbacks waiting).
  bool AnyAnimating() const;
  // Drops everything without running anything (scene changes, tests).
  void Clear();
  // Running tweens and sequences, not counting steps inside sequences.
  size_t ActiveCount() const;

 private:
  friend class SequenceRef;
  std::unique_ptr<detail::Impl> impl_;
};

// The tweens of the game running now (see engine/runtime/runtime.h),
// updated once per frame by its loop.
TweenManager& Tweens();

}  // namespace fw::tween
