// Owns the systems and runs them in two groups, simulation then
// presentation, in an order resolved once from their constraints.
#pragma once
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ecs/system.h"

namespace fw::ecs {

class OrderCycle : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A before/after constraint names a system that is neither added nor known.
class UnknownSystem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto sys = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *sys;
    AddSystem(std::move(sys));
    return ref;
  }
  void AddSystem(std::unique_ptr<System> sys);
  // Orders each group by its constraints (ties keep the order of Add).
  // Throws OrderCycle naming the systems on a cycle, and UnknownSystem for a
  // constraint on a name that is neither added nor known (a misspelt or
  // removed system is a start-up error, not a silently dropped rule).
  void Resolve();
  // Names constraints may use without the system being added: a test board
  // that runs only some of a game's systems names the rest here.
  void SetKnownNames(std::vector<std::string> names) { known_ = std::move(names); }
  // One frame: every group in order, each system when it should run.
  void Update();
  void UpdateGroup(SystemGroup g);

  System* Find(const std::string& name) const;
  // Looked up once per type and remembered: systems ask for each other
  // every frame.
  template <class T>
  T* Get() const {
    static const size_t slot = NextSlot();
    if (slot < cache_.size() && cache_[slot].known) return static_cast<T*>(cache_[slot].system);
    T* found = nullptr;
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) {
        found = t;
        break;
      }
    if (slot >= cache_.size()) cache_.resize(slot + 1);
    cache_[slot] = {true, found};
    return found;
  }
  std::vector<std::string> Order(SystemGroup g) const;
  World& GetWorld() { return world_; }
  const std::vector<std::unique_ptr<System>>& Systems() const { return systems_; }

 private:
  struct Cached {
    bool known = false;
    System* system = nullptr;
  };
  static size_t NextSlot() {
    static std::atomic<size_t> next{0};
    return next++;
  }
  World& world_;
  std::vector<std::unique_ptr<System>> systems_;
  mutable std::vector<Cached> cache_;
  std::vector<System*> order_[2];
  std::vector<std::string> known_;
  bool resolved_ = false;
};

}  // namespace fw::ecs
