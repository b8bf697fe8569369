// The game-wide tuning: lives, prices, booster thresholds and rewards. Read
// from "Config/GameConfiguration"; read-only while the game runs. The field
// defaults are the shipped values, used as they are when the file cannot be
// used (see docs/tuning.md for why they are what they are).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/model/PowerupItemConfig.h"
#include "game/model/ResolutionOverride.h"

namespace game {

class GameConfiguration {
 public:
  static constexpr const char* ResourcePath = "Config/GameConfiguration";
  static constexpr int NumSpinRewards = 8;  // segments of the lucky wheel
  static constexpr int NumStarBonuses = 4;  // 0 to 3 stars

  int DefaultTileScore = 10;
  int MaxLives = 5;
  int TimeToNextLife = 1800;
  int LivesRefillCost = 120;
  int InitialCoins = 200;
  int NumTilesNeededForRegularBooster = 5;
  int NumTilesNeededForCrossBooster = 7;
  int NumTilesNeededForStarBooster = 9;
  int CrusherPowerupAmount = 3;
  int CrusherPowerupPrice = 90;
  int BombPowerupAmount = 3;
  int BombPowerupPrice = 120;
  int SwapPowerupAmount = 3;
  int SwapPowerupPrice = 90;
  int ColorBombPowerupAmount = 3;
  int ColorBombPowerupPrice = 150;
  int SpinPrice = 50;
  int NumExtraMoves = 5;
  int ExtraMovesCost = 90;
  int BuyJellyPrice = 60;
  std::vector<int> CoinBonusPerStars{0, 10, 20, 30};
  float DefaultZoomLevel = 1.0f;
  float DefaultCanvasScalingMatch = 0.5f;
  std::vector<ResolutionOverride> ResolutionOverrides;
  int RewardedAdCoins = 50;
  std::vector<PowerupItemConfig> spinRewards{
      {PowerupType::Coin, 10, "reward_coins"},  {PowerupType::Crusher, 1, "reward_crusher"},
      {PowerupType::Coin, 25, "reward_coins"},  {PowerupType::Bomb, 1, "reward_bomb"},
      {PowerupType::Coin, 50, "reward_coins"},  {PowerupType::Swap, 1, "reward_swap"},
      {PowerupType::Coin, 100, "reward_coins"}, {PowerupType::ColorBomb, 1, "reward_color_bomb"},
  };

  // Addresses of the cross-promotion list and the fan-page documents on the
  // home screen; empty (the shipped value) shows neither. Only absolute
  // https:// addresses are ever requested.
  std::string CrossPromotionUrl;
  std::string FanpageUrl;

  // The first override for exactly this screen size wins.
  float GetZoomLevel(int screenWidth, int screenHeight) const;
  float GetCanvasScalingMatch(int screenWidth, int screenHeight) const;

  // Every problem that makes the configuration unusable, as
  // "<file>: <field>: <what>"; empty when it is fine.
  std::vector<std::string> Validate(const std::string& file) const;

  // Reads and validates a document. Any problem is logged and refuses the
  // whole configuration (null): half a tuning is worse than none.
  static std::shared_ptr<GameConfiguration> FromJson(const nlohmann::json& doc, const std::string& resource,
                                                     const std::string& file);
  // The configuration from the asset cache; when it cannot be used, the
  // built-in values, with the error logged.
  static std::shared_ptr<const GameConfiguration> LoadOrDefault();

  friend bool operator==(const GameConfiguration&, const GameConfiguration&) = default;
};

}  // namespace game
