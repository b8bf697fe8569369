#include "engine/runtime/runtime.h"

#include <algorithm>

namespace fw {

namespace {
// Which runtimes are current on this thread, oldest first. Per thread
// because the bot tool plays games on several threads at once.
std::vector<Runtime*>& Stack() {
  thread_local std::vector<Runtime*> stack;
  return stack;
}

thread_local bool t_ownGone = false;
struct OwnRuntime {
  Runtime runtime;
  ~OwnRuntime() { t_ownGone = true; }
};
}  // namespace

Runtime::~Runtime() {
  auto& s = Stack();
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

Runtime& Runtime::Current() {
  auto& s = Stack();
  if (!s.empty()) return *s.back();
  if (t_ownGone) {
    // Objects torn down after this thread's runtime (statics at exit)
    // still kill their tweens: give them a late one that is never freed.
    thread_local Runtime* late = new Runtime();
    return *late;
  }
  // This thread's own: games not yet started, menus, tools.
  thread_local OwnRuntime own;
  return own.runtime;
}

Runtime::Scope::Scope(Runtime& r) : runtime_(&r) { Stack().push_back(runtime_); }

Runtime::Scope::~Scope() {
  auto& s = Stack();
  auto it = std::find(s.rbegin(), s.rend(), runtime_);
  if (it != s.rend()) s.erase(std::next(it).base());
}

FrameClock& Clock() { return Runtime::Current().clock; }
Rng& Random() { return Runtime::Current().random; }
namespace tween {
TweenManager& Tweens() { return Runtime::Current().tweens; }
}  // namespace tween

}  // namespace fw
