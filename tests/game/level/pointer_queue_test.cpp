// A window's pointer reaches the board through the session's one queue,
// paced like a finger; exact events (scripts, bots) pass as they are.
#include "game/level/PointerQueue.h"

#include <gtest/gtest.h>

#include "game/board/BoardFixture.h"
#include "game/board/ChainInputSystem.h"

namespace game::test {
namespace {

// Steps once and reports where the board's pointer is and whether it is held.
struct Seen {
  fw::Vec2 pos;
  bool down;
  bool operator==(const Seen& o) const { return pos == o.pos && down == o.down; }
};

class PointerQueueTest : public ::testing::Test {
 protected:
  void SetUp() override { f->session->SetPointerStep(10); }
  void Live(PointerKind kind, fw::Vec2 pos) {
    fw::input::PointerInput input;
    input.Inject(kind == PointerKind::Down ? fw::input::PointerEvent::Down
                 : kind == PointerKind::Up ? fw::input::PointerEvent::Up
                                           : fw::input::PointerEvent::Move,
                 pos);
    input.BeginFrame();
    f->session->TakeWindowPointer(input);
  }
  Seen StepAndRead() {
    f->session->Step();
    return {f->session->Context().pointer.screenPos, f->session->Context().pointer.down};
  }
  std::unique_ptr<BoardFixture> f = BoardFixture::FromRows({"R G B", "G B R", "B R G"});
};

TEST_F(PointerQueueTest, OneEventPerStepWithWaitingMovesCollapsedToTheNewest) {
  Live(PointerKind::Down, {100, 100});
  Live(PointerKind::Move, {101, 100});
  Live(PointerKind::Move, {103, 100});
  Live(PointerKind::Move, {105, 100});
  Live(PointerKind::Up, {105, 100});
  EXPECT_EQ(StepAndRead(), (Seen{{100, 100}, true}));
  EXPECT_TRUE(f->session->PointerPending());
  EXPECT_EQ(StepAndRead(), (Seen{{105, 100}, true}));
  EXPECT_EQ(StepAndRead(), (Seen{{105, 100}, false}));
  EXPECT_FALSE(f->session->PointerPending());
}

TEST_F(PointerQueueTest, AFastDragIsWalkedInSteps) {
  Live(PointerKind::Down, {0, 0});
  Live(PointerKind::Move, {30, 40});  // 50 pixels away, steps of 10
  Live(PointerKind::Up, {30, 40});
  std::vector<Seen> seen;
  for (int i = 0; i < 8; ++i) seen.push_back(StepAndRead());
  const std::vector<Seen> want = {{{0, 0}, true},   {{6, 8}, true},   {{12, 16}, true},  {{18, 24}, true},
                                  {{24, 32}, true}, {{30, 40}, true}, {{30, 40}, false}, {{30, 40}, false}};
  ASSERT_EQ(seen.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(seen[i].pos.x, want[i].pos.x, 1e-3) << i;
    EXPECT_NEAR(seen[i].pos.y, want[i].pos.y, 1e-3) << i;
    EXPECT_EQ(seen[i].down, want[i].down) << i;
  }
}

TEST_F(PointerQueueTest, HoverAndStrayReleasesNeverReachTheBoard) {
  Live(PointerKind::Move, {50, 50});
  Live(PointerKind::Up, {60, 60});  // its press was taken by a button
  f->session->Step();
  EXPECT_FALSE(f->session->Context().pointer.releasedThisFrame);
  EXPECT_FALSE(f->session->PointerPending());
  f->session->Step();
  EXPECT_FALSE(f->session->Context().pointer.releasedThisFrame);
  EXPECT_FALSE(f->session->PointerPending());

  fw::input::PointerInput input;
  input.Inject(fw::input::PointerEvent::Down, {7, 7});
  input.BeginFrame();
  input.Events()[0].consumed = true;  // an interface widget's
  f->session->TakeWindowPointer(input);
  EXPECT_FALSE(f->session->PointerPending());
}

// Scripts and bots push exact events: every move is its own frame, none is
// collapsed or walked, whatever the window's step.
TEST_F(PointerQueueTest, ExactEventsPassOneAFrameAsPushed) {
  f->session->PushPointer(PointerKind::Down, {0, 0});
  f->session->PushPointer(PointerKind::Move, {30, 40});
  f->session->PushPointer(PointerKind::Move, {31, 40});
  f->session->PushPointer(PointerKind::Up, {31, 40});
  EXPECT_EQ(StepAndRead(), (Seen{{0, 0}, true}));
  EXPECT_EQ(StepAndRead(), (Seen{{30, 40}, true}));
  EXPECT_EQ(StepAndRead(), (Seen{{31, 40}, true}));
  EXPECT_EQ(StepAndRead(), (Seen{{31, 40}, false}));
  EXPECT_FALSE(f->session->PointerPending());
}

}  // namespace
}  // namespace game::test
