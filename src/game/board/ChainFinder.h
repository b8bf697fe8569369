// Finds chains a player could draw on the current board: paths of three or
// more distinct fruit of one colour, each step to one of the eight
// neighbours. Used by the demo, the bots and the move-search tests.
#pragma once
#include <vector>

#include "engine/ecs/entity_array.h"
#include "engine/ecs/world.h"

namespace game {

struct ChainSearch {
  int maxLength = 12;    // longest chain tried
  int maxChains = 400;   // stop after this many candidates
  int maxPerStart = 40;  // candidates kept per start cell
};

// Chains stored end to end, so a search that keeps hundreds allocates none
// of its own: chain k is cells[ends[k - 1] (0 for the first), ends[k]).
struct ChainList {
  std::vector<int> cells;
  std::vector<int> ends;
  size_t Size() const { return ends.size(); }
  std::vector<int> At(size_t k) const;
};

class ChainFinder {
 public:
  // Candidate chains as cell indices in drawing order.
  static std::vector<std::vector<int>> Find(fw::ecs::World& world, const fw::ecs::EntityArray& tiles, int width,
                                            int height, const ChainSearch& search = {});
  // The same chains in the same order as Find, into `out` (emptied first).
  static void FindInto(fw::ecs::World& world, const fw::ecs::EntityArray& tiles, int width, int height,
                       const ChainSearch& search, ChainList& out);
  // The longest chain found from any cell (ties: the first found), or empty.
  static std::vector<int> Longest(fw::ecs::World& world, const fw::ecs::EntityArray& tiles, int width, int height,
                                  const ChainSearch& search = {});
  // Whether `chain` could be drawn now.
  static bool IsDrawable(fw::ecs::World& world, const fw::ecs::EntityArray& tiles, int width,
                         const std::vector<int>& chain);
};

}  // namespace game
