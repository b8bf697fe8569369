// A query names the components an entity must have and must not have.
#pragma once
#include <vector>

#include "engine/ecs/component_pool.h"

namespace fw::ecs {

template <class... Ts>
struct With {};
template <class... Ts>
struct Without {};

struct QueryDesc {
  std::vector<ComponentId> all;
  std::vector<ComponentId> none;
};

template <class... Req, class... Exc>
QueryDesc MakeQuery(With<Req...> = {}, Without<Exc...> = {}) {
  return QueryDesc{{ComponentIdOf<Req>()...}, {ComponentIdOf<Exc>()...}};
}

}  // namespace fw::ecs
