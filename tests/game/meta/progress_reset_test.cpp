/*
 * Fills a store with level progress, per-level results, coins, boosters, sound settings and a gift
 * entry, runs the reset on it and checks that only the progress and level results are gone. The
 * store is passed in directly, so the global preferences are not involved.
 */
#include "game/meta/ProgressReset.h"

#include <gtest/gtest.h>

#include "game/model/PrefKeys.h"

TEST(ProgressReset, ClearsEveryLevelAndKeepsTheRest) {
  auto prefs = fw::KvStore::OpenInMemory();
  prefs->SetInt(game::NextLevelKey, 451);
  prefs->SetInt(game::LastSelectedLevelKey, 450);
  prefs->SetInt(game::UnlockedNextLevelKey, 1);
  // Level 600 lies above the stored progress of 451, so a reset that stopped at the progress would
  // leave its stars and score behind.
  for (int n : {1, 30, 31, 450, 600}) {
    prefs->SetInt(game::LevelStarsKey(n), 3);
    prefs->SetInt(game::LevelScoreKey(n), 9000);
  }
  prefs->SetInt(game::NumCoinsKey, 777);
  prefs->SetInt(game::NumBoostersKey(2), 4);
  prefs->SetInt(game::MusicEnabledKey, 0);
  prefs->SetInt(game::SoundEnabledKey, 1);
  prefs->SetInt(game::LevelGiftKey(14), 0);

  game::ProgressReset::Run(*prefs);

  // The default of -1 tells a stored 0 from a missing key: these two are written as 0, while the
  // unlock flag is removed.
  EXPECT_EQ(prefs->GetInt(game::NextLevelKey, -1), 0);  // a first run again
  EXPECT_EQ(prefs->GetInt(game::LastSelectedLevelKey, -1), 0);
  EXPECT_FALSE(prefs->HasKey(game::UnlockedNextLevelKey));
  for (int n : {1, 30, 31, 450, 600}) {
    EXPECT_FALSE(prefs->HasKey(game::LevelStarsKey(n))) << n;
    EXPECT_FALSE(prefs->HasKey(game::LevelScoreKey(n))) << n;
  }
  EXPECT_EQ(prefs->GetInt(game::NumCoinsKey), 777);
  EXPECT_EQ(prefs->GetInt(game::NumBoostersKey(2)), 4);
  EXPECT_EQ(prefs->GetInt(game::MusicEnabledKey, -1), 0);
  EXPECT_EQ(prefs->GetInt(game::SoundEnabledKey, -1), 1);
  EXPECT_EQ(prefs->GetInt(game::LevelGiftKey(14), -1), 0);
}
