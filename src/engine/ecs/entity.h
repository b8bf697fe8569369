// Entity handles. A handle carries the slot's generation, so a destroyed
// entity's handle never reaches the entity that later reuses the slot.
#pragma once
#include <cstdint>
#include <functional>

namespace fw::ecs {

struct Entity {
  uint32_t Index = 0;
  uint32_t Version = 0;  // 0 only for the null entity

  static constexpr Entity Null() { return {}; }
  constexpr bool IsNull() const { return Version == 0; }
  friend constexpr bool operator==(Entity a, Entity b) { return a.Index == b.Index && a.Version == b.Version; }
};

}  // namespace fw::ecs

template <>
struct std::hash<fw::ecs::Entity> {
  size_t operator()(fw::ecs::Entity e) const noexcept { return (uint64_t(e.Version) << 32) | e.Index; }
};
