// Sparse-set storage of one component type: dense values for fast
// iteration, a sparse index per entity slot for O(1) lookup.
#pragma once
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/ecs/entity.h"

namespace fw::ecs {

using ComponentId = uint32_t;

namespace detail {
inline ComponentId NextComponentId() {
  static std::atomic<ComponentId> next{0};  // games on several threads register types at once
  return next++;
}
}  // namespace detail

// A stable small id per component type, assigned on first use.
template <class T>
ComponentId ComponentIdOf() {
  static const ComponentId id = detail::NextComponentId();
  return id;
}

class PoolBase {
 public:
  static constexpr uint32_t Absent = std::numeric_limits<uint32_t>::max();
  virtual ~PoolBase() = default;
  virtual void Remove(uint32_t index) = 0;
  virtual std::unique_ptr<PoolBase> Clone() const = 0;
  bool Contains(uint32_t index) const { return index < sparse_.size() && sparse_[index] != Absent; }
  const std::vector<uint32_t>& Indices() const { return dense_; }
  size_t Size() const { return dense_.size(); }

 protected:
  std::vector<uint32_t> sparse_;  // entity index -> dense position
  std::vector<uint32_t> dense_;   // dense position -> entity index
};

template <class T>
class Pool final : public PoolBase {
 public:
  T& Put(uint32_t index, T value) {
    if (Contains(index)) {
      values_[sparse_[index]] = std::move(value);
      return values_[sparse_[index]];
    }
    if (index >= sparse_.size()) sparse_.resize(index + 1, Absent);
    sparse_[index] = static_cast<uint32_t>(dense_.size());
    dense_.push_back(index);
    values_.push_back(std::move(value));
    return values_.back();
  }
  T* Find(uint32_t index) { return Contains(index) ? &values_[sparse_[index]] : nullptr; }
  void Remove(uint32_t index) override {
    if (!Contains(index)) return;
    uint32_t pos = sparse_[index];
    uint32_t last = static_cast<uint32_t>(dense_.size() - 1);
    if (pos != last) {
      dense_[pos] = dense_[last];
      values_[pos] = std::move(values_[last]);
      sparse_[dense_[pos]] = pos;
    }
    dense_.pop_back();
    values_.pop_back();
    sparse_[index] = Absent;
  }
  std::unique_ptr<PoolBase> Clone() const override { return std::make_unique<Pool<T>>(*this); }

 private:
  std::vector<T> values_;
};

}  // namespace fw::ecs
