/*
 * Checks the order in which a default session resolves its frame systems, working on names alone
 * without starting a level or stepping a frame. The test reads the resolved lists of the
 * simulation and presentation groups and compares positions for pairs that must run one before the
 * other. A pair fixes relative order, so other systems may stand between its two.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/level/GameSession.h"

using namespace game;

namespace {
// Returns -1 for a name not in the list, which lets the caller tell an absent system from a
// misplaced one.
int Pos(const std::vector<std::string>& order, const std::string& name) {
  auto it = std::find(order.begin(), order.end(), name);
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}
}  // namespace

TEST(SystemOrder, ResolvedOrderHonoursEveryFrameConstraint) {
  GameSession session;
  auto sim = session.Systems().Order(fw::ecs::SystemGroup::Simulation);
  auto pres = session.Systems().Order(fw::ecs::SystemGroup::Presentation);
  struct Before {
    const char* first;
    const char* then;
  };
  const Before rules[] = {
      {"GravitySystem", "FillEmptySlotsSystem"},
      {"FillEmptySlotsSystem", "BoosterCreationSystem"},
      {"BoosterCreationSystem", "BoosterResolutionSystem"},
      {"UpdateRemainingMovesUiSystem", "CheckWinConditionSystem"},
      {"CheckWinConditionSystem", "CollectTilesGoalTrackingSystem"},
      {"UpdateScoreSystem", "CollectTilesGoalTrackingSystem"},
      {"UpdateRemainingMovesUiSystem", "CollectTilesGoalTrackingSystem"},
      {"CheckWinConditionSystem", "CollectSlotsGoalTrackingSystem"},
      {"UpdateScoreSystem", "CollectSlotsGoalTrackingSystem"},
      {"CheckWinConditionSystem", "CollectBlockersGoalTrackingSystem"},
      {"UpdateScoreSystem", "CollectBlockersGoalTrackingSystem"},
      {"CheckWinConditionSystem", "CollectCollectiblesGoalTrackingSystem"},
      {"UpdateScoreSystem", "CollectCollectiblesGoalTrackingSystem"},
      {"CheckWinConditionSystem", "PossibleMoveSystem"},
      {"PossibleMoveSystem", "SwapAllTileSystem"},
      {"SwapAllTileSystem", "MatchEndSystem"},
  };
  // Both positions are asserted before they are compared: an absent first system would give -1,
  // and -1 is less than any real index, so the order check would pass.
  for (const Before& r : rules) {
    int a = Pos(sim, r.first), b = Pos(sim, r.then);
    ASSERT_GE(a, 0) << r.first << " is not in the simulation group";
    ASSERT_GE(b, 0) << r.then << " is not in the simulation group";
    EXPECT_LT(a, b) << r.first << " must run before " << r.then;
  }
  EXPECT_GE(Pos(pres, "AnimateGravitySystem"), 0);
  EXPECT_GE(Pos(pres, "ChainInputSystem"), 0);
  EXPECT_EQ(Pos(sim, "ChainInputSystem"), -1) << "input runs after the simulation of its frame";
}
