// Where a bot plays trial games on copies of the board it is playing, on
// the same thread and apart from that game: the copies run on a runtime of
// their own (clock, random generator, tweens), with a settings store and a
// sound device of their own; each trial session has its own level choice
// and attempt markers, so the real game's stay as they are.
#pragma once
#include <functional>
#include <memory>

#include "engine/runtime/runtime.h"
#include "engine/store/kv_store.h"

namespace game {

class SessionCopy {
 public:
  SessionCopy();
  ~SessionCopy();
  SessionCopy(const SessionCopy&) = delete;
  SessionCopy& operator=(const SessionCopy&) = delete;

  // Runs `task` with the copy's settings and silence in place; a failure
  // inside is logged, never thrown. Sessions the task makes pass Runtime()
  // in their options.
  void Run(const std::function<void()>& task);
  // Reused by every trial, as one trial board at a time runs on it.
  fw::Runtime& Runtime() { return runtime_; }

 private:
  fw::Runtime runtime_;
  std::unique_ptr<fw::KvStore> prefs_;
};

}  // namespace game
