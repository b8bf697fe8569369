// Every key the game keeps in the stored settings, with what a read of an
// absent key means. Integer reads without a default yield 0.
#pragma once
#include <string>
#include <type_traits>

namespace game {

// Progress.
// Highest level the player may play (one past the highest won in order).
// Absent: 0, read as 1; 0 also marks a first run.
inline constexpr const char* NextLevelKey = "next_level";
// 1 when the last win or advance raised "next_level". Absent: 0.
inline constexpr const char* UnlockedNextLevelKey = "unlocked_next_level";
// Number of the last level started. Absent: 0.
inline constexpr const char* LastSelectedLevelKey = "last_selected_level";

// Per level.
// Best stars 0..3 on the level. Absent: 0 (never won).
inline std::string LevelStarsKey(int level) { return "level_stars_" + std::to_string(level); }
// Best score on the level. Absent: 0.
inline std::string LevelScoreKey(int level) { return "level_score_" + std::to_string(level); }
// Gift on the level: -1 never offered, 1 waiting, 0 opened. Absent: read
// with LevelGiftNeverOffered as the default.
inline std::string LevelGiftKey(int level) { return "level_gift_" + std::to_string(level); }
inline constexpr int LevelGiftNeverOffered = -1;

// Economy.
// Coin balance, never negative. Absent: the first coin access stores the
// configured starting coins.
inline constexpr const char* NumCoinsKey = "num_coins";
// Lives 0..max. Absent: the lives timer stores the maximum at its start.
inline constexpr const char* NumLivesKey = "num_lives";
// Decimal text of the encoded local date-time the next life is due.
// Absent: no countdown pending.
inline constexpr const char* NextLifeTimeKey = "next_life_time";
// Encoded wall time the lives clock last read, so a clock set back between
// runs is noticed. Absent: no countdown has run yet.
inline constexpr const char* LivesClockSeenKey = "lives_clock_seen";
// Powerups owned of a kind (powerup type number: 0 crusher, 1 bomb, 2 swap,
// 3 colour bomb; the first-login grant also writes 4). Absent: 0.
inline std::string NumBoostersKey(int powerupType) { return "num_boosters_" + std::to_string(powerupType); }
template <class E>
requires std::is_enum_v<E> std::string NumBoostersKey(E powerupType) {
  return NumBoostersKey(static_cast<int>(powerupType));
}

// Shuffled colour list of the level about to be played: a count, then one
// colour tile type per 0-based index. Absent: the goals popup already
// consumed it, or no start popup wrote one.
inline constexpr const char* NumAvailableColorsKey = "num_available_colors";
inline std::string AvailableColorKey(int index) { return "available_colors_" + std::to_string(index); }

// Switches: 1 on, 0 off. Absent: the sound service stores 1 at start.
inline constexpr const char* SoundEnabledKey = "sound_enabled";
inline constexpr const char* MusicEnabledKey = "music_enabled";
// 1 once the rate prompt was answered. Absent: 0.
inline constexpr const char* ShowRateKey = "Show_Rate";

// Daily reward.
// Day of the year of the last login. Absent: this is the first login.
inline constexpr const char* LastDayLoginKey = "last_day_login";
// Reward index -1..6. Absent: 0.
inline constexpr const char* DayRewardKey = "day_reward";
// 1 when today's reward was taken. Absent: 0.
inline constexpr const char* RewardDailyTodayKey = "reward_daily_today";

// Local day number (days since 1970) of the last daily-reward login or
// claim; a day counts as new only when it is later. Absent: compare the day
// of the year alone (a store from before it was kept).
inline constexpr const char* DailyRewardDayKey = "daily_reward_day";

// Lucky wheel segment paid for and not yet claimed, -1 when none. Absent: none.
inline constexpr const char* WheelPendingKey = "wheel_pending";
// Level gift opened and not yet claimed: the reward's powerup type number
// and amount. Absent: none.
inline constexpr const char* GiftPendingTypeKey = "gift_pending_type";
inline constexpr const char* GiftPendingValueKey = "gift_pending_value";

// Seconds of play so far, counted towards a new player's advert-free
// minutes. Absent: 0.
inline constexpr const char* PlaySecondsKey = "play_seconds";

// Maps.
// Highest unlocked map. Absent: 0 (the first map start stores its index).
inline constexpr const char* IndexMapKey = "index_map";
// 1 when the last map start unlocked a new map. Absent: 0.
inline constexpr const char* UnlockedNextMapKey = "unlocked_next_map";

}  // namespace game
