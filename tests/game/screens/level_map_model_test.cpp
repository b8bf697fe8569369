/*
 * Checks the level map's rules without a screen, by writing progress, stars or gifts into an
 * in-memory key store and reading back what LevelMapModel makes of them. The stored next level
 * decides the locks, the current level and the opening page, while a second input says which
 * levels exist. Viewing a page also writes to the store, since that is when gifts are offered, so
 * the order of calls matters in the gift test.
 */
#include "game/screens/LevelMapModel.h"

#include <gtest/gtest.h>

#include "game/model/PrefKeys.h"

using game::LevelButtonState;
using game::LevelMapModel;

namespace {
struct MapStore {
  std::unique_ptr<fw::KvStore> prefs = fw::KvStore::OpenInMemory();
  // Levels 1..existing have files; the map always has 600 places.
  LevelMapModel Map(int existing = 600) {
    // The count is captured by value, so the callback stays valid after Map returns.
    return LevelMapModel(*prefs, 600, [existing](int n) { return n <= existing; });
  }
};
}  // namespace

TEST(LevelMapModel, AStoreOfSixHundredWonLevels) {
  MapStore s;
  s.prefs->SetInt(game::NextLevelKey, 601);  // every level won
  // Stars cycle 2, 3, 1 and stay within 1..3; level 600 gets 1 + 0 = 1.
  for (int n = 1; n <= 600; ++n) s.prefs->SetInt(game::LevelStarsKey(n), 1 + n % 3);
  LevelMapModel map = s.Map();
  EXPECT_EQ(map.PageCount(), 15);
  EXPECT_EQ(map.StartPage(), 14);  // nothing left to play: the last page
  // Level 0 stands for no current level, as 601 lies past the last place.
  EXPECT_EQ(map.CurrentLevel(), 0);

  std::vector<LevelButtonState> first = map.ViewPage(0);
  ASSERT_EQ(first.size(), 40u);
  for (int i = 0; i < 40; ++i) {
    const LevelButtonState& b = first[static_cast<size_t>(i)];
    EXPECT_EQ(b.level, i + 1);
    EXPECT_FALSE(b.locked) << b.level;
    EXPECT_EQ(b.stars, 1 + b.level % 3) << b.level;
    EXPECT_EQ(b.gift, b.level % 7 == 0) << b.level;
    EXPECT_FALSE(b.current);
  }
  std::vector<LevelButtonState> last = map.ViewPage(14);
  ASSERT_EQ(last.size(), 40u);
  // Pages count from 0 and hold 40 levels, so page 14 starts at 14 * 40 + 1 = 561.
  EXPECT_EQ(last.front().level, 561);
  EXPECT_EQ(last.back().level, 600);
  EXPECT_FALSE(last.back().locked);
  EXPECT_EQ(last.back().stars, 1);
  EXPECT_TRUE(map.ViewPage(15).empty());
}

TEST(LevelMapModel, AFreshStoreOpensOnlyLevelOne) {
  MapStore s;
  LevelMapModel map = s.Map();
  EXPECT_EQ(map.StartPage(), 0);
  EXPECT_EQ(map.CurrentLevel(), 1);
  std::vector<LevelButtonState> page = map.ViewPage(0);
  EXPECT_FALSE(page[0].locked);
  EXPECT_TRUE(page[0].current);
  EXPECT_EQ(page[0].stars, 0);
  for (size_t i = 1; i < page.size(); ++i) {
    EXPECT_TRUE(page[i].locked) << page[i].level;
    EXPECT_FALSE(page[i].current);
    EXPECT_EQ(page[i].stars, 0);
  }
  // Stars stored for a level not yet unlocked (a damaged store) do not show.
  s.prefs->SetInt(game::LevelStarsKey(5), 3);
  EXPECT_EQ(map.Button(5).stars, 0);
}

TEST(LevelMapModel, OpeningPageFollowsTheStoredProgress) {
  // The page is (level - 1) / 40 after limiting progress to the levels that exist: 95 with 60
  // levels gives 59 / 40 = 1. The current level is not limited the same way but becomes 0.
  struct Case {
    int stored, existing, page, current;
    const char* why;
  } cases[] = {
      {0, 600, 0, 1, "fresh install"},
      {40, 600, 0, 40, "last level of the first page"},
      {41, 600, 1, 41, "first level of the second page"},
      {600, 600, 14, 600, "last level"},
      {13, 12, 0, 0, "past the levels that exist: the last one that does"},
      {95, 60, 1, 0, "past them by pages: the page of the last one"},
      {-4, 600, 0, 1, "a damaged negative value reads as level 1"},
  };
  for (const Case& c : cases) {
    MapStore s;
    s.prefs->SetInt(game::NextLevelKey, c.stored);
    LevelMapModel map = s.Map(c.existing);
    EXPECT_EQ(map.StartPage(), c.page) << c.why;
    EXPECT_EQ(map.CurrentLevel(), c.current) << c.why;
  }
}

TEST(LevelMapModel, LocksAndLevelsThatDoNotExist) {
  MapStore s;
  s.prefs->SetInt(game::NextLevelKey, 8);
  LevelMapModel map = s.Map();
  EXPECT_FALSE(map.Button(8).locked);
  EXPECT_TRUE(map.Button(9).locked);

  s.prefs->SetInt(game::NextLevelKey, 601);
  LevelMapModel few = s.Map(12);
  EXPECT_FALSE(few.Button(12).locked);
  LevelButtonState missing = few.Button(13);
  EXPECT_FALSE(missing.exists);
  EXPECT_TRUE(missing.locked);              // won in the store, but there is nothing to play
  EXPECT_EQ(few.ViewPage(14).size(), 40u);  // the last page is still full of places
}

TEST(LevelMapModel, GiftsAreOfferedWhenTheirPageIsSeenAndTakenOnce) {
  MapStore s;
  // Progress 30 leaves level 35 locked, so the page holds gifts on both sides of the lock.
  s.prefs->SetInt(game::NextLevelKey, 30);
  LevelMapModel map = s.Map();
  EXPECT_FALSE(s.prefs->HasKey(game::LevelGiftKey(7)));
  // Called for its side effect: it stores 1 for each seventh level on the page.
  map.ViewPage(0);
  for (int n : {7, 14, 21, 28, 35}) EXPECT_EQ(s.prefs->GetInt(game::LevelGiftKey(n)), 1) << n;
  EXPECT_FALSE(s.prefs->HasKey(game::LevelGiftKey(8)));
  EXPECT_FALSE(s.prefs->HasKey(game::LevelGiftKey(42)));  // page 1 not seen yet
  map.GiftOpened(7);
  // A second view must not offer the taken gift again. Indices are one below the level, so
  // again[6] is level 7.
  std::vector<LevelButtonState> again = map.ViewPage(0);
  EXPECT_FALSE(again[6].gift);
  EXPECT_TRUE(again[13].gift);
  EXPECT_TRUE(again[34].gift);
  EXPECT_TRUE(again[34].locked);  // a locked level's gift waits, greyed
}
