/*
 * Passes one task at a time from a caller to a worker thread that keeps its own in-memory settings
 * store; a mutex, a condition variable and the task and flag fields make the hand-over.
 */
#include "game/level/BotPolicySandbox.h"

#include <atomic>
#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"

namespace game {

namespace {
// Far above any real level number.
constexpr int kFirstSandboxLevel = 900000;
std::atomic<int> g_nextSandbox{0};
}  // namespace

BotPolicySandbox::BotPolicySandbox() : assetNumber_(kFirstSandboxLevel + g_nextSandbox++) {
  thread_ = std::thread([this] { Loop(); });
}

BotPolicySandbox::~BotPolicySandbox() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

void BotPolicySandbox::Run(const std::function<void()>& task) {
  std::unique_lock<std::mutex> lock(mutex_);
  task_ = &task;
  done_ = false;
  cv_.notify_all();
  // Blocking here keeps the caller's task alive while the worker uses the pointer to it.
  cv_.wait(lock, [this] { return done_; });
  task_ = nullptr;
}

void BotPolicySandbox::Loop() {
  // Trial games must not read or change anyone's stored progress.
  std::unique_ptr<fw::KvStore> prefs = fw::KvStore::OpenInMemory();
  fw::SetThreadPrefs(prefs.get());
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // Testing done_ keeps a finished task from running twice before Run() clears task_.
    cv_.wait(lock, [this] { return stop_ || (task_ && !done_); });
    if (stop_) break;
    const std::function<void()>* task = task_;
    lock.unlock();
    try {
      (*task)();
    } catch (const std::exception& e) {
      fw::log::Error(std::string("BotPolicySandbox: ") + e.what());
    }
    lock.lock();
    done_ = true;
    cv_.notify_all();
  }
  lock.unlock();
  // Unhook the store before prefs is destroyed at the end of this scope.
  fw::SetThreadPrefs(nullptr);
}

}  // namespace game
