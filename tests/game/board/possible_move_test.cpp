// The possible-move search: the hint it stores, the timer that shows it,
// the reshuffle it asks for, and what holds it back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "game/board/BoardFixture.h"
#include "game/model/GameState.h"

namespace game::test {
namespace {

// Only the diagonal of C0 is a group of three; the caged middle counts.
const std::vector<std::string> kOneMove = Grid({"R O   Y", "Y cR O", "O Y   R"});
// Equal colours are never neighbours.
const std::vector<std::string> kNoMove = Grid({"R O R O", "Y G Y G", "R O R O"});

// Diagonal steps count, and a cell is not its own neighbour. Comparing columns and rows separately
// stops a wrap at the edge: on a board three wide, 2 and 3 differ by one but lie in columns 2 and
// 0.
bool Adjacent(int a, int b, int width) {
  return a != b && std::abs(a % width - b % width) <= 1 && std::abs(a / width - b / width) <= 1;
}

TEST(PossibleMove, ABoardWithAMoveStoresAConnectedSameColourGroupAsTheHint) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(kOneMove);
  f.Enable({f.possible});
  // Not zero, so the reset after a successful search shows up below.
  f.state.SwapCount = 3;
  f.world.CreateFrom(CheckPossibleMoveTag{});
  f.Step();

  const std::vector<int>& hint = f.state.SuggestIndexes;
  ASSERT_GE(hint.size(), 3u);
  EXPECT_EQ(hint, (std::vector<int>{0, 4, 8}));
  const ColorTileType color = f.world.Get<TileData>(f.board->TileEntities[hint[0]]).Type;
  for (size_t i = 0; i < hint.size(); ++i) {
    EXPECT_EQ(f.world.Get<TileData>(f.board->TileEntities[hint[i]]).Type, color);
    bool linked = i == 0;
    // A later cell must touch some earlier one: 4 touches 0, and 8 touches 4 though not 0.
    for (size_t j = 0; j < i; ++j) linked |= Adjacent(hint[i], hint[j], f.board->Width);
    EXPECT_TRUE(linked) << "cell " << hint[i] << " touches no earlier cell of the hint";
  }
  EXPECT_EQ(f.state.SwapCount, 0);
  EXPECT_EQ(f.Count<CheckPossibleMoveTag>(), 0);
  EXPECT_EQ(f.Count<SwapTileEvent>(), 0);
  EXPECT_TRUE(fw::log::TailContains("<color=green> Update possible move</color>"));
}

TEST(PossibleMove, TheHintIsShownAfterFiveIdleSecondsAndOpensInput) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(kOneMove);
  f.Enable({f.possible});
  f.world.CreateFrom(CheckPossibleMoveTag{});
  f.Step();
  // Locked after the search, so the unlock seen at the end comes with the hint being shown.
  f.ctx.inputLock.Lock(InputLockReason::ChainReleased);
  // 4.8 seconds is short of the five; the next run brings it to 5.2.
  f.Run(4.8f);
  EXPECT_FALSE(f.hint->isSuggestShowing);
  EXPECT_TRUE(f.input->IsInputLocked());
  f.Run(0.4f);
  EXPECT_TRUE(f.hint->isSuggestShowing);
  EXPECT_FALSE(f.input->IsInputLocked());
}

TEST(PossibleMove, ANewSearchRestartsTheHintTimer) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(kOneMove);
  f.Enable({f.possible});
  f.world.CreateFrom(CheckPossibleMoveTag{});
  f.Step();
  f.Run(3.0f);
  f.world.CreateFrom(CheckPossibleMoveTag{});
  f.Step();
  f.Run(3.0f);  // six seconds after the first search, three after the second
  EXPECT_FALSE(f.hint->isSuggestShowing);
  // 3.0 + 2.5 = 5.5 seconds since the second search.
  f.Run(2.5f);
  EXPECT_TRUE(f.hint->isSuggestShowing);
}

TEST(PossibleMove, ABoardWithoutAMoveAsksForAReshuffle) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(kNoMove);
  f.Enable({f.possible});
  // Raised by hand so that clearing it is visible.
  f.state.IsCheckPossible = true;
  f.world.CreateFrom(CheckPossibleMoveTag{});
  f.Step();
  EXPECT_EQ(f.Count<SwapTileEvent>(), 1);
  EXPECT_TRUE(f.state.SuggestIndexes.empty());
  EXPECT_FALSE(f.state.IsCheckPossible);
}

TEST(PossibleMove, TheEndOfAMoveAloneWakesTheSearch) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(kNoMove);
  f.Enable({f.possible});
  // No CheckPossibleMoveTag is posted. The board without a move is used because its reshuffle
  // request shows that the search ran.
  f.world.CreateFrom(MatchEndEvent{});
  f.Step();
  EXPECT_EQ(f.Count<SwapTileEvent>(), 1);
}

// A group may pass through a caged fruit, as in kOneMove, but has to begin on a free one. With no
// free start the search ends as on a board without a move.
TEST(PossibleMove, FruitHeldInPlaceNeverStartsAGroup) {
  BoardFixture f(Running(FixtureSystems::Settling));
  // The only group of three is all caged: it cannot be played.
  f.Build(Grid({"cR cR cR", "O   Y   O"}));
  f.Enable({f.possible});
  f.world.CreateFrom(CheckPossibleMoveTag{});
  f.Step();
  EXPECT_EQ(f.Count<SwapTileEvent>(), 1);
}

struct HoldCase {
  const char* name;
  std::vector<std::string> board;
  // Selects the GameState flag the test raises, so one body serves the tutorial and the won level.
  bool GameState::*flag;
  bool expectReshuffle;
  bool expectHint;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// case.
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class PossibleMoveHeld : public ::testing::TestWithParam<HoldCase> {};

TEST_P(PossibleMoveHeld, StoresOrAsksNothing) {
  const HoldCase& c = GetParam();
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(c.board);
  f.Enable({f.possible});
  f.state.SwapCount = 2;
  f.state.*c.flag = true;
  f.world.CreateFrom(CheckPossibleMoveTag{});
  f.Step();
  EXPECT_EQ(f.Count<SwapTileEvent>(), c.expectReshuffle ? 1 : 0);
  EXPECT_EQ(!f.state.SuggestIndexes.empty(), c.expectHint);
  // Neither the reset of a successful search nor another count may happen while the flag is up.
  EXPECT_EQ(f.state.SwapCount, 2);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Flags, PossibleMoveHeld,
    ::testing::Values(HoldCase{"TutorialFindsButNeitherHintsNorResets", kOneMove, &GameState::IsTutorial, false, false},
                      HoldCase{"WonLevelNeedsNoHint", kOneMove, &GameState::IsPlayerWon, false, false},
                      HoldCase{"WonLevelNeedsNoReshuffle", kNoMove, &GameState::IsPlayerWon, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PossibleMove, WaitsWhileAReshuffleIsPending) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(kNoMove);
  f.Enable({f.possible});
  f.state.IsSwapping = true;
  f.world.CreateFrom(CheckPossibleMoveTag{});
  f.Step();
  EXPECT_EQ(f.Count<CheckPossibleMoveTag>(), 1);  // kept for later
  EXPECT_EQ(f.Count<SwapTileEvent>(), 0);
  // The same request is picked up on the next step; no second tag is posted.
  f.state.IsSwapping = false;
  f.Step();
  EXPECT_EQ(f.Count<CheckPossibleMoveTag>(), 0);
  EXPECT_EQ(f.Count<SwapTileEvent>(), 1);
}

TEST(PossibleMove, AfterGivingUpOnReshufflesItOffersTheRestartInsteadOfSearching) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(kOneMove);
  f.Enable({f.possible});
  f.state.SwapCount = 6;
  f.world.CreateFrom(CheckPossibleMoveTag{});
  f.Step();
  EXPECT_EQ(f.recording.cantFind, 1);
  EXPECT_TRUE(f.state.SuggestIndexes.empty());
  // A search on this board would have found a move and set the count to 0, so 6 shows that none
  // ran.
  EXPECT_EQ(f.state.SwapCount, 6);
}

}  // namespace
}  // namespace game::test
