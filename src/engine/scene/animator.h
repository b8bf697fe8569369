// Small keyframed animations of scale and alpha, started by named triggers
// ("Pressed", "Idle", "Falling", "Pop", ...). A trigger starts the state of
// the same name; states run on the frame time given to Update. On a scene
// object the animator writes its scale to the object's transform whenever
// the state's scale curve has keys; a state with no scale keys, or one whose
// curve lets go after its last key, leaves the scale to whoever owns it
// (tweens, pools). Widgets hold one and read Scale() and Alpha().
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace fw::scene {

// How a stretch of a curve moves towards the key that ends it.
enum class Ease { Smooth, Linear, SineOut, SineIn };

struct Key {
  float time;
  float value;
  Ease ease = Ease::Smooth;  // of the stretch that ends at this key
};

// Eases between keys, holds the last key's value after it.
struct Curve {
  std::vector<Key> keys;
  // The first key's value is replaced by the value shown when the state
  // starts, so a state can ease back from wherever the last one left off.
  bool fromCurrent = false;
  // After its last key the channel is left alone instead of held.
  bool letsGo = false;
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

class Animator : public ComponentT<Animator> {
 public:
  // Stable id of a trigger name, for callers that keep ids in statics.
  static int StringToHash(std::string_view name);
  // A widget's: "Idle", "Pressed", "Pop" and "Achieved", started in "Idle".
  static Animator WithDefaultStates();
  // A board tile's: "Pressed" swells and holds, "Falling" squashes briefly,
  // "Idle" eases back from wherever the last state left the scale and then
  // lets go of it. Rests in "Idle" without touching the scale.
  static Animator WithTileStates();

  void AddState(AnimationClip clip);
  bool HasState(std::string_view name) const;
  // Unknown names log a warning once and change nothing; a disabled
  // animator ignores triggers.
  void SetTrigger(std::string_view name);
  void SetTrigger(int hash);
  void Update(float dt) override;
  // A scene object switched off rests in "Idle" and lets go of its scale.
  void OnDisable() override;

  float Scale() const { return scale_; }
  float Alpha() const { return alpha_; }
  const std::string& State() const;
  float StateTime() const { return time_; }

 private:
  void Enter(int index);
  void Evaluate();

  std::vector<AnimationClip> clips_;
  std::unordered_map<int, int> byHash_;
  std::unordered_map<int, bool> warned_;
  int current_ = -1;
  float time_ = 0;
  float scale_ = 1, alpha_ = 1;
  float startScale_ = 1, startAlpha_ = 1;
  bool writesScale_ = false;  // this state still sets the object's scale
  bool held_ = false;         // the state has ended and holds its last keys
};

}  // namespace fw::scene
