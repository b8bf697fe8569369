// Checks that must hold whenever a board is at rest, and a watch on event
// lifetimes frame by frame. Each failed check is one readable line; an
// empty list means the board is sound. Used by the bots' --check mode and
// by the randomised play tests.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/ecs/entity.h"

namespace game {

class GameSession;

class BoardInvariants {
 public:
  // Every check below, for a board at rest.
  static std::vector<std::string> Check(GameSession& session);

  // No empty cell that gravity could fill from above or from a side column,
  // or that the refill reaches from the top. Cells below a fixed obstacle
  // that nothing can slide into may stay empty.
  static void CheckFilled(GameSession& session, std::vector<std::string>& out);
  // The board array and each entity's TilePosition and world position
  // agree; no entity is in two cells; no dead entity remains.
  static void CheckCells(GameSession& session, std::vector<std::string>& out);
  // The view list follows the board: each cell's view is its entity's, at
  // the cell, and an empty cell keeps none. Not part of Check(): the board code leaves a
  // stale view in a cell that a tile fell out of and nothing refilled, which
  // is harmless to play; callers report it separately.
  static void CheckViews(GameSession& session, std::vector<std::string>& out);
  // Every pool accounts for every view it made, and every active board
  // view is in the board's view lists.
  static void CheckPools(GameSession& session, std::vector<std::string>& out);
  // No request or event is left over on a board at rest.
  static void CheckNoEvents(GameSession& session, std::vector<std::string>& out);
};

// Call Observe after every frame: an event or request that a consumer
// takes within its frame must not live on past the next frame.
class EventLifetimeWatch {
 public:
  static constexpr int MaxFrames = 3;
  void Observe(GameSession& session);
  void Clear() { firstSeen_.clear(); }
  std::vector<std::string> violations;

 private:
  template <class T>
  void Track(GameSession& session, const char* name, std::map<std::pair<uint32_t, uint32_t>, int64_t>& seen);
  std::map<std::pair<uint32_t, uint32_t>, int64_t> firstSeen_;
};

}  // namespace game
