// A thread of its own for trial games. Everything a level touches is per
// thread (clock, tweens, random generator, level state, settings), so a
// bot tries moves on copies of its board here without disturbing the game
// it is playing. Run() hands a task over and waits for it.
#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace game {

class BotPolicySandbox {
 public:
  BotPolicySandbox();
  ~BotPolicySandbox();
  BotPolicySandbox(const BotPolicySandbox&) = delete;
  BotPolicySandbox& operator=(const BotPolicySandbox&) = delete;

  // Runs `task` on the sandbox thread; returns when it has finished. A
  // failure inside is logged, never thrown across.
  void Run(const std::function<void()>& task);
  // The level number under which this sandbox's boards go in the asset
  // cache: one per sandbox, reused, so the cache does not grow.
  int AssetNumber() const { return assetNumber_; }

 private:
  void Loop();
  std::mutex mutex_;
  std::condition_variable cv_;
  const std::function<void()>* task_ = nullptr;
  bool done_ = false;
  bool stop_ = false;
  int assetNumber_;
  std::thread thread_;
};

}  // namespace game
