// A long-lived fixed array of entity handles (the board): allocated once,
// zero-filled (all null), released explicitly.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/ecs/entity.h"

namespace fw::ecs {

// Owns its storage through a unique_ptr, so copying allocates a fresh block and copies each
// handle; the two arrays then change independently.
class EntityArray {
 public:
  void Allocate(int length) {
    if (length < 0) throw std::invalid_argument("EntityArray: negative length");
    // The array form of make_unique value-initialises, so each slot starts as Index 0, Version 0,
    // the null entity. Calling this again discards the previous contents.
    data_ = std::make_unique<Entity[]>(static_cast<size_t>(length));
    length_ = length;
  }
  void Dispose() {
    data_.reset();
    length_ = 0;
  }
  bool IsCreated() const { return data_ != nullptr; }
  int Length() const { return length_; }
  bool InRange(int i) const { return i >= 0 && i < length_; }
  Entity& operator[](int i) {
    if (!InRange(i)) throw std::out_of_range("EntityArray index " + std::to_string(i));
    return data_[static_cast<size_t>(i)];
  }
  Entity operator[](int i) const { return const_cast<EntityArray&>(*this)[i]; }
  Entity* begin() { return data_.get(); }
  Entity* end() { return data_.get() + length_; }

  EntityArray() = default;
  EntityArray(const EntityArray& o) { *this = o; }
  EntityArray& operator=(const EntityArray& o) {
    if (this == &o) return *this;
    // Without this branch an uncreated source would go through Allocate(0), whose empty but
    // non-null block makes IsCreated() true on the copy.
    if (!o.IsCreated()) {
      Dispose();
      return *this;
    }
    Allocate(o.length_);
    for (int i = 0; i < length_; ++i) data_[i] = o.data_[i];
    return *this;
  }
  EntityArray(EntityArray&&) = default;
  EntityArray& operator=(EntityArray&&) = default;

 private:
  std::unique_ptr<Entity[]> data_;
  int length_ = 0;
};

}  // namespace fw::ecs
