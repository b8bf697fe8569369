// A level played headless from an inline board, for scenario tests.
//
//   auto f = BoardFixture::FromRows({"R R R G",
//                                    "G B # G",
//                                    "cR S1 R/i3 ."});
//   f->Drag({{0, 0}, {1, 0}, {2, 0}});
//   EXPECT_EQ(f->Row(0), "...");
//
// Tokens are the board printer's (see BoardPrinter::Legend): R O Y G B P
// fruit, prefix v/c/j a covering, suffix /i1../i3 ice (or /S for any slot
// kind written as /s<number>), S1..S3 W1..W3 J blockers, C K D
// collectibles, # hole, % hole image, . empty, ? random fruit, ?1..?6 the
// level's random colour entries, X a plain block.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/kv_store.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/model/LevelData.h"

namespace game::test {

// Which of the game's systems a board runs. All is the game's own list,
// started as the game screen starts a level (BoardFixture); the others are
// for SystemsFixture, which builds the board straight from its rows and
// leaves out the rest: Creation only builds; Moves adds what turns a pointer
// into a move and fires boosters, MovesAndFalls also gravity, refill and the
// fall animation; Settling adds the settling and end-of-move systems, each
// switched off until a test switches it on.
enum class FixtureSystems { All, Creation, Moves, MovesAndFalls, Settling };

struct FixtureOptions {
  int moves = 20;
  std::vector<LevelGoalData> goals;
  std::vector<ColorTileType> colors{ColorTileType::Color1, ColorTileType::Color2, ColorTileType::Color3,
                                    ColorTileType::Color4, ColorTileType::Color5};
  uint64_t seed = 1;
  std::vector<SlotType> blockSlotTypes;
  int star1 = 100, star2 = 200, star3 = 300;
  bool settleOnStart = true;  // false: only build the board, leave its first timers pending
  FixtureSystems systems = FixtureSystems::All;
};

// Options for a board running only `systems`.
inline FixtureOptions Running(FixtureSystems systems, std::vector<SlotType> blockSlotTypes = {}) {
  FixtureOptions o;
  o.systems = systems;
  o.blockSlotTypes = std::move(blockSlotTypes);
  return o;
}

// A goal of `amount` fruit of one colour.
inline LevelGoalData TilesGoal(ColorTileType color, int amount) {
  LevelGoalData g;
  g.Type = GoalType::CollectTiles;
  g.ColorTileType = color;
  g.Amount = amount;
  return g;
}

// Options whose only goal (99 purple fruit) boards without purple never
// meet, so moves do not end the level (a level without goals is won by its
// first move).
inline FixtureOptions Unwinnable() {
  FixtureOptions o;
  o.goals = {TilesGoal(ColorTileType::Color6, 99)};
  return o;
}

// One cell's token (throws on a bad one). Beside the printer's tokens, a
// level may hold ?1..?6 (the level's random colour entry 1..6) and X (a
// plain block).
LevelTileData ParseCell(std::string token);
// Parses rows of tokens into a level description (throws on a bad token).
std::shared_ptr<LevelData> LevelFromRows(const std::vector<std::string>& rows, const FixtureOptions& opt = {});

class BoardFixture {
 public:
  static std::unique_ptr<BoardFixture> FromRows(const std::vector<std::string>& rows, FixtureOptions opt = {});
  explicit BoardFixture(std::shared_ptr<LevelData> level, FixtureOptions opt = {});
  ~BoardFixture();

  // Press on the first cell, move through the others, release; then settle.
  void Drag(const std::vector<std::pair<int, int>>& cells, bool settle = true);
  bool Settle(int maxFrames = 60 * 30) { return session->RunUntilSettled(maxFrames); }
  void Frames(int n) { session->StepFrames(n); }
  void Seconds(double s) { session->StepFrames(static_cast<int>(s * 60 + 0.5)); }

  std::string Token(int x, int y);
  std::string Row(int y);  // tokens of row y joined by single spaces
  std::vector<std::string> Rows();
  int Width() const;
  int Height() const;
  fw::ecs::Entity At(int x, int y);
  int Index(int x, int y) const { return y * Width() + x; }

  std::unique_ptr<fw::KvStore> prefs;
  HeadlessGameScreen screen;
  std::shared_ptr<LevelData> level;
  std::unique_ptr<GameSession> session;
};

}  // namespace game::test
