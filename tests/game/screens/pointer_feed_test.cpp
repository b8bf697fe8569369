/*
 * Follows pointer events from PointerFeed's queue into a real board session. Push or Take queues
 * events, Feed hands over at most one, and the session's Step makes it the pointer state that the
 * tests read back. Feed therefore has to run before each Step for the queue to advance.
 */
#include "game/screens/PointerFeed.h"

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

class PointerFeedTest : public ::testing::Test {
 protected:
  // The 10 is the longest distance, in pixels, that the pointer may move in one step.
  Seen StepAndRead() {
    feed.Feed(*f->session, 10);
    f->session->Step();
    return {f->session->Context().pointer.screenPos, f->session->Context().pointer.down};
  }
  std::unique_ptr<BoardFixture> f = BoardFixture::FromRows({"R G B", "G B R", "B R G"});
  PointerFeed feed;
};

TEST_F(PointerFeedTest, OneEventPerStepWithWaitingMovesCollapsedToTheNewest) {
  feed.Push(PointerKind::Down, {100, 100});
  feed.Push(PointerKind::Move, {101, 100});
  feed.Push(PointerKind::Move, {103, 100});
  feed.Push(PointerKind::Move, {105, 100});
  feed.Push(PointerKind::Up, {105, 100});
  feed.Feed(*f->session, 10);
  feed.Feed(*f->session, 10);  // the session has not read the first yet
  // Five events less the one handed over leaves four: the second Feed took nothing, and the moves
  // are still queued separately.
  EXPECT_EQ(feed.Waiting(), 4u);
  f->session->Step();
  EXPECT_EQ((Seen{f->session->Context().pointer.screenPos, f->session->Context().pointer.down}),
            (Seen{{100, 100}, true}));
  // The moves to 101 and 103 are skipped. The jump from 100 to 105 is under 10, so it needs one
  // step; the release still gets its own.
  EXPECT_EQ(StepAndRead(), (Seen{{105, 100}, true}));
  EXPECT_EQ(StepAndRead(), (Seen{{105, 100}, false}));
  EXPECT_EQ(feed.Waiting(), 0u);
}

TEST_F(PointerFeedTest, AFastDragIsWalkedInSteps) {
  feed.Push(PointerKind::Down, {0, 0});
  // The 50 pixels split into five moves of (6, 8), each 10 long.
  feed.Push(PointerKind::Move, {30, 40});  // 50 pixels away, steps of 10
  feed.Push(PointerKind::Up, {30, 40});
  std::vector<Seen> seen;
  // One press, five moves and one release take seven steps; the eighth runs on an empty queue and
  // must keep the last position.
  for (int i = 0; i < 8; ++i) seen.push_back(StepAndRead());
  const std::vector<Seen> want = {{{0, 0}, true},   {{6, 8}, true},   {{12, 16}, true},  {{18, 24}, true},
                                  {{24, 32}, true}, {{30, 40}, true}, {{30, 40}, false}, {{30, 40}, false}};
  ASSERT_EQ(seen.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    // The points between are computed, so they are compared with a tolerance.
    EXPECT_NEAR(seen[i].pos.x, want[i].pos.x, 1e-3) << i;
    EXPECT_NEAR(seen[i].pos.y, want[i].pos.y, 1e-3) << i;
    EXPECT_EQ(seen[i].down, want[i].down) << i;
  }
}

TEST_F(PointerFeedTest, HoverAndStrayReleasesNeverReachTheBoard) {
  feed.Push(PointerKind::Move, {50, 50});
  feed.Push(PointerKind::Up, {60, 60});  // its press was taken by a button
  feed.Feed(*f->session, 10);
  EXPECT_FALSE(f->session->PointerPending());
  feed.Feed(*f->session, 10);
  EXPECT_FALSE(f->session->PointerPending());
  // Events without a press are dropped, not kept for a later one.
  EXPECT_EQ(feed.Waiting(), 0u);

  fw::input::PointerInput input;
  input.Inject(fw::input::PointerEvent::Down, {7, 7});
  input.BeginFrame();
  // Marked after BeginFrame, once the injected event is in the frame's list, and before Take reads
  // it.
  input.Events()[0].consumed = true;  // an interface widget's
  feed.Take(input);
  EXPECT_EQ(feed.Waiting(), 0u);
}

}  // namespace
}  // namespace game::test
