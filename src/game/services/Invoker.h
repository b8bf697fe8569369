// Delayed calls: runs callbacks after a delay, once or repeatedly, from the
// frame loop. Registration and cancellation may come from any thread; the
// callbacks always run on the main thread inside Update().
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace game {

// A parameterless callback bound to a target. Target is a weak reference to
// something the target object owns for its lifetime (a std::shared_ptr it
// made itself, not shared with copies): once that is gone, the target's
// pending calls are dropped without running. Calls with the same target and
// Name are the same call.
struct DelayedCall {
  std::weak_ptr<const void> Target;
  std::string Name;
  std::function<void()> Callback;
};

class Invoker {
 public:
  static Invoker& Instance();

  // Registration acts on the singleton.
  static void Invoke(const DelayedCall& call, float delay);
  static void InvokeNotDupplicate(const DelayedCall& call, float delay);
  static void CancelInvoke(const DelayedCall& call);
  static void InvokeRepeat(const DelayedCall& call, float startDelay, float interval);
  static void CancelInvokeRepeat(const DelayedCall& call);

  // Once per frame, main thread. The frame time is the unscaled time the
  // frame clock moved since the previous update.
  void Update();
  // Seconds until the next call is due; infinity when none is waiting.
  double NextDueIn() const;
  // Drops every call, pending or waiting (tests, full resets).
  void Clear();

 private:
  struct Key {
    std::weak_ptr<const void> target;
    std::string name;
  };
  struct KeyLess {
    bool operator()(const Key& a, const Key& b) const;
  };
  static Key KeyOf(const DelayedCall& call);
  static bool Same(const DelayedCall& a, const DelayedCall& b);
  static bool Contains(const std::vector<DelayedCall>& list, const DelayedCall& call);
  static void Merge(std::vector<DelayedCall>& live, std::vector<DelayedCall>& toAdd);
  static void Run(const DelayedCall& call);
  double FrameTime();

  std::vector<DelayedCall> calls;
  std::vector<DelayedCall> callsToAdd;
  std::vector<DelayedCall> callsToRemove;
  std::map<Key, double, KeyLess> callTimers;
  std::vector<DelayedCall> callRepeats;
  std::vector<DelayedCall> callRepeatsToAdd;
  std::vector<DelayedCall> callRepeatsToRemove;
  std::map<Key, double, KeyLess> callRepeatTimers;
  std::map<Key, double, KeyLess> callRepeatTimes;
  bool hasLastTime_ = false;
  double lastTime_ = 0;

  // _lockCallAdd also guards `calls` and `callTimers`, and
  // _lockCallRepeatAdd `callRepeats` and the repeat maps, so registration
  // from other threads can read them. Order: an Add lock before its Remove.
  static std::mutex _lockCallAdd;
  static std::mutex _lockCallRemove;
  static std::mutex _lockCallRepeatAdd;
  static std::mutex _lockCallRepeatRemove;
};

}  // namespace game
