// Fast-forward changes only the clock: the same level, seed and drags give
// the same boards, score and outcome as fixed 1/60 s frames, in far fewer
// frames.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/board/BoardFixture.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TileUtils.h"
#include "game/level/BoardSnapshot.h"
#include "game/level/BotPolicyGreedy.h"
#include "game/level/BotPolicyRunner.h"
#include "game/level/FastForward.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"

namespace game {
namespace {

using test::Unwinnable;

struct Played {
  std::vector<BoardSnapshot> boards;  // after every move
  std::vector<Chain> chains;
  Outcome outcome = Outcome::Running;
  int score = 0;
  int64_t frames = 0;
  double seconds = 0;  // game time
};

// Plays up to `moves` greedy moves; `replay` fixes the chains when given.
Played Play(int level, uint64_t seed, bool fastForward, int moves, const std::vector<Chain>* replay = nullptr) {
  Played p;
  auto prefs = fw::KvStore::OpenInMemory();
  fw::SetThreadPrefs(prefs.get());
  fw::Clock().Reset();
  fw::Random().Seed(seed);
  {
    HeadlessGameScreen screen;
    SessionOptions so;
    so.screen = &screen;
    so.driveInvoker = false;
    GameSession s(so);
    screen.Attach(&s);
    s.SetFastForward(fastForward);
    EXPECT_TRUE(s.Start(level));
    EXPECT_TRUE(BotPolicyRunner::StepUntilQuiet(s, screen, 60 * 60));
    BotPolicyGreedy greedy;
    for (int m = 0; m < moves && screen.outcome == Outcome::Running; ++m) {
      Chain c = replay ? (m < static_cast<int>(replay->size()) ? (*replay)[static_cast<size_t>(m)] : Chain{})
                       : greedy.Choose(s);
      if (c.empty()) break;
      BotPolicyRunner::Draw(s, c);
      EXPECT_TRUE(BotPolicyRunner::StepUntilQuiet(s, screen, 60 * 120)) << "level " << level << " move " << m + 1;
      p.chains.push_back(c);
      p.boards.push_back(BoardSnapshot::Take(s));
    }
    p.outcome = screen.outcome;
    p.score = s.Score();
    p.frames = s.FrameCount();
    p.seconds = fw::Clock().Time();
  }
  fw::SetThreadPrefs(nullptr);
  return p;
}

class FastForwardSameGame : public ::testing::TestWithParam<int> {};

TEST_P(FastForwardSameGame, GivesTheSameBoardsScoreAndOutcomeAsRealTime) {
  const int level = GetParam();
  Played real = Play(level, 7, false, 40);
  Played fast = Play(level, 7, true, 40, &real.chains);
  ASSERT_EQ(real.boards.size(), fast.boards.size());
  for (size_t m = 0; m < real.boards.size(); ++m)
    ASSERT_EQ(real.boards[m], fast.boards[m]) << "level " << level << " after move " << m + 1 << "\n"
                                              << real.boards[m].Diff(fast.boards[m]);
  EXPECT_EQ(real.score, fast.score);
  EXPECT_EQ(real.outcome, fast.outcome);
  EXPECT_NE(real.outcome, Outcome::Running) << "the comparison should cover a whole level";
  // Game time is about the same; the frames are far fewer.
  EXPECT_LT(fast.frames * 3, real.frames);
  EXPECT_NEAR(fast.seconds, real.seconds, 0.05 * real.seconds + 1.0);
}

// Level 7 brings long chains and knife strikes on four colours, 21 ice, 77
// cakes to bring down, 126 wood, 291 cages.
INSTANTIATE_TEST_SUITE_P(Levels, FastForwardSameGame, ::testing::Values(7, 21, 77, 126, 291));
// Where a knife strike or a booster wave's gravity met the frame in which a
// wave's hit or a fall came due: jumping to the exact due time left that
// frame's time out of the wave's count, and the strike cut other cells.
INSTANTIATE_TEST_SUITE_P(TimerRaces, FastForwardSameGame, ::testing::Values(3, 10, 23, 81, 130, 131, 294));

TEST(FastForward, StepsNormalFramesWhileSystemsHaveWorkAndJumpsOtherwise) {
  test::FixtureOptions opt = Unwinnable();
  opt.settleOnStart = false;
  auto f = test::BoardFixture::FromRows({"R R R G", "G B O G", "B O G B"}, opt);
  GameSession& s = *f->session;
  // Once the first possible-move check has run, the board is at rest and
  // the next timer is the hint's.
  EXPECT_FALSE(FastForward::Quiet(s)) << "the first check is 2.5 s away";
  ASSERT_TRUE(BotPolicyRunner::StepUntilQuiet(s, f->screen, 600));
  EXPECT_FALSE(FastForward::WorkPending(s));
  const double due = FastForward::NextDueIn(s);
  ASSERT_TRUE(std::isfinite(due));
  // Whole frames up to the one the timer comes due in, which is a normal
  // frame as in real time.
  const double step = GameSession::FixedStep, jump = FastForward::NextStep(s);
  EXPECT_NEAR(jump, std::round(jump / step) * step, 1e-9) << "a jump of whole frames";
  EXPECT_LT(jump, due);
  EXPECT_GE(jump + step, due - 1e-6);

  // A press waiting in the pointer queue is work for the next frame.
  s.PushPointer(PointerKind::Down, s.CellCenterScreen(0, 0));
  EXPECT_TRUE(FastForward::WorkPending(s));
  EXPECT_FALSE(FastForward::Quiet(s));
  EXPECT_FLOAT_EQ(static_cast<float>(FastForward::NextStep(s)), GameSession::FixedStep);
  s.PushPointer(PointerKind::Move, s.CellCenterScreen(1, 0));
  s.PushPointer(PointerKind::Move, s.CellCenterScreen(2, 0));
  s.PushPointer(PointerKind::Up, s.CellCenterScreen(2, 0));
  s.SetFastForward(true);
  const int64_t before = s.FrameCount();
  const int movesBefore = s.MovesLeft();
  ASSERT_TRUE(BotPolicyRunner::StepUntilQuiet(s, f->screen, 600));
  EXPECT_EQ(s.MovesLeft(), movesBefore - 1);
  // Four pointer frames, a few settle frames, and jumps over the 0.3 s fall
  // and the 0.35 s end of the move instead of about forty frames.
  EXPECT_LT(s.FrameCount() - before, 20);
}

TEST(FastForward, WaitsOutTheBoosterWaveLikeRealTime) {
  // A chain through a horizontal booster: the booster's wave counts 0.5 s
  // of frame time before it asks for gravity. Fast-forward jumps there
  // instead of stepping, and the wave plays out the same.
  auto play = [](bool fast, int64_t& frames) {
    auto f = test::BoardFixture::FromRows({"G O Y B", "R R R B", "O Y G O"}, Unwinnable());
    GameSession& s = *f->session;
    TileUtils::AddBoosterToTile(s.Board()->TileGos[static_cast<size_t>(f->Index(1, 1))], BoosterType::Horizontal,
                                s.World());
    s.SetFastForward(fast);
    const int64_t before = s.FrameCount();
    f->Drag({{0, 1}, {1, 1}, {2, 1}}, false);
    EXPECT_TRUE(BotPolicyRunner::StepUntilQuiet(s, f->screen, 3000));
    frames = s.FrameCount() - before;
    return std::make_pair(s.Score(), BoardSnapshot::Take(s));
  };
  int64_t realFrames = 0, fastFrames = 0;
  auto [realScore, realBoard] = play(false, realFrames);
  auto [fastScore, fastBoard] = play(true, fastFrames);
  // Two plain reds at the release; the booster goes off once the board has
  // settled, so its row holds four tiles by then.
  EXPECT_EQ(realScore, 60);
  EXPECT_EQ(fastScore, realScore);
  EXPECT_EQ(fastBoard, realBoard) << realBoard.Diff(fastBoard);
  EXPECT_LT(fastFrames * 3, realFrames);
}

}  // namespace
}  // namespace game
