/*
 * Runs callbacks after a delay or at an interval, timed by the unscaled clock. The static
 * functions only queue additions and removals under a mutex; Update merges them into the live
 * lists, counts the timers down and runs what is due. A call is identified by its target and name,
 * which also key the timer maps. One-shot and repeating calls have separate lists, maps and locks,
 * and callbacks run with no lock held, so they may use the static functions themselves.
 */
#include "game/services/Invoker.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace game {

namespace {
// Timers are kept in double against the double clock; a frame that lands a
// hair short of a due time (rounding) still fires it, so fast-forwarding by
// NextDueIn() is exact.
constexpr double kDueEpsilon = 1e-6;
}  // namespace

// The two add locks also guard the live lists and timer maps of their kind; the remove locks guard
// only the removal queues. Where both are needed, the add lock is taken first, and keeping that
// order prevents a deadlock.
std::mutex Invoker::_lockCallAdd;
std::mutex Invoker::_lockCallRemove;
std::mutex Invoker::_lockCallRepeatAdd;
std::mutex Invoker::_lockCallRepeatRemove;

Invoker& Invoker::Instance() {
  // Never destroyed: objects torn down at exit may still cancel their calls.
  static Invoker* instance = new Invoker();
  return *instance;
}

// owner_before compares ownership, not the object's address, so a key keeps its place in the maps
// even after its target has expired.
bool Invoker::KeyLess::operator()(const Key& a, const Key& b) const {
  if (a.target.owner_before(b.target)) return true;
  if (b.target.owner_before(a.target)) return false;
  return a.name < b.name;
}

Invoker::Key Invoker::KeyOf(const DelayedCall& call) { return {call.Target, call.Name}; }

// Two calls are the same when neither key sorts before the other. The callback plays no part, so a
// cancel needs only the target and name.
bool Invoker::Same(const DelayedCall& a, const DelayedCall& b) {
  KeyLess less;
  Key ka = KeyOf(a), kb = KeyOf(b);
  return !less(ka, kb) && !less(kb, ka);
}

bool Invoker::Contains(const std::vector<DelayedCall>& list, const DelayedCall& call) {
  return std::any_of(list.begin(), list.end(), [&](const DelayedCall& c) { return Same(c, call); });
}

namespace {
std::vector<DelayedCall>::iterator Find(std::vector<DelayedCall>& list, const DelayedCall& call,
                                        bool (*same)(const DelayedCall&, const DelayedCall&)) {
  return std::find_if(list.begin(), list.end(), [&](const DelayedCall& c) { return same(c, call); });
}
}  // namespace

// Registrations newest first; a call already waiting keeps its place and
// takes the newest callback.
void Invoker::Merge(std::vector<DelayedCall>& live, std::vector<DelayedCall>& toAdd) {
  // Marks where the calls already waiting end. If A1, B, A2 are queued and none is waiting, A2 and
  // B are appended, and A1 then finds A2 beyond this mark and is ignored.
  size_t before = live.size();
  for (size_t i = toAdd.size(); i-- > 0;) {
    DelayedCall& call = toAdd[i];
    auto it = Find(live, call, &Same);
    if (it == live.end())
      live.push_back(std::move(call));
    else if (static_cast<size_t>(it - live.begin()) < before)
      it->Callback = std::move(call.Callback);
  }
  toAdd.clear();
}

void Invoker::Run(const DelayedCall& call) {
  // The locked pointer is held until the function returns, so the target cannot be destroyed
  // during its own callback.
  auto target = call.Target.lock();
  if (!target || !call.Callback) return;  // target gone or never given: dropped
  // Failures stop here, so one throwing callback does not keep the rest of the due list from
  // running.
  try {
    call.Callback();
  } catch (const std::exception& e) {
    fw::log::Error(std::string("Invoker catch an error ") + e.what());
  } catch (...) {
    fw::log::Error("Invoker catch an error (unknown exception)");
  }
}

void Invoker::Invoke(const DelayedCall& call, float delay) {
  Invoker& self = Instance();
  std::lock_guard<std::mutex> lock(_lockCallAdd);
  self.callsToAdd.push_back(call);
  // The timer is written at once, not at the merge, so registering a waiting call again restarts
  // it with the new delay.
  self.callTimers[KeyOf(call)] = delay;
}

void Invoker::InvokeNotDupplicate(const DelayedCall& call, float delay) {
  Invoker& self = Instance();
  std::lock_guard<std::mutex> lock(_lockCallAdd);
  // A call that is live or still queued keeps its timer and callback. The live list may be read
  // here because Update changes it only under this same lock.
  if (Contains(self.calls, call) || Contains(self.callsToAdd, call)) return;
  self.callsToAdd.push_back(call);
  self.callTimers[KeyOf(call)] = delay;
}

void Invoker::CancelInvoke(const DelayedCall& call) {
  Invoker& self = Instance();
  std::lock_guard<std::mutex> lock(_lockCallRemove);
  // The removal waits for the next Update. A call already picked as due in the running Update is
  // no longer in the live list and still runs.
  self.callsToRemove.push_back(call);
}

void Invoker::InvokeRepeat(const DelayedCall& call, float startDelay, float interval) {
  Invoker& self = Instance();
  std::lock_guard<std::mutex> lock(_lockCallRepeatAdd);
  self.callRepeatsToAdd.push_back(call);
  self.callRepeatTimers[KeyOf(call)] = startDelay;
  // Registering a repeat again replaces both its countdown and its interval.
  self.callRepeatTimes[KeyOf(call)] = interval;
}

void Invoker::CancelInvokeRepeat(const DelayedCall& call) {
  Invoker& self = Instance();
  std::lock_guard<std::mutex> lock(_lockCallRepeatRemove);
  self.callRepeatsToRemove.push_back(call);
}

double Invoker::FrameTime() {
  const fw::FrameClock& clock = fw::Clock();
  double now = clock.UnscaledTime();
  // Measures the time between Updates. On the first one, or if the clock has gone backwards, there
  // is no usable earlier time and the clock's own delta is used.
  double dt = (hasLastTime_ && now >= lastTime_) ? now - lastTime_ : clock.DeltaTime();
  hasLastTime_ = true;
  lastTime_ = now;
  return std::max(0.0, dt);
}

void Invoker::Update() {
  const double dt = FrameTime();
  std::vector<DelayedCall> due;
  {
    std::lock_guard<std::mutex> add(_lockCallAdd);
    Merge(calls, callsToAdd);
    {
      std::lock_guard<std::mutex> remove(_lockCallRemove);
      for (size_t i = callsToRemove.size(); i-- > 0;) {
        // Cancels are applied after the merge, so they also reach calls queued since the last
        // Update. One that matches nothing is discarded.
        auto it = Find(calls, callsToRemove[i], &Same);
        if (it == calls.end()) continue;
        callTimers.erase(KeyOf(*it));
        calls.erase(it);
      }
      callsToRemove.clear();
    }
    // A fired call leaves `calls` at once and queues no removal, so the same
    // call registered again (even from its own callback) still fires.
    for (size_t i = calls.size(); i-- > 0;) {
      // The key is copied before the call is moved out below. Walking from the back keeps the
      // remaining indexes valid after an erase and undoes Merge's reversed order: A and B queued
      // in one frame are stored as B, A and, if due together, run as A, B.
      Key key = KeyOf(calls[i]);
      double& timer = callTimers[key];
      // A delay of 0.5 with frames of 0.2 leaves 0.3, then 0.1, then -0.1, so the call fires on
      // the third Update.
      timer -= dt;
      if (timer > kDueEpsilon) continue;
      due.push_back(std::move(calls[i]));
      calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(i));
      if (!Contains(callsToAdd, due.back())) callTimers.erase(key);
    }
  }
  // Run outside the locks: a callback may register or cancel calls.
  for (const DelayedCall& call : due) Run(call);

  // This half starts after the one-shot callbacks have run, so a repeat they add or cancel is
  // handled in this same Update.
  std::vector<DelayedCall> dueRepeats;
  {
    std::lock_guard<std::mutex> add(_lockCallRepeatAdd);
    Merge(callRepeats, callRepeatsToAdd);
    {
      std::lock_guard<std::mutex> remove(_lockCallRepeatRemove);
      for (size_t i = callRepeatsToRemove.size(); i-- > 0;) {
        auto it = Find(callRepeats, callRepeatsToRemove[i], &Same);
        if (it == callRepeats.end()) continue;
        callRepeatTimers.erase(KeyOf(*it));
        callRepeatTimes.erase(KeyOf(*it));
        callRepeats.erase(it);
      }
      callRepeatsToRemove.clear();
    }
    for (size_t i = callRepeats.size(); i-- > 0;) {
      Key key = KeyOf(callRepeats[i]);
      if (callRepeats[i].Target.expired()) {
        // Its target is gone: it could never run again, so stop ticking it.
        callRepeatTimers.erase(key);
        callRepeatTimes.erase(key);
        callRepeats.erase(callRepeats.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      double& timer = callRepeatTimers[key];
      timer -= dt;
      if (timer > kDueEpsilon) continue;
      timer = callRepeatTimes[key];  // the overshoot is not carried over
      // Copied, not moved, because the repeat stays live. It is added at most once per Update, so
      // an interval of 0.1 and a frame of 0.35 give one run, not three.
      dueRepeats.push_back(callRepeats[i]);
    }
  }
  for (const DelayedCall& call : dueRepeats) Run(call);
}

// Returns the shortest remaining time over both kinds of call, infinity when nothing waits, and 0
// for a call that is overdue or has no timer.
double Invoker::NextDueIn() const {
  double due = std::numeric_limits<double>::infinity();
  auto scan = [&due](const std::vector<DelayedCall>& list, const std::map<Key, double, KeyLess>& timers) {
    for (const DelayedCall& call : list) {
      auto it = timers.find(KeyOf(call));
      due = std::min(due, it == timers.end() ? 0.0 : it->second);
    }
  };
  {
    std::lock_guard<std::mutex> add(_lockCallAdd);
    scan(calls, callTimers);
    // Queued calls count too, since their timers already exist before the merge.
    scan(callsToAdd, callTimers);
  }
  {
    std::lock_guard<std::mutex> add(_lockCallRepeatAdd);
    scan(callRepeats, callRepeatTimers);
    scan(callRepeatsToAdd, callRepeatTimers);
  }
  return std::max(0.0, due);
}

void Invoker::Clear() {
  std::lock_guard<std::mutex> add(_lockCallAdd);
  std::lock_guard<std::mutex> remove(_lockCallRemove);
  std::lock_guard<std::mutex> repeatAdd(_lockCallRepeatAdd);
  std::lock_guard<std::mutex> repeatRemove(_lockCallRepeatRemove);
  calls.clear();
  callsToAdd.clear();
  callsToRemove.clear();
  callTimers.clear();
  callRepeats.clear();
  callRepeatsToAdd.clear();
  callRepeatsToRemove.clear();
  callRepeatTimers.clear();
  callRepeatTimes.clear();
  // The next Update then takes the clock's delta, so time from before the clear is not charged to
  // new calls.
  hasLastTime_ = false;
}

}  // namespace game
