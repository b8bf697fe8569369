// Small keyframed animations of a widget's scale and alpha, started by named
// triggers ("Pressed", "Idle", "Pop", ...). A trigger starts the state of
// the same name; states run on the frame time given to Update.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fw::ui {

struct Key {
  float time;
  float value;
};

// Eases between keys (smoothstep), holds the last key's value after it.
struct Curve {
  std::vector<Key> keys;
  // The first key's value is replaced by the value shown when the state
  // starts, so a state can ease back from wherever the last one left off.
  bool fromCurrent = false;
  float Evaluate(float t, float current) const;
  float Duration() const { return keys.empty() ? 0.f : keys.back().time; }
};

struct AnimationClip {
  std::string name;
  Curve scale;  // empty: keeps the current value
  Curve alpha;
  bool loop = false;
  std::string next;  // state to enter when a non-looping clip ends; empty: hold
  float Duration() const;
};

class Animator {
 public:
  // Stable id of a trigger name, for callers that keep ids in statics.
  static int StringToHash(std::string_view name);
  // Adds "Idle", "Pressed", "Pop" and "Achieved" and starts in "Idle".
  static Animator WithDefaultStates();

  void AddState(AnimationClip clip);
  bool HasState(std::string_view name) const;
  // Unknown names log a warning once and change nothing; a disabled
  // animator ignores triggers.
  void SetTrigger(std::string_view name);
  void SetTrigger(int hash);
  void Update(float dt);

  float Scale() const { return scale_; }
  float Alpha() const { return alpha_; }
  const std::string& State() const;
  float StateTime() const { return time_; }

  bool enabled = true;

 private:
  void Enter(int index);

  std::vector<AnimationClip> clips_;
  std::unordered_map<int, int> byHash_;
  std::unordered_map<int, bool> warned_;
  int current_ = -1;
  float time_ = 0;
  float scale_ = 1, alpha_ = 1;
  float startScale_ = 1, startAlpha_ = 1;
};

}  // namespace fw::ui
