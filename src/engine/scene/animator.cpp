/*
 * Plays keyframed scale and alpha clips, one state at a time. A trigger name is hashed and looked
 * up, Enter() records the values shown at that moment and restarts the time, and Update() advances
 * it, evaluates both curves and, while writesScale_ is set, copies the scale to the object's
 * transform. A clip that has run out either enters its next state or is held without further
 * evaluation. States have to be added before they are triggered.
 */
#include "engine/scene/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace fw::scene {

namespace {
constexpr float kHalfPi = 1.5707963f;

float Eased(Ease e, float u) {
  switch (e) {
    case Ease::Linear:
      return u;
    case Ease::SineOut:
      return std::sin(u * kHalfPi);
    case Ease::SineIn:
      return 1 - std::cos(u * kHalfPi);
    case Ease::Smooth:
      break;
  }
  // Smoothstep, level at both ends: u = 0.25 gives 0.0625 * 2.5 = 0.15625, and u = 0.5 gives 0.5.
  return u * u * (3 - 2 * u);
}
}  // namespace

// Keys must be in ascending time order, as the first key later than t ends the stretch. With
// values 0, 1.25 and 1 at 0, 0.15 and 0.3 s, t = 0.225 gives u = 0.5 and a smooth result of 1.125.
float Curve::Evaluate(float t, float current) const {
  if (keys.empty()) return current;
  auto value = [&](size_t i) { return i == 0 && fromCurrent ? current : keys[i].value; };
  if (t <= keys.front().time) return value(0);
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      float u = span > 0 ? (t - keys[i - 1].time) / span : 1.f;
      return value(i - 1) + (value(i) - value(i - 1)) * Eased(keys[i].ease, u);
    }
  }
  return value(keys.size() - 1);
}

float AnimationClip::Duration() const { return std::max(scale.Duration(), alpha.Duration()); }

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and builds, unlike std::hash.
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return static_cast<int>(h);
}

Animator Animator::WithDefaultStates() {
  Animator a;
  a.AddState({"Idle", {{{0, 1}, {0.1f, 1}}, true}, {{{0, 1}, {0.1f, 1}}, true}, false, ""});
  a.AddState({"Pressed", {{{0, 1}, {0.08f, 1.15f}}, true}, {}, false, ""});
  a.AddState({"Pop", {{{0, 0}, {0.15f, 1.25f}, {0.3f, 1}}}, {{{0, 0}, {0.1f, 1}}}, false, ""});
  a.AddState({"Achieved", {{{0, 1}, {0.12f, 1.4f}, {0.3f, 1}}}, {}, false, ""});
  a.SetTrigger("Idle");
  return a;
}

Animator Animator::WithTileStates() {
  Animator a;
  a.AddState({"Idle", {{{0, 1}, {0.08f, 1, Ease::Linear}}, true, true}, {}, false, ""});
  a.AddState({"Pressed", {{{0, 1}, {0.08f, 1.15f, Ease::Linear}}}, {}, false, ""});
  // Half a sine: up to 1.08 and back within 0.18 s.
  a.AddState({"Falling", {{{0, 1}, {0.09f, 1.08f, Ease::SineOut}, {0.18f, 1, Ease::SineIn}}}, {}, false, ""});
  // Rests in "Idle" without entering it: Enter() would set writesScale_ and overwrite the scale of
  // a new tile.
  a.OnDisable();
  return a;
}

void Animator::AddState(AnimationClip clip) {
  int hash = StringToHash(clip.name);
  auto it = byHash_.find(hash);
  if (it != byHash_.end()) {
    // Replaced in place, so current_ and the indices in byHash_ stay valid.
    clips_[it->second] = std::move(clip);
    if (it->second == current_) held_ = false;  // the new keys play on
    return;
  }
  byHash_[hash] = static_cast<int>(clips_.size());
  clips_.push_back(std::move(clip));
}

bool Animator::HasState(std::string_view name) const { return byHash_.count(StringToHash(name)) > 0; }

void Animator::SetTrigger(std::string_view name) {
  int hash = StringToHash(name);
  if (!byHash_.count(hash) && !warned_[hash]) {
    warned_[hash] = true;
    log::Warning("Animator: no state for trigger '" + std::string(name) + "'");
  }
  SetTrigger(hash);
}

void Animator::SetTrigger(int hash) {
  if (!enabled) return;
  auto it = byHash_.find(hash);
  if (it == byHash_.end()) return;
  Enter(it->second);
}

void Animator::Enter(int index) {
  current_ = index;
  time_ = 0;
  held_ = false;
  // On a scene object the scale shown is the transform's, whoever set it.
  startScale_ = gameObject ? gameObject->transform.scale.x : scale_;
  startAlpha_ = alpha_;
  writesScale_ = !clips_[index].scale.keys.empty();
  // Evaluated at once so that Scale() and Alpha() are right before the next Update().
  Evaluate();
}

void Animator::Evaluate() {
  const AnimationClip& c = clips_[current_];
  float t = time_;
  if (float d = c.Duration(); c.loop && d > 0) t = std::fmod(time_, d);
  scale_ = c.scale.Evaluate(t, startScale_);
  alpha_ = c.alpha.Evaluate(t, startAlpha_);
}

void Animator::Update(float dt) {
  if (!enabled || current_ < 0) return;
  time_ += std::max(dt, 0.f);
  if (held_) {
    // Played to its end with nowhere to go: it holds its last keys (most of
    // a board's tiles, every step), so nothing is evaluated again.
    if (gameObject && writesScale_) gameObject->transform.scale = {scale_, scale_, 1};
    return;
  }
  const AnimationClip& c = clips_[current_];
  Evaluate();
  if (gameObject && writesScale_) gameObject->transform.scale = {scale_, scale_, 1};
  // Tested after the write above, so the last key's value reaches the transform before the scale
  // is let go.
  if (c.scale.letsGo && time_ >= c.scale.Duration()) writesScale_ = false;
  if (!c.loop && time_ >= c.Duration()) {
    auto it = c.next.empty() ? byHash_.end() : byHash_.find(StringToHash(c.next));
    // A clip whose next state is unknown or is itself gets held instead of restarting.
    if (it != byHash_.end() && it->second != current_)
      Enter(it->second);
    else
      held_ = true;
  }
}

void Animator::OnDisable() {
  auto it = byHash_.find(StringToHash("Idle"));
  if (it == byHash_.end()) return;
  current_ = it->second;
  time_ = 0;
  held_ = false;
  writesScale_ = false;
}

const std::string& Animator::State() const {
  static const std::string none;
  return current_ >= 0 ? clips_[current_].name : none;
}

}  // namespace fw::scene
