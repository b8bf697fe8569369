/*
 * Builds each tween as closures on a Node: begin stores the start value, and apply writes the
 * value for an eased progress. The two share their data through a shared_ptr, because each lives
 * in its own std::function. StepTween runs begin once, just before the first apply, so nothing
 * about the start may be computed when the tween is made. The setters look the node up by id and
 * do nothing once it is dead.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/tween/node.h"
#include "engine/tween/tween.h"

namespace fw::tween {

namespace {

// A negative duration becomes 0, and StepTween then goes straight to progress 1 on the first step.
detail::Node& NewTween(detail::Impl& impl, const void* target, float duration, Ease ease) {
  detail::Node& n = impl.Create(false);
  n.target = target;
  n.duration = std::max(0.0f, duration);
  n.ease = ease;
  return n;
}

Handle Lerp3(detail::Impl& impl, const void* target, Vec3* value, Vec3 to, float duration, Ease ease) {
  detail::Node& n = NewTween(impl, target, duration, ease);
  auto from = std::make_shared<Vec3>();
  n.begin = [value, from] { *from = *value; };
  n.apply = [value, from, to](float t) { *value = Lerp(*from, to, t); };
  return {n.id};
}

// Offset of a punch at linear progress t: swings that shrink to nothing.
float PunchWave(float t, int vibrato, float elasticity) {
  if (t >= 1.0f) return 0.0f;
  // vibrato counts half waves. With 10, t = 0.05 is a forward peak of 0.95 and t = 0.15 a backward
  // one of 0.85 times elasticity.
  float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
  if (wave < 0) wave *= elasticity;
  return wave * (1.0f - t);
}

}  // namespace

Handle TweenManager::Move(const void* target, Vec3* value, Vec3 to, float duration, Ease ease) {
  return Lerp3(*impl_, target, value, to, duration, ease);
}

Handle TweenManager::Scale(const void* target, Vec3* value, Vec3 to, float duration, Ease ease) {
  return Lerp3(*impl_, target, value, to, duration, ease);
}

Handle TweenManager::Punch(const void* target, Vec3* value, Vec3 punch, float duration, int vibrato, float elasticity) {
  // Linear, since PunchWave shapes the motion itself; an ease would space the swings unevenly.
  detail::Node& n = NewTween(*impl_, target, duration, Ease::Linear);
  auto from = std::make_shared<Vec3>();
  // Zero swings would make the sine flat and the punch invisible.
  vibrato = std::max(1, vibrato);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  n.begin = [value, from] { *from = *value; };
  n.apply = [=](float t) { *value = *from + punch * PunchWave(t, vibrato, elasticity); };
  return {n.id};
}

Handle TweenManager::Fade(const void* target, float* value, float to, float duration, Ease ease) {
  detail::Node& n = NewTween(*impl_, target, duration, ease);
  auto from = std::make_shared<float>();
  n.begin = [value, from] { *from = *value; };
  n.apply = [value, from, to](float t) { *value = *from + (to - *from) * t; };
  return {n.id};
}

Handle TweenManager::Path(const void* target, Vec3* value, std::vector<Vec3> points, float duration, Ease ease) {
  detail::Node& n = NewTween(*impl_, target, duration, ease);
  struct Track {
    std::vector<Vec3> waypoints;
    std::vector<Vec3> points;       // the start value, then the waypoints
    std::vector<float> cumulative;  // length from the start to each point
  };
  auto track = std::make_shared<Track>();
  track->waypoints = std::move(points);
  // Segment lengths are measured here because the first one depends on where the value is when the
  // tween starts.
  n.begin = [value, track] {
    track->points.assign(1, *value);
    track->points.insert(track->points.end(), track->waypoints.begin(), track->waypoints.end());
    track->cumulative.assign(1, 0.0f);
    for (size_t i = 1; i < track->points.size(); ++i)
      track->cumulative.push_back(track->cumulative.back() + (track->points[i] - track->points[i - 1]).Length());
  };
  n.apply = [value, track](float t) {
    const auto& pts = track->points;
    const auto& len = track->cumulative;
    float total = len.back();
    // Covers an empty list (the value stays put), points that all coincide (no length to divide
    // by) and an ease that overshoots past 1.
    if (pts.size() < 2 || total <= 0 || t >= 1.0f) {
      *value = pts.back();
      return;
    }
    float d = std::clamp(t, 0.0f, 1.0f) * total;
    // Finds the first point beyond distance d. With lengths 0, 2, 6 and t = 0.5, d is 3, so i = 2
    // and local = (3 - 2) / 4 = 0.25. The clamp keeps i valid if d rounds up to the total.
    size_t i = std::upper_bound(len.begin(), len.end(), d) - len.begin();
    i = std::clamp<size_t>(i, 1, pts.size() - 1);
    float segment = len[i] - len[i - 1];
    float local = segment > 0 ? (d - len[i - 1]) / segment : 1.0f;
    *value = Lerp(pts[i - 1], pts[i], local);
  };
  return {n.id};
}

Handle TweenManager::To(const void* target, std::function<void(float t)> apply, float duration, Ease ease) {
  detail::Node& n = NewTween(*impl_, target, duration, ease);
  // Calling an empty function would throw and drop the tween before OnComplete; with the check it
  // serves as a plain timer.
  n.apply = [apply = std::move(apply)](float t) {
    if (apply) apply(t);
  };
  return {n.id};
}

// An empty sequence has duration 0 and finishes at the next Update, so its steps must be added
// before then.
SequenceRef TweenManager::Sequence() { return SequenceRef(this, {impl_->Create(true).id}); }

void TweenManager::OnComplete(Handle handle, std::function<void()> callback) {
  if (detail::Node* n = impl_->Live(handle.id)) n->onComplete = std::move(callback);
}

void TweenManager::SetId(Handle handle, int64_t id) {
  if (detail::Node* n = impl_->Live(handle.id)) {
    // The flag lets 0 be a real id: KillId(0) does not match nodes that were never given one.
    n->hasUserId = true;
    n->userId = id;
  }
}

void TweenManager::SetTarget(Handle handle, const void* target) {
  if (detail::Node* n = impl_->Live(handle.id)) n->target = target;
}

}  // namespace fw::tween
