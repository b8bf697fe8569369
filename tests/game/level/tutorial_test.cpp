// The tutorial of the first levels on the shipped level 1 and its path
// file: when the hand shows, what the board takes while it shows, and bad
// path files.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/board/ChainFinder.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/MoveHintSystem.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/level/TutorialSystem.h"

namespace game::test {
namespace {

// Plays level 1 on a headless screen with settings held in memory. The settings are installed for
// the thread before the session is built and stay until it is gone.
struct TutorialLevel {
  explicit TutorialLevel(bool tutorials = true) {
    fw::SetThreadPrefs(prefs.get());
    SessionOptions so;
    so.screen = &screen;
    so.tutorials = tutorials;
    session = std::make_unique<GameSession>(so);
    screen.Attach(session.get());
    // ASSERT macros return from the function, which a constructor cannot do, so a failed start is
    // recorded and the body goes on.
    EXPECT_TRUE(session->Start(1));
    session->StepFrames(2);
  }
  // The session goes while its screen and settings store still exist. Clearing the thread's
  // settings then keeps the next test from reaching a store that this object has freed.
  ~TutorialLevel() {
    session.reset();
    fw::SetThreadPrefs(nullptr);
  }
  TutorialSystem& Tutorial() { return *session->Systems().Get<TutorialSystem>(); }
  // Counts 60 frames to the second and drops any fraction of a frame: 2.6 seconds is 156 frames.
  void Seconds(double s) { session->StepFrames(static_cast<int>(s * 60)); }
  // A chain on the board other than the tutorial's.
  std::vector<int> OtherChain() {
    // Returns the first chain of three or more cells that the tutorial refuses. The result is
    // empty when there is none, so a caller checks it before dragging.
    LevelCreationSystem* b = session->Board();
    for (auto& c : ChainFinder::Find(session->World(), b->TileEntities, b->Width, b->Height))
      if (c.size() >= 3 && !Tutorial().Accepts(c)) return c;
    return {};
  }
  std::unique_ptr<fw::KvStore> prefs = fw::KvStore::OpenInMemory();
  HeadlessGameScreen screen;
  std::unique_ptr<GameSession> session;
};

TEST(Tutorial, HandShowsAfterTheDelayAndOnlyItsChainIsPlayed) {
  TutorialLevel t;
  EXPECT_TRUE(t.session->State().IsTutorial);
  EXPECT_FALSE(t.Tutorial().Showing());
  t.Seconds(2.6);
  ASSERT_TRUE(t.Tutorial().Showing());
  // The trace from cell to cell, then the rest on the last one.
  EXPECT_FLOAT_EQ(t.Tutorial().LoopSeconds(), 0.5f * (t.Tutorial().Cells().size() - 1) + TutorialSystem::RestSeconds);
  // The move count shows whether a drag was played: it must stay the same after the wrong chain
  // and fall by one after the tutorial's.
  const int moves = t.session->MovesLeft();

  std::vector<int> other = t.OtherChain();
  ASSERT_FALSE(other.empty());
  t.session->PushDrag(other);
  t.Seconds(1.5);
  EXPECT_EQ(t.session->MovesLeft(), moves) << "a chain other than the tutorial's was played";
  EXPECT_TRUE(t.Tutorial().Showing());
  EXPECT_TRUE(t.session->System<MoveHintSystem>()->isSuggestShowing) << "the chain is lit again";

  t.session->PushDrag(t.Tutorial().Cells());
  EXPECT_TRUE(t.session->RunUntilSettled());
  EXPECT_EQ(t.session->MovesLeft(), moves - 1);
  EXPECT_FALSE(t.Tutorial().Showing());
  EXPECT_FALSE(t.session->State().IsTutorial);
}

TEST(Tutorial, APressBeforeTheHandShowsEndsItUnseen) {
  TutorialLevel t;
  t.Seconds(1);
  const fw::Vec2 p = t.session->CellCenterScreen(0, 0);
  t.session->PushPointer(PointerKind::Down, p);
  t.session->PushPointer(PointerKind::Up, p);
  // With the second before the press this makes 4 seconds, past the 2.6 at which the test above
  // finds the hand showing, so its absence is not just a matter of being early.
  t.Seconds(3);
  EXPECT_FALSE(t.session->State().IsTutorial);
  EXPECT_FALSE(t.Tutorial().Showing());
}

TEST(Tutorial, SessionsWithoutTutorialsNeverArmOne) {
  TutorialLevel t(false);
  t.Seconds(3);
  EXPECT_FALSE(t.session->State().IsTutorial);
  EXPECT_FALSE(t.Tutorial().Showing());
}

TEST(Tutorial, TheShippedPathFitsItsLevel) {
  TutorialData d;
  std::string error;
  ASSERT_TRUE(TutorialSystem::Load(1, d, error)) << error;
  EXPECT_TRUE(TutorialSystem::FitsLevel(1, d, error)) << error;
  // A false result alone does not separate a level without a tutorial from a damaged file; the
  // caller has to look at the error text too.
  EXPECT_FALSE(TutorialSystem::Load(9999, d, error));
  EXPECT_TRUE(error.empty()) << "no file is no tutorial, not a fault";
}

TEST(Tutorial, DamagedPathFilesAreRefusedNamingTheFileAndField) {
  struct Case {
    const char* text;
    const char* why;
  };
  // Each text has one thing wrong and is paired with a piece of the expected error. The last two
  // lists hold 2 and 6 cells, one short of the lower limit and one past the upper.
  const Case cases[] = {
      {"not json", "not a JSON object"},
      {"{}", "\"IdxList\" is missing"},
      {"{\"IdxList\": 3}", "\"IdxList\" is missing or not a list"},
      {"{\"IdxList\": [1, \"a\", 3]}", "not a cell index"},
      {"{\"IdxList\": [1, -2, 3]}", "not a cell index"},
      {"{\"IdxList\": [1, 2]}", "3 to 5 cells"},
      {"{\"IdxList\": [1, 2, 3, 4, 5, 6]}", "3 to 5 cells"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Fresh for each case, so that an error left by one cannot satisfy the checks of the next.
    TutorialData d;
    std::string error;
    EXPECT_FALSE(TutorialSystem::Parse(c.text, "tutorials/7.json", d, error));
    EXPECT_NE(error.find("tutorials/7.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  TutorialData d;
  std::string error;
  // Three cells is the shortest list taken, and a field the parser does not know is ignored. Parse
  // is given no level, so whether the cells suit a board is left to FitsLevel.
  EXPECT_TRUE(TutorialSystem::Parse("{\"IdxList\": [14, 15, 21], \"note\": 1}", "t", d, error)) << error;
  EXPECT_EQ(d.IdxList, (std::vector<int>{14, 15, 21}));
}

}  // namespace
}  // namespace game::test
