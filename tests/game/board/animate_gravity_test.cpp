// The fall animation and the end of a move: when it runs, what it fires,
// how it judges the level, and that a late callback finds nothing to act on.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/base/log.h"
#include "engine/scene/animator.h"
#include "game/board/BoardFixture.h"
#include "game/model/GameState.h"

namespace game::test {
namespace {

// A move that has just destroyed its tiles: the settle and end-of-move requests.
void ReleaseMove(BoardFixture& f) {
  // ReleaseMove only sets up the world; nothing acts on it until the caller steps the enabled
  // systems. The lock is what the tests read back through IsInputLocked to see whether the end of
  // the move was reached.
  f.ctx.inputLock.Lock(InputLockReason::ChainReleased);
  f.world.CreateFrom(ApplyGravityData{3, 0, MoveDirection::Vertical});
  f.world.CreateFrom(CheckGravityTag{});
}

// With no tile to slide there is no tween whose completion could close the move, so the close has
// to come within the single Step. A close that waited for a fall would leave the input locked for
// good here.
TEST(AnimateGravity, NothingFallingStillClosesTheMoveOnceAndAtOnce) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"S1", "."}));  // the emptied cell is under a stone: no fall, no refill
  f.Enable({f.gravity, f.fill, f.animate});
  ReleaseMove(f);
  f.Step();
  EXPECT_EQ(f.Count<GravityFinishedEvent>(), 1);
  EXPECT_EQ(f.Count<CheckPossibleMoveTag>(), 1);
  EXPECT_EQ(f.Count<CheckGravityTag>(), 0);
  EXPECT_FALSE(f.input->IsInputLocked());
  // The first event is still in the world, so a count of 1 after another second shows that the
  // move was not closed a second time.
  f.Run(1.0f);
  EXPECT_EQ(f.Count<GravityFinishedEvent>(), 1);
}

// The column drops by one: R goes from row 0 to 1, O from 1 to 2, and a new tile fills row 0.
// Sliding must wait until the refill has stopped asking for settles, otherwise the tiles would
// start towards cells that are not yet final.
TEST(AnimateGravity, TilesSlideToTheirCellsAndTheMoveClosesAfterTheFall) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R", "O", "."}));
  f.Enable({f.gravity, f.fill, f.animate});
  ReleaseMove(f);
  f.Step();  // the refill asked for one more settle: nothing slides yet
  EXPECT_EQ(f.Count<ApplyGravityData>(), 1);
  // The whole column is marked: the two tiles that dropped and the one that was refilled.
  EXPECT_EQ(f.Count<GravityTag>(), 3);
  EXPECT_EQ(fw::tween::Tweens().ActiveCount(), 0u);
  f.Run(0.2f);  // settled and sliding
  // The tags go when the slide starts, not when it ends, so a world without GravityTag does not
  // mean that the move is over. Only the event and the unlocked input say that.
  EXPECT_EQ(f.Count<GravityTag>(), 0);
  EXPECT_EQ(f.Count<GravityFinishedEvent>(), 0);
  EXPECT_TRUE(f.input->IsInputLocked());

  f.Run(0.3f);
  EXPECT_EQ(f.Count<GravityFinishedEvent>(), 1);
  EXPECT_EQ(f.Count<CheckGravityTag>(), 0);
  EXPECT_FALSE(f.input->IsInputLocked());
  for (int y = 0; y < 3; ++y) {
    SCOPED_TRACE(y);
    // TileGos is indexed by cell, so each view has to move to its new slot together with its
    // entity. A stale slot would still hold a view, but one that belongs to another cell's tile.
    fw::scene::GameObject* view = f.board->TileGos[f.Index(0, y)];
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TileUtils::EntityOf(view), f.At(0, y));  // the views follow the board
    EXPECT_NEAR(view->transform.position.y, f.board->TilePositions[f.Index(0, y)].y, 1e-4);
    // Landing does not reset the animator: the state is still Falling once the move has closed.
    EXPECT_EQ(view->GetComponent<fw::scene::Animator>()->State(), AnimateGravitySystem::Falling);
  }
}

// Each board is a single column, written from the top row down, with one collectible in its first
// row.
struct LandingCase {
  const char* name;
  std::vector<std::string> rows;
  bool collected;
};

void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }

class CollectibleLanding : public ::testing::TestWithParam<LandingCase> {};

// Collection is judged where the tile comes to rest. K drops from row 0 to row 1 and has only the
// holes of rows 2 and 3 below it, so it is collected; D also drops to row 1 but rests on the O in
// row 2, so it stays.
TEST_P(CollectibleLanding, IsCollectedOnlyWithNothingButHolesBelow) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(GetParam().rows);
  f.Enable({f.gravity, f.fill, f.animate});
  ReleaseMove(f);
  // The time has to cover two rounds: the fall with its collection, then the settle and refill of
  // the cell that the collected tile leaves.
  f.Run(1.5f);
  EXPECT_EQ(f.Count<CollectibleCollectedEvent>(), GetParam().collected ? 1 : 0);
  int onBoard = 0;
  // Counted over the board's slots, so a collectible whose event fired but which was left in its
  // cell is caught as well.
  for (fw::ecs::Entity e : f.board->TileEntities) onBoard += f.world.Has<CollectibleData>(e);
  EXPECT_EQ(onBoard, GetParam().collected ? 0 : 1);
  EXPECT_EQ(f.Count<ApplyGravityData>() + f.Count<FillEmptySlotsData>(), 0);  // the column settled again
}

INSTANTIATE_TEST_SUITE_P(Boards, CollectibleLanding,
                         ::testing::Values(LandingCase{"OnTheBottomRow", Grid({"C", "."}), true},
                                           LandingCase{"AboveOnlyHoles", Grid({"K", ".", "#", "#"}), true},
                                           LandingCase{"OnAFruit", Grid({"D", ".", "O"}), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds counts instead of one outcome, and compares all four together, so each case also proves
// that the other reports did not fire and that the expected one fired only once.
struct Verdict {
  int won = 0, lost = 0, cantFind = 0, endGameSteps = 0;
  friend bool operator==(const Verdict&, const Verdict&) = default;
};

void PrintTo(const Verdict& v, std::ostream* os) {
  *os << "{won " << v.won << ", lost " << v.lost << ", cantFind " << v.cantFind << ", endGame " << v.endGameSteps
      << "}";
}

// The inputs of one judgement. An expected value of {} means that nothing is reported.
struct VerdictCase {
  const char* name;
  bool goalsMet;
  int movesLeft;
  int swapCount;
  bool endGameSequence;
  Verdict expected;
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class EndOfMoveVerdict : public ::testing::TestWithParam<VerdictCase> {};

// Calls the end of the move directly, without settling or stepping, so the verdict depends only on
// the four values set here and on what the call itself reports.
TEST_P(EndOfMoveVerdict, JudgesTheLevel) {
  const VerdictCase& c = GetParam();
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R O"}));
  f.recording.SetGoalMet(c.goalsMet);
  f.moves->Initialize(c.movesLeft);
  f.state.SwapCount = c.swapCount;
  f.state.IsPlayingEndGameSequence = c.endGameSequence;
  f.animate->OnGravityCompleted();
  Verdict got{f.recording.won, f.recording.lost, f.recording.cantFind, f.recording.endGameSteps};
  EXPECT_EQ(got, c.expected);
}

// Together the cases fix the order of the checks. The end-of-level sequence comes first and
// suppresses the win, a win beats having no moves, and a loss beats the restart question: 0 moves
// with 6 swaps is a loss, while 3 moves with 5 swaps asks.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndOfMoveVerdict,
    ::testing::Values(VerdictCase{"WinOnTheLastMoveIsAWin", true, 0, 0, false, {1, 0, 0, 0}},
                      VerdictCase{"NoMovesLeftLoses", false, 0, 0, false, {0, 1, 0, 0}},
                      VerdictCase{"MovesBelowZeroLose", false, -1, 0, false, {0, 1, 0, 0}},
                      VerdictCase{"MovesAndGoalsLeftJudgeNothing", false, 3, 0, false, {}},
                      VerdictCase{"FiveFailedReshufflesAskForARestart", false, 3, 5, false, {0, 0, 1, 0}},
                      VerdictCase{"TheLastMoveLosesBeforeTheRestartQuestion", false, 0, 6, false, {0, 1, 0, 0}},
                      VerdictCase{"TheEndOfLevelAwardOnlyAdvances", true, 0, 0, true, {0, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The loss is not remembered between calls: two ends of a move with 0 moves left give two reports.
TEST(EndOfMove, EveryCallWithNoMovesLeftReportsTheLoss) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R O"}));
  f.moves->Initialize(0);
  f.animate->OnGravityCompleted();
  f.animate->OnGravityCompleted();
  EXPECT_EQ(f.recording.lost, 2);
}

// Zero moves would be a loss if there were a screen to report it to. Only the judging depends on
// the screen; the event, the search request and the unlock do not.
TEST(EndOfMove, WithoutAScreenNothingIsJudgedButTheBoardCarriesOn) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R O"}));
  f.ctx.screen = nullptr;
  f.moves->Initialize(0);
  f.ctx.inputLock.Lock(InputLockReason::ChainReleased);
  f.animate->OnGravityCompleted();
  EXPECT_EQ(f.recording.lost, 0);
  EXPECT_EQ(f.Count<GravityFinishedEvent>(), 1);
  EXPECT_EQ(f.Count<CheckPossibleMoveTag>(), 1);
  EXPECT_FALSE(f.input->IsInputLocked());
}

TEST(EndOfMove, AQueuedBoosterFiresBeforeTheBoardCountsAsSettled) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R O"}));
  // Created and destroyed at once to get a handle to an entity that no longer exists, for the
  // stale queue entry used further down.
  fw::ecs::Entity booster = f.At(0, 0), gone = f.world.Create();
  f.world.Destroy(gone);
  f.world.Add(booster, BoosterData{BoosterType::Horizontal});
  f.world.Add(f.At(1, 0), BoosterData{BoosterType::Vertical});
  f.ctx.boosterWave.pending = {booster, f.At(1, 0)};

  // Takes just the front entry of the queue, marks it as due and asks for its resolution. The move
  // stays open, since the wave brings its own end of move later.
  f.animate->OnGravityCompleted();
  EXPECT_TRUE(f.world.Has<PendingBoosterData>(booster));
  EXPECT_EQ(f.Count<ResolveBoostersData>(), 1);
  EXPECT_EQ(f.Count<GravityFinishedEvent>(), 0);
  EXPECT_EQ(f.ctx.boosterWave.pending.size(), 1u);

  // While a booster waits to fire, its wave is resolved first.
  f.animate->OnGravityCompleted();
  // Nothing steps in this test, so the first request is still there and the second call adds one
  // to it. The queue is not touched while a booster is already due.
  EXPECT_EQ(f.Count<ResolveBoostersData>(), 2);
  EXPECT_EQ(f.ctx.boosterWave.pending.size(), 1u);

  // A queued tile that has gone meanwhile, or is no booster any more, is
  // dropped without firing, and the move ends in the same call: no further
  // end of move would come to end it.
  f.world.Remove<PendingBoosterData>(booster);
  f.world.Remove<BoosterData>(f.At(1, 0));
  // Both entries are unusable, each for its own reason: the first entity is dead, the second is
  // alive but has lost its BoosterData.
  f.ctx.boosterWave.pending = {gone, f.At(1, 0)};
  f.animate->OnGravityCompleted();
  EXPECT_EQ(f.Count<ResolveBoostersData>(), 2);
  EXPECT_TRUE(f.ctx.boosterWave.pending.empty());
  EXPECT_EQ(f.Count<GravityFinishedEvent>(), 1);
}

// The flag, a filled queue and a running wave together: the call must leave all of it alone.
// Taking the next booster now would start a second wave inside the first, and settling would
// unlock the input in the middle of the move.
TEST(EndOfMove, AnExplodingBoosterHoldsBackBothTheNextBoosterAndTheSettle) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R O"}));
  f.world.Add(f.At(0, 0), BoosterData{BoosterType::Horizontal});
  f.ctx.boosterWave.pending = {f.At(0, 0)};
  f.ctx.boosterWave.exploding = true;
  f.state.IsBoosting = true;  // its wave has not asked for gravity yet
  f.ctx.inputLock.Lock(InputLockReason::ChainReleased);
  f.animate->OnGravityCompleted();
  EXPECT_EQ(f.Count<ResolveBoostersData>() + f.Count<GravityFinishedEvent>(), 0);
  EXPECT_EQ(f.ctx.boosterWave.pending.size(), 1u);
  EXPECT_TRUE(f.input->IsInputLocked()) << "the move is not over";
  EXPECT_EQ(f.Count<CheckPossibleMoveTag>(), 0);
}

TEST(EndOfMove, AnExplodingFlagWithNothingLeftToFireEndsTheMove) {
  // A knife strike that met no booster leaves the flag with nothing behind
  // it; kept, no end of move would ever settle the board again.
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R O"}));
  // Unlike the test before, the queue is empty and IsBoosting is false, so no wave is left that
  // could clear the flag later.
  f.ctx.boosterWave.exploding = true;
  f.ctx.inputLock.Lock(InputLockReason::ChainReleased);
  f.animate->OnGravityCompleted();
  EXPECT_FALSE(f.ctx.boosterWave.exploding);
  EXPECT_EQ(f.Count<GravityFinishedEvent>(), 1);
  EXPECT_FALSE(f.input->IsInputLocked());
}

TEST(EndOfMove, AWaveStillToComeIsJudgedAfterItsSettle) {
  // The last move spent with a booster due: its wave may meet the last goal,
  // so no loss is called before it has settled.
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R O"}));
  f.moves->Initialize(0);
  f.world.Add(f.At(0, 0), BoosterData{BoosterType::Horizontal});
  f.world.Add(f.At(0, 0), PendingBoosterData{});
  f.ctx.inputLock.Lock(InputLockReason::ChainReleased);
  f.animate->OnGravityCompleted();
  EXPECT_EQ(f.Count<ResolveBoostersData>(), 1);
  EXPECT_EQ(f.recording.lost, 0);
  EXPECT_TRUE(f.input->IsInputLocked());
  EXPECT_EQ(f.Count<CheckPossibleMoveTag>(), 0) << "no search, no reshuffle under a wave";

  // Destroying the entity takes its PendingBoosterData along, so the next call finds nothing due
  // and reaches the judgement it had put off.
  f.world.Destroy(f.At(0, 0));  // the wave went off and settled
  f.animate->OnGravityCompleted();
  EXPECT_EQ(f.recording.lost, 1);
}

// The two results are kept apart because they differ: some flags stop the search for a possible
// move and still give the input back.
struct FlagCase {
  const char* name;
  bool GameState::*flag;
  bool requestsCheck;
  bool unlocks;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class PossibleMoveRequest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(PossibleMoveRequest, IsHeldBackByAnyBusyFlag) {
  const FlagCase& c = GetParam();
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R O"}));
  f.ctx.inputLock.Lock(InputLockReason::ChainReleased);
  // A null member pointer tests false, which is how the NoneSet case leaves every flag as it is.
  if (c.flag) f.state.*c.flag = true;
  f.animate->OnGravityCompleted();
  EXPECT_EQ(f.Count<CheckPossibleMoveTag>(), c.requestsCheck ? 1 : 0);
  EXPECT_EQ(!f.input->IsInputLocked(), c.unlocks);
}

// Each flag holds back the search. Boosting, PlayerWon and KnifeCutting also keep the input
// locked, whereas CheckPossible, EndGameSequence and Swapping let it go.
INSTANTIATE_TEST_SUITE_P(Flags, PossibleMoveRequest,
                         ::testing::Values(FlagCase{"NoneSet", nullptr, true, true},
                                           FlagCase{"CheckPossible", &GameState::IsCheckPossible, false, true},
                                           FlagCase{"EndGameSequence", &GameState::IsPlayingEndGameSequence, false,
                                                    true},
                                           FlagCase{"Boosting", &GameState::IsBoosting, false, false},
                                           FlagCase{"PlayerWon", &GameState::IsPlayerWon, false, false},
                                           FlagCase{"Swapping", &GameState::IsSwapping, false, true},
                                           FlagCase{"KnifeCutting", &GameState::IsKnifeCutting, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Slots without TileData are skipped; for the rest the comparison adds 0 or 1.
int JellyCount(BoardFixture& f) {
  int n = 0;
  for (fw::ecs::Entity e : f.board->TileEntities)
    if (const TileData* t = f.world.TryGet<TileData>(e)) n += t->VinesType == VinesCageType::Jelly;
  return n;
}

// NumMoveSpawnJelly keeps the moves left at the last spread, and a call with the same number does
// not spread again. So 10 gives a second jelly, 10 again gives none, 9 gives a third, and 8 would
// give a fourth but for the win.
TEST(EndOfMove, JellySpreadsOncePerMoveAndNotAfterAWin) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"jR O Y", "O   Y R", "Y   R O"}));
  ASSERT_EQ(JellyCount(f), 1);
  f.moves->Initialize(10);
  f.animate->OnGravityCompleted();
  EXPECT_EQ(JellyCount(f), 2);
  EXPECT_EQ(f.state.NumMoveSpawnJelly, 10);

  f.animate->OnGravityCompleted();  // a booster wave of the same move
  EXPECT_EQ(JellyCount(f), 2);

  f.moves->Initialize(9);
  f.animate->OnGravityCompleted();
  EXPECT_EQ(JellyCount(f), 3);

  f.moves->Initialize(8);
  f.state.IsPlayerWon = true;
  f.animate->OnGravityCompleted();
  EXPECT_EQ(JellyCount(f), 3);
}

TEST(AnimateGravity, ALateEndOfMoveAfterTheLevelHasGoneDoesNothing) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R", "."}));
  f.Enable({f.gravity, f.fill, f.animate});
  ReleaseMove(f);
  f.Run(0.1f);  // falling, the end of the move is pending
  // The pending callback looks the context up when it fires and finds null, so it neither raises
  // the event nor unlocks the input. The fixture's own context still exists, which is why the lock
  // can be read afterwards.
  SetCtx(nullptr);
  f.Run(1.0f);
  EXPECT_EQ(f.Count<GravityFinishedEvent>(), 0);
  EXPECT_TRUE(f.input->IsInputLocked());
}

// A whole move through the real session: chain, settle, refill, end of move,
// then the possible-move search on the settled board.
TEST(SettleFlow, AChainInAColumnSettlesRefillsAndEndsTheMove) {
  FixtureOptions opt;
  // A goal of 50 is out of reach for a chain of three, so the outcome is still Running at the end.
  opt.goals = {LevelGoalData{GoalType::CollectTiles, ColorTileType::Color1, {}, {}, {}, {}, 50}};
  auto f = BoardFixture::FromRows({"G B Y", "R B Y", "R Y B", "R Y B"}, opt);
  f->Seconds(3);  // past the level's first possible-move check
  const int moves = f->session->MovesLeft();
  // Cleared after the level has started, so the log check at the end sees only what the move
  // itself wrote.
  fw::log::ClearTail();
  // Takes the three R of column 0 in rows 1 to 3. The G above them drops from row 0 to row 3, and
  // three new tiles fill the rows over it.
  f->Drag({{0, 1}, {0, 2}, {0, 3}});
  f->Seconds(0.5);

  EXPECT_EQ(f->Token(0, 3), "G");
  for (int y = 0; y < 3; ++y) EXPECT_NE(f->Token(0, y), ".") << y;
  EXPECT_EQ(f->session->MovesLeft(), moves - 1);
  EXPECT_EQ(f->screen.outcome, Outcome::Running);
  fw::ecs::World& w = f->session->World();
  // Here the systems of the session use up the requests and events, so the sum must be zero; a
  // leftover of any one kind would show that the flow stopped halfway.
  EXPECT_EQ(w.CountWith<GravityTag>() + w.CountWith<CheckGravityTag>() + w.CountWith<CheckPossibleMoveTag>() +
                w.CountWith<GravityFinishedEvent>() + w.CountWith<MatchEndEvent>() + w.CountWith<SwapTileEvent>(),
            0u);
  // Columns 1 and 2 lose no tile, so the Y at (2, 0), (2, 1), (1, 2) and (1, 3) still form a chain
  // whatever the refill brings.
  EXPECT_GE(f->session->State().SuggestIndexes.size(), 3u);  // the Y diagonal is still there
  EXPECT_FALSE(f->session->Input()->IsInputLocked());
  // Errors that contain "CLIP NULL" are tolerated; any other error logged during the move fails
  // the test.
  for (const auto& line : fw::log::Tail())
    EXPECT_FALSE(line.level == fw::log::Level::Error && line.text.find("CLIP NULL") == std::string::npos) << line.text;
}

}  // namespace
}  // namespace game::test
