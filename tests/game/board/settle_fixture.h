// A built board (see creation_fixture.h for the level tokens) with the
// settling systems added but switched off: each test switches on the ones
// it exercises. Frames are the session's own (clock, pointer, timers,
// systems, scene). Boards print back in the board printer's tokens.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "creation_fixture.h"
#include "engine/base/random.h"
#include "game/board/AnimateGravitySystem.h"
#include "game/board/BlockConvertSystem.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/FillEmptySlotsSystem.h"
#include "game/board/GravitySystem.h"
#include "game/board/IGameScreen.h"
#include "game/board/MatchEndSystem.h"
#include "game/board/PossibleMoveSystem.h"
#include "game/board/SwapAllTileSystem.h"
#include "game/board/TileUtils.h"
#include "game/board/UpdateRemainingMovesUiSystem.h"
#include "game/goals/CheckWinConditionSystem.h"
#include "game/goals/GoalsModel.h"
#include "game/model/Components.h"
#include "game/model/WorldTransform.h"

namespace game::test {

// Records what the board asked of the screen.
class RecordingScreen : public IGameScreen {
 public:
  void OnPlayerWon() override { ++won; }
  void OnPlayerLost() override { ++lost; }
  void OpenCantFindPossible() override { ++cantFind; }
  void OpenNoMoreMoves() override { ++noMoreMoves; }
  void AdvanceEndGameSequence() override { ++endGameSteps; }
  GoalsModel* Goals() override { return &goals; }
  std::optional<bool> HasPlayerWon() override { return goals.HasPlayerWon(); }

  // One "collect 5 fruit" goal, open or already met.
  void SetGoalMet(bool met) {
    LevelData level;
    level.Goals.push_back(LevelGoalData{GoalType::CollectTiles, ColorTileType::Color1, {}, {}, {}, {}, met ? 0 : 5});
    goals.Initialize(level, {});
  }

  GoalsModel goals;
  int won = 0, lost = 0, cantFind = 0, noMoreMoves = 0, endGameSteps = 0;
};

class SettleFixture : public CreationFixture, public ChainSystems {
 public:
  SettleFixture(const std::vector<SlotType>& blockSlotTypes = {}) : CreationFixture(blockSlotTypes) {
    fw::Random().Seed(7);
    state.IsCheckPossible = false;  // the level reset keeps it
    gravity = &systems.Add<GravitySystem>(&ctx);
    fill = &systems.Add<FillEmptySlotsSystem>(&ctx);
    blockConvert = &systems.Add<BlockConvertSystem>(&ctx);
    animate = &systems.Add<AnimateGravitySystem>(&ctx);
    AddChainSystems(systems, &ctx);
    moves = &systems.Add<UpdateRemainingMovesUiSystem>(&ctx);
    checkWin = &systems.Add<CheckWinConditionSystem>(&ctx);
    possible = &systems.Add<PossibleMoveSystem>(&ctx);
    swap = &systems.Add<SwapAllTileSystem>(&ctx);
    matchEnd = &systems.Add<MatchEndSystem>(&ctx);
    for (auto& s : systems.Systems()) s->Enabled = false;
    systems.Resolve();
    screen.SetGoalMet(false);
    ctx.screen = &screen;
    moves->Initialize(10);
  }

  // Switches on exactly these systems.
  void Enable(std::initializer_list<fw::ecs::System*> list) {
    for (fw::ecs::System* s : list) s->Enabled = true;
    if (fill->Enabled) fill->Initialize();
  }

  // The session's one frame: clock, pointer, timers, systems, scene.
  void Step(float dt = 1.0f / 60.0f) { session->Step(dt); }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) Step();
  }

  std::string Token(int x, int y) { return BoardPrinter::Token(*session, Index(x, y)); }
  // The board in the printer's tokens, a row per string.
  std::vector<std::string> Rows() { return PrintedRows(); }

  template <class T>
  int Count() {
    return static_cast<int>(world.CountWith<T>());
  }
  int Index(int x, int y) const { return y * board->Width + x; }

  RecordingScreen screen;
  GravitySystem* gravity = nullptr;
  FillEmptySlotsSystem* fill = nullptr;
  BlockConvertSystem* blockConvert = nullptr;
  AnimateGravitySystem* animate = nullptr;
  UpdateRemainingMovesUiSystem* moves = nullptr;
  CheckWinConditionSystem* checkWin = nullptr;
  PossibleMoveSystem* possible = nullptr;
  SwapAllTileSystem* swap = nullptr;
  MatchEndSystem* matchEnd = nullptr;
};

// Rows written with single spaces, as Rows() prints them.
inline std::vector<std::string> Grid(std::initializer_list<const char*> rows) {
  std::vector<std::string> out;
  for (const char* r : rows) {
    std::istringstream in(r);
    std::string tok, line;
    while (in >> tok) line += (line.empty() ? "" : " ") + tok;
    out.push_back(line);
  }
  return out;
}

}  // namespace game::test
