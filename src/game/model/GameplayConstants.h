// Fixed rules of play; times in seconds.
#pragma once

namespace game {

// Compile-time values for matching, the end-of-level award, the delays around effects and popups,
// and the keys of stored settings. They are all static constexpr, so code reads them through the
// struct's name and needs no instance.
struct GameplayConstants {
  static constexpr int NumTilesNeededForMatch = 3;
  static constexpr int NumTilesCreateKnife1 = 7;
  static constexpr int NumTilesCreateKnife2 = 10;
  static constexpr int GameOverSwapCount = 5;
  static constexpr float SuggetionDelay = 5;

  // Shares of the random boosters of the end-of-level award, used as
  // cumulative thresholds on one uniform draw.
  static constexpr float RatioBoosterHor = 0.35f;
  // The four shares add up to 1, with cumulative bounds at 0.35, 0.70, 0.85 and 1.00, so a draw of
  // 0.6 falls to this one. Raising one share shifts the bounds after it; lower another to keep the
  // sum.
  static constexpr float RatioBoosterVer = 0.35f;
  static constexpr float RatioBoosterDiaLeft = 0.15f;
  static constexpr float RatioBoosterDiaRight = 0.15f;

  static constexpr float FallingExistingTilesSpeed = 0.3f;
  static constexpr float GravityAfterBoosterDelay = 0.5f;
  static constexpr float BoosterEffectDelay = 0.2f;
  static constexpr float UseItemCrushDelay = 0.5f;
  static constexpr float UseItemBombDelay = 1;
  static constexpr float BoosterKnife1Delay = 1;
  static constexpr float BoosterKnife2Delay = 1;
  static constexpr float OpenPopupDelay = 2.5f;
  static constexpr float WinPopupDelay = 0.5f;
  static constexpr float LosePopupDelay = 0.5f;
  static constexpr float NoMoreMoveDelay = 2;
  static constexpr float OutOfMovesPopupDelay = 1.5f;
  static constexpr float EndGameAwardPopupDelay = 0.5f;
  static constexpr float EndGameSequenceSpawnFrequency = 0.2f;
  static constexpr float EndGameSequenceExplosionFrequency = 1;

  // Stored-settings keys.
  static constexpr const char* LastSelectedLevelPrefKey = "last_selected_level";
  // A key names a value that is already stored, so after changing the text the old value is no
  // longer found.
  static constexpr const char* NextLevelPrefKey = "next_level";
  static constexpr const char* UnlockedNextLevelPrefKey = "unlocked_next_level";
  static constexpr const char* IndexMapPrefKey = "index_map";
  static constexpr const char* UnlockedNextMapPrefKey = "unlocked_next_map";
  static constexpr const char* NumLivesPrefKey = "num_lives";
  static constexpr const char* LastDayLogin = "last_day_login";
  static constexpr const char* DayReward = "day_reward";
  static constexpr const char* RewardDailyToday = "reward_daily_today";
};

}  // namespace game
