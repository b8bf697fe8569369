/*
 * Drives JoinGameHelper against an in-memory preference store and checks which level it picks, how
 * a won level moves the stored progress, where the five-move bonus lands and how maps are
 * remembered. The chosen level and the armed bonus live in the helper object, while the progress,
 * the last selected level and the unlocked map live in the store, so a test can set either side by
 * itself. The fixture swaps in an empty global store around each test, and loops that reuse one
 * helper reset it or overwrite its level, so a row does not inherit the level of the one before.
 */
#include "game/meta/JoinGameHelper.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/log.h"
#include "engine/store/prefs.h"
#include "game/model/PrefKeys.h"

namespace game {
namespace {

class JoinGameHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The helper reaches its preferences through a process-wide store, so keys left by an earlier
    // test would break the HasKey and first-run checks unless an empty store is installed here.
    fw::SetPrefs(fw::KvStore::OpenInMemory());
    fw::log::ClearTail();
  }
  void TearDown() override { fw::SetPrefs(fw::KvStore::OpenInMemory()); }
  fw::KvStore& prefs() { return fw::Prefs(); }
  JoinGameHelper h;  // a fresh game's
};

TEST_F(JoinGameHelperTest, FreshInstall) {
  EXPECT_EQ(h.GetCurrentLevel(), 0);
  EXPECT_EQ(h.GetNextLevel(), 1);
  EXPECT_EQ(h.GetLevel(), 1);
  // Asked a second time because GetLevel has just made level 1 the chosen one, and GetNextLevel
  // works differently once a level is chosen. Both ways must give 1 on an empty store.
  EXPECT_EQ(h.GetNextLevel(), 1);
  EXPECT_EQ(h.GetLastLevel(), 0);
  EXPECT_FALSE(h.IsUnlockNextLevel());
  EXPECT_FALSE(prefs().HasKey(NextLevelKey));  // reading never writes
}

TEST_F(JoinGameHelperTest, StartLevelRaisesToOne) {
  // Values below 1 become 1, but there is no upper limit: 601 stays 601 here, although GetLevel
  // caps a stored 601 at 600.
  const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {1, 1}, {42, 42}, {601, 601}};
  for (auto [lv, expected] : cases) {
    h.StartLevel(lv);
    EXPECT_EQ(h.level, expected) << lv;
  }
  EXPECT_FALSE(prefs().HasKey(NextLevelKey));
  EXPECT_FALSE(prefs().HasKey(LastSelectedLevelKey));
}

TEST_F(JoinGameHelperTest, GetLevelTakesTheStoredProgressOnlyWhenNoneChosen) {
  struct Case {
    int stored;
    int expected;
    bool logsError;
  };
  // Stored progress is brought into 1..600. Going one past the end (601) is capped silently, while
  // -5 and 9999 are clamped to 1 and 600 and also logged as errors.
  const Case cases[] = {
      {37, 37, false}, {600, 600, false}, {601, 600, false},  // every level won: replay the last, there is no 601
      {-5, 1, true},   {9999, 600, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // GetLevel reads the store only while no level is chosen. Without a new helper the second row
    // would still answer 37 from the first.
    h = {};
    fw::log::ClearTail();
    prefs().SetInt(NextLevelKey, c.stored);
    EXPECT_EQ(h.GetLevel(), c.expected);
    EXPECT_EQ(fw::log::TailContains("\"next_level\" is " + std::to_string(c.stored), fw::log::Level::Error),
              c.logsError);
    prefs().SetInt(NextLevelKey, 3);  // a chosen level is kept
    // The first call kept its answer as the chosen level, so the progress of 3 written in between
    // is ignored.
    EXPECT_EQ(h.GetLevel(), c.expected);
  }
  h.StartLevel(8);
  EXPECT_EQ(h.GetLevel(), 8);
}

TEST_F(JoinGameHelperTest, NextLevel) {
  struct Case {
    int level;
    std::optional<int> storedNext;  // empty: key absent
    int expectLevel;
    int expectNext;
    int expectUnlocked;
    bool expectMax;
  };
  // The level goes up by one but does not pass 600, and the progress is raised only when the new
  // level is above it. Replaying 5 with progress 9 gives level 6, progress 9 and flag 0; winning 9
  // with progress 9 gives 10, 10 and flag 1. A level already at 601 stays there and can still lift
  // the progress from 600 to 601. IsMaxLevel is true at 601, not at 600.
  const Case cases[] = {
      {5, 9, 6, 9, 0, false},         {9, 9, 10, 10, 1, false},          {600, 600, 600, 600, 0, false},
      {599, 600, 600, 600, 0, false}, {599, 599, 600, 600, 1, false},    {601, 601, 601, 601, 0, true},
      {601, 600, 601, 601, 1, true},  {0, std::nullopt, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " stored " << c.storedNext.value_or(-1));
    // The last row needs the progress key to be absent; otherwise it would find the 601 left by
    // the row before.
    prefs().DeleteAll();
    if (c.storedNext) prefs().SetInt(NextLevelKey, *c.storedNext);
    prefs().SetInt(UnlockedNextLevelKey, 7);  // always rewritten
    h.level = c.level;
    h.NextLevel();
    EXPECT_EQ(h.level, c.expectLevel);
    EXPECT_EQ(prefs().GetInt(NextLevelKey), c.expectNext);
    EXPECT_EQ(prefs().GetInt(UnlockedNextLevelKey), c.expectUnlocked);
    EXPECT_EQ(h.IsUnlockNextLevel(), c.expectUnlocked == 1);
    EXPECT_EQ(h.IsMaxLevel(), c.expectMax);
  }
}

TEST_F(JoinGameHelperTest, GetNextLevel) {
  struct Case {
    int level;
    int lastSelected;
    int next;
    int expected;
  };
  // With a level chosen, the answer is the smaller of last selected + 1 and the progress, and at
  // least 1: 4 and 9 give min(5, 9) = 5, 12 and 9 give min(13, 9) = 9, and -4 gives -3, raised to
  // 1.
  const Case cases[] = {
      {3, 4, 9, 5},   // the level after the last one started
      {3, 12, 9, 9},  // but never past the progress
      {3, 0, 0, 1},   // both absent count as 1
      {3, -4, 9, 1},  // damaged last level still gives a playable one
      {0, 4, 9, 9},   // nothing chosen yet: the progress itself
      {0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << "/" << c.lastSelected << "/" << c.next);
    h.level = c.level;
    prefs().SetInt(LastSelectedLevelKey, c.lastSelected);
    prefs().SetInt(NextLevelKey, c.next);
    EXPECT_EQ(h.GetNextLevel(), c.expected);
    // The plain getters hand back the stored numbers unclamped, even the damaged -4; only
    // GetNextLevel corrects them.
    EXPECT_EQ(h.GetLastLevel(), c.lastSelected);
    EXPECT_EQ(h.GetCurrentLevel(), c.next);
  }
}

TEST_F(JoinGameHelperTest, IsEndMapAtTheFirstLevelOfEachHundred) {
  // True when the level leaves remainder 1 after division by 100, so 501 qualifies while 100 and
  // 600, the last of their hundreds, do not.
  const std::pair<int, bool> cases[] = {{1, true},  {101, true},  {201, true},  {501, true},
                                        {2, false}, {100, false}, {102, false}, {600, false}};
  for (auto [lv, expected] : cases) {
    h.StartLevel(lv);
    EXPECT_EQ(h.IsEndMap(), expected) << lv;
  }
}

// Each step is one of: arm the bonus (advert watched), choose a level, or
// load the current level and check the attempt's move budget.
TEST_F(JoinGameHelperTest, FiveMoveBonusLandsOnExactlyOneLoad) {
  struct Step {
    char op;  // 'a' Add5Moves, 's' StartLevel(arg), 'l' load expecting arg moves
    int arg;
  };
  struct Scenario {
    const char* name;
    std::vector<Step> steps;
  };
  const int authored = 20;
  // A bonus belongs to the level that was current when it was armed. The first load of that level
  // gives 20 + 5 = 25 and spends it; loading another level gives 20 and leaves it armed. Only one
  // level is remembered, so arming 4 after 3 loses the bonus of 3.
  const Scenario scenarios[] = {
      {"no bonus", {{'s', 3}, {'l', 20}, {'l', 20}}},
      {"bonus load then authored", {{'s', 3}, {'a', 0}, {'l', 25}, {'l', 20}, {'l', 20}, {'l', 20}}},
      {"armed twice is one bonus", {{'s', 3}, {'a', 0}, {'a', 0}, {'l', 25}, {'l', 20}}},
      {"armed, then replay after losing", {{'s', 3}, {'l', 20}, {'a', 0}, {'l', 25}, {'l', 20}}},
      {"another level in between keeps it", {{'s', 3}, {'a', 0}, {'s', 4}, {'l', 20}, {'s', 3}, {'l', 25}, {'l', 20}}},
      {"a used bonus is not re-armed on its level", {{'s', 3}, {'a', 0}, {'l', 25}, {'a', 0}, {'l', 20}}},
      {"arming a new level replaces the old", {{'s', 3}, {'a', 0}, {'s', 4}, {'a', 0}, {'l', 25}, {'s', 3}, {'l', 20}}},
      {"next level after a used bonus", {{'s', 3}, {'a', 0}, {'l', 25}, {'s', 4}, {'a', 0}, {'l', 25}, {'l', 20}}},
  };
  for (const Scenario& sc : scenarios) {
    SCOPED_TRACE(sc.name);
    // Every scenario starts on level 3, so an armed or spent bonus kept from the previous one
    // could change its first loads.
    h = {};
    int i = 0;
    for (const Step& st : sc.steps) {
      ++i;
      switch (st.op) {
        case 'a':
          h.Add5Moves();
          break;
        case 's':
          h.StartLevel(st.arg);
          break;
        default:
          EXPECT_EQ(h.AttemptMoves(authored), st.arg) << "step " << i;
          break;
      }
    }
  }
}

TEST_F(JoinGameHelperTest, BonusFlagsFollowAddAndSub) {
  h.StartLevel(7);
  EXPECT_FALSE(h.SubMoves());
  h.Add5Moves();
  EXPECT_EQ(h.levelAddMoves, 7);
  EXPECT_FALSE(h.SubMoves());
  // AddMoves takes the bonus as well as reporting it: true once, then false. From then on SubMoves
  // is true, which marks level 7 as having used its bonus.
  EXPECT_TRUE(h.AddMoves());
  EXPECT_FALSE(h.AddMoves());
  EXPECT_TRUE(h.SubMoves());
  // Both answers depend on the current level matching the remembered 7, so moving to 8 turns them
  // false.
  h.StartLevel(8);
  EXPECT_FALSE(h.SubMoves());
  EXPECT_FALSE(h.AddMoves());
}

TEST_F(JoinGameHelperTest, MapBookkeeping) {
  h.StartMap(2);  // absent: stored as is, no new-map flag
  EXPECT_EQ(h.GetMapSelected(), 2);
  EXPECT_EQ(h.GetMapUnlocked(), 2);
  EXPECT_FALSE(h.IsUnlockedNewMap());
  EXPECT_FALSE(prefs().HasKey(UnlockedNextMapKey));

  h.StartMap(1);  // an earlier map changes nothing stored
  EXPECT_EQ(h.GetMapSelected(), 1);
  EXPECT_EQ(h.GetMapUnlocked(), 2);
  EXPECT_FALSE(h.IsUnlockedNewMap());

  // Map 3 is above the stored 2, so it is stored and raises the new-map flag, which the very first
  // map did not.
  h.StartMap(3);
  EXPECT_EQ(h.GetMapUnlocked(), 3);
  EXPECT_TRUE(h.IsUnlockedNewMap());

  h.SetUnlockedNewMap(false);
  EXPECT_FALSE(h.IsUnlockedNewMap());
  // Clearing the flag writes 0 and keeps the key; the default of -1 would show if the key had been
  // removed.
  EXPECT_EQ(prefs().GetInt(UnlockedNextMapKey, -1), 0);
  h.SetMapUnlocked(5);
  EXPECT_EQ(prefs().GetInt(IndexMapKey), 5);
}

TEST(PrefKeys, BuildersMatchTheStoredNames) {
  // A scoped enum does not convert to int by itself, so this checks that the builder accepts one
  // and uses its number: ColorBomb is the fourth enumerator, hence 3.
  enum class Kind { Crusher, Bomb, Swap, ColorBomb };
  EXPECT_EQ(LevelStarsKey(12), "level_stars_12");
  EXPECT_EQ(LevelScoreKey(600), "level_score_600");
  EXPECT_EQ(LevelGiftKey(14), "level_gift_14");
  EXPECT_EQ(NumBoostersKey(0), "num_boosters_0");
  EXPECT_EQ(NumBoostersKey(Kind::ColorBomb), "num_boosters_3");
  EXPECT_EQ(AvailableColorKey(5), "available_colors_5");
}

TEST_F(JoinGameHelperTest, NoBonusUntilOneIsArmed) {
  // A process that never chose a level must not hand out the bonus of "level 0".
  EXPECT_FALSE(h.AddMoves());
  EXPECT_EQ(h.AttemptMoves(20), 20);
  h.StartLevel(3);
  EXPECT_EQ(h.AttemptMoves(20), 20);
}

}  // namespace
}  // namespace game
