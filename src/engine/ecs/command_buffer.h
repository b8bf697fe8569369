// Structural changes recorded during a system's update and played back
// after it, so a system never changes what it is iterating.
#pragma once
#include <functional>
#include <vector>

#include "engine/ecs/world.h"

namespace fw::ecs {

class CommandBuffer {
 public:
  template <class T>
  void Add(Entity e, T value = T{}) {
    ops_.push_back([e, value](World& w) mutable {
      if (w.Exists(e)) w.Add<T>(e, std::move(value));
    });
  }
  template <class T>
  void Set(Entity e, T value) {
    Add<T>(e, std::move(value));
  }
  template <class T>
  void Remove(Entity e) {
    ops_.push_back([e](World& w) { w.Remove<T>(e); });
  }
  void Destroy(Entity e) {
    ops_.push_back([e](World& w) { w.Destroy(e); });
  }
  template <class... Ts>
  void CreateFrom(Ts... values) {
    ops_.push_back([=](World& w) { w.CreateFrom<Ts...>(values...); });
  }
  void Create(std::function<void(World&, Entity)> init) {
    ops_.push_back([init = std::move(init)](World& w) { init(w, w.Create()); });
  }

  // Runs the recorded changes in order and empties the buffer.
  void Playback(World& w) {
    // Swap first: an op may not record into this buffer, but playback must
    // survive a buffer reused by the next update.
    std::vector<std::function<void(World&)>> ops;
    ops.swap(ops_);
    for (auto& op : ops) op(w);
  }
  bool Empty() const { return ops_.empty(); }
  size_t Size() const { return ops_.size(); }
  void Clear() { ops_.clear(); }

 private:
  std::vector<std::function<void(World&)>> ops_;
};

}  // namespace fw::ecs
