// A plain copy of a level in play: what every cell holds (its kind, colour,
// covering, booster, blocker, collectible, slot) and the level's running
// numbers (moves, score, goal amounts, colour order, jelly and reshuffle
// counters). Restoring builds a fresh session from a level description made
// from the snapshot, then puts back what a description cannot say
// (boosters, coverings a fruit has lost, slots under non-fruit).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/model/Enums.h"
#include "game/model/LevelData.h"

namespace game {

class GameSession;

enum class CellKind : int8_t { Empty, Hole, HoleImage, Fruit, Blocker, Collectible };

struct CellSnapshot {
  CellKind kind = CellKind::Empty;
  ColorTileType color = ColorTileType::Color1;
  VinesCageType covering = VinesCageType::None;
  BoosterType booster = BoosterType::Normal;
  bool blockMark = false;  // a fruit held in place (BlockerData Block)
  BlockerType blocker = BlockerType::Block;
  CollectibleType collectible = CollectibleType::Cake;
  SlotType slot = SlotType::Normal;  // the slot view in the cell
  friend bool operator==(const CellSnapshot&, const CellSnapshot&) = default;
};

struct GoalSnapshot {
  int amount = 0;
  bool shownComplete = false;
  friend bool operator==(const GoalSnapshot&, const GoalSnapshot&) = default;
};

class BoardSnapshot {
 public:
  int width = 0;
  int height = 0;
  std::vector<CellSnapshot> cells;  // row-major from the top-left
  int movesLeft = 0;
  int score = 0;
  std::vector<GoalSnapshot> goals;
  std::vector<ColorTileType> colorOrder;  // this attempt's shuffled colours
  int swapCount = 0;
  bool hasJelly = false;
  bool jellyDestroyed = false;
  int numMoveSpawnJelly = 0;
  int showBuyJelly = 0;
  // Left by a knife strike that met no booster: the wave flag stays up and
  // its booster request waits for the next booster.
  bool boosterExploding = false;
  int waitingBoosterRequests = 0;

  friend bool operator==(const BoardSnapshot&, const BoardSnapshot&) = default;

  // Copies a session's board; best taken when the board is at rest.
  static BoardSnapshot Take(GameSession& session);

  // The level description that builds this board: `original` supplies the
  // number, goals, stars, colours and powerups.
  std::shared_ptr<LevelData> ToLevel(const LevelData& original) const;

  // Starts `fresh` (a new session) on this board and steps it until it is
  // at rest, fast-forwarding. The description lives only in the session.
  // False when the level does not start or does not come to rest.
  bool Restore(GameSession& fresh, const LevelData& original) const;

  // Cells that differ, as "x,y: what" lines (tests and the bots' logs).
  std::string Diff(const BoardSnapshot& other) const;
  // One token per cell, the board printer's alphabet where it applies.
  std::string Text() const;

 private:
  void ApplyExtras(GameSession& session) const;
};

}  // namespace game
