/*
 * Loads the tuning, checks it and answers lookups by screen size. LoadOrDefault asks the asset
 * cache for the configuration and falls back to a default-constructed one. FromJson fills a fresh
 * object from the document, collecting problems in one list as it goes, and runs Validate only
 * when that list is still empty. A single problem from either stage refuses the object, so a
 * caller gets a configuration that passed both stages or none.
 */
#include "game/model/GameConfiguration.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "game/model/JsonFields.h"
#include "game/model/LoaderUtility.h"

namespace game {

// Width and height must both match exactly, so a rotated screen needs an override of its own;
// otherwise the default applies.
float GameConfiguration::GetZoomLevel(int screenWidth, int screenHeight) const {
  for (const auto& o : ResolutionOverrides)
    if (o.Width == screenWidth && o.Height == screenHeight) return o.ZoomLevel;
  return DefaultZoomLevel;
}

float GameConfiguration::GetCanvasScalingMatch(int screenWidth, int screenHeight) const {
  for (const auto& o : ResolutionOverrides)
    if (o.Width == screenWidth && o.Height == screenHeight) return o.CanvasScalingMatch;
  return DefaultCanvasScalingMatch;
}

// Gathers the problems instead of stopping at the first, so one run shows what has to be corrected
// in the file. It changes nothing in the configuration.
std::vector<std::string> GameConfiguration::Validate(const std::string& file) const {
  std::vector<std::string> out;
  auto problem = [&](const std::string& field, const std::string& what) {
    out.push_back(FileProblem(file, field, what));
  };
  // Every number has a sane range: an absurd one (a tile score of a hundred
  // million) overflows the sums it feeds, so the file is refused instead.
  auto within = [&](const char* field, int v, int min, int max) {
    // Both bounds are allowed values: MaxLives 99 passes, while 100 gives "100 is outside 1..99".
    if (v < min || v > max)
      problem(field, std::to_string(v) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
  };
  constexpr int kMaxCoins = 1000000;  // prices, balances and rewards
  constexpr int kMaxPack = 999;       // powerups in one pack
  constexpr int kMaxChain = 144;      // cells of the largest board

  within("DefaultTileScore", DefaultTileScore, 0, 1000);
  within("MaxLives", MaxLives, 1, 99);
  within("TimeToNextLife", TimeToNextLife, 1, 86400);
  within("LivesRefillCost", LivesRefillCost, 0, kMaxCoins);
  within("InitialCoins", InitialCoins, 0, kMaxCoins);
  within("NumTilesNeededForRegularBooster", NumTilesNeededForRegularBooster, 1, kMaxChain);
  // The cross threshold has no range of its own. Regular is at least 1, star is at most 144 and
  // both comparisons are strict, so an accepted cross value lies in 2..143. Equal thresholds are
  // refused: 5, 7, 9 passes and 5, 5, 9 does not.
  if (NumTilesNeededForCrossBooster <= NumTilesNeededForRegularBooster)
    problem("NumTilesNeededForCrossBooster", std::to_string(NumTilesNeededForCrossBooster) +
                                                 " must be above NumTilesNeededForRegularBooster (" +
                                                 std::to_string(NumTilesNeededForRegularBooster) + ")");
  within("NumTilesNeededForStarBooster", NumTilesNeededForStarBooster, 1, kMaxChain);
  if (NumTilesNeededForStarBooster <= NumTilesNeededForCrossBooster)
    problem("NumTilesNeededForStarBooster", std::to_string(NumTilesNeededForStarBooster) +
                                                " must be above NumTilesNeededForCrossBooster (" +
                                                std::to_string(NumTilesNeededForCrossBooster) + ")");
  within("CrusherPowerupAmount", CrusherPowerupAmount, 1, kMaxPack);
  within("CrusherPowerupPrice", CrusherPowerupPrice, 0, kMaxCoins);
  within("BombPowerupAmount", BombPowerupAmount, 1, kMaxPack);
  within("BombPowerupPrice", BombPowerupPrice, 0, kMaxCoins);
  within("SwapPowerupAmount", SwapPowerupAmount, 1, kMaxPack);
  within("SwapPowerupPrice", SwapPowerupPrice, 0, kMaxCoins);
  within("ColorBombPowerupAmount", ColorBombPowerupAmount, 1, kMaxPack);
  within("ColorBombPowerupPrice", ColorBombPowerupPrice, 0, kMaxCoins);
  within("SpinPrice", SpinPrice, 0, kMaxCoins);
  within("NumExtraMoves", NumExtraMoves, 1, 99);
  within("ExtraMovesCost", ExtraMovesCost, 0, kMaxCoins);
  within("BuyJellyPrice", BuyJellyPrice, 0, kMaxCoins);
  within("RewardedAdCoins", RewardedAdCoins, 0, kMaxCoins);

  // Only a short list is refused here. Entries beyond the fourth are accepted, but the loop below
  // still checks their range.
  if (CoinBonusPerStars.size() < NumStarBonuses)
    problem("CoinBonusPerStars",
            "has " + std::to_string(CoinBonusPerStars.size()) + " entries; it needs one for each of 0 to 3 stars");
  for (size_t i = 0; i < CoinBonusPerStars.size(); ++i)
    if (CoinBonusPerStars[i] < 0 || CoinBonusPerStars[i] > kMaxCoins)
      problem("CoinBonusPerStars[" + std::to_string(i) + "]",
              std::to_string(CoinBonusPerStars[i]) + " is outside 0.." + std::to_string(kMaxCoins));

  // Written as a negated range because comparisons with NaN are false: this form refuses NaN,
  // while testing for "<= 0 or > 10" would let it through. The other float checks follow the same
  // pattern.
  if (!(DefaultZoomLevel > 0 && DefaultZoomLevel <= 10)) problem("DefaultZoomLevel", "must be above 0 and at most 10");
  if (!(DefaultCanvasScalingMatch >= 0 && DefaultCanvasScalingMatch <= 1))
    problem("DefaultCanvasScalingMatch", "must be within 0..1");
  for (size_t i = 0; i < ResolutionOverrides.size(); ++i) {
    const auto& o = ResolutionOverrides[i];
    std::string at = "ResolutionOverrides[" + std::to_string(i) + "].";
    // One message, filed under Width, covers both sides of the screen size.
    if (o.Width < 1 || o.Height < 1 || o.Width > 16384 || o.Height > 16384)
      problem(at + "Width", "the screen size must be within 1..16384");
    if (!(o.ZoomLevel > 0 && o.ZoomLevel <= 10)) problem(at + "ZoomLevel", "must be above 0 and at most 10");
    if (!(o.CanvasScalingMatch >= 0 && o.CanvasScalingMatch <= 1))
      problem(at + "CanvasScalingMatch", "must be within 0..1");
  }

  // The count must match exactly, unlike the star bonuses. The entries present are still checked
  // one by one below, so a wrong count does not hide a bad prize.
  if (spinRewards.size() != NumSpinRewards)
    problem("spinRewards", "has " + std::to_string(spinRewards.size()) + " entries; the wheel has exactly " +
                               std::to_string(NumSpinRewards) + " segments");
  for (size_t i = 0; i < spinRewards.size(); ++i) {
    const auto& r = spinRewards[i];
    std::string at = "spinRewards[" + std::to_string(i) + "].";
    // NONE is an enumerator, so it needs a test of its own: IsDefined only asks whether a number
    // has a name, not whether it can be won.
    if (r.powerupType == PowerupType::NONE || !IsDefined(r.powerupType))
      problem(at + "powerupType", "must be a powerup or Coin");
    // Zero and negative values are refused because Rewards::Grant pays nothing for them.
    if (r.value < 1 || r.value > kMaxCoins)
      problem(at + "value", std::to_string(r.value) + " is outside 1.." + std::to_string(kMaxCoins));
    if (r.spr.empty()) problem(at + "spr", "is empty");
  }
  return out;
}

namespace {

// Fills one override in place. An element that is not an object adds one problem and is left at
// its defaults, and the caller goes on to the next element. The index goes into the field prefix,
// so the third element is reported under "ResolutionOverrides[2].".
void ReadOverride(const nlohmann::json& j, const std::string& file, size_t i, ResolutionOverride& o,
                  std::vector<std::string>& problems) {
  std::string at = "ResolutionOverrides[" + std::to_string(i) + "]";
  if (!j.is_object()) {
    problems.push_back(FileProblem(file, at, JsonFields::Expected("an object", j)));
    return;
  }
  JsonFields f(j, file, at + ".", problems);
  f.String("Name", o.Name, false);
  f.Int("Width", o.Width, true);
  f.Int("Height", o.Height, true);
  f.Float("ZoomLevel", o.ZoomLevel, true);
  f.Float("CanvasScalingMatch", o.CanvasScalingMatch, true);
}

// Works like ReadOverride, for one wheel prize. Only the reading happens here; ranges and the ban
// on NONE are left to Validate.
void ReadReward(const nlohmann::json& j, const std::string& file, size_t i, PowerupItemConfig& r,
                std::vector<std::string>& problems) {
  std::string at = "spinRewards[" + std::to_string(i) + "]";
  if (!j.is_object()) {
    problems.push_back(FileProblem(file, at, JsonFields::Expected("an object", j)));
    return;
  }
  JsonFields f(j, file, at + ".", problems);
  f.Enum("powerupType", r.powerupType, "PowerupType", true);
  f.Int("value", r.value, true);
  f.String("spr", r.spr, true);
}

}  // namespace

std::shared_ptr<GameConfiguration> GameConfiguration::FromJson(const nlohmann::json& doc, const std::string&,
                                                               const std::string& file) {
  std::vector<std::string> problems;
  // Starts from the built-in values, which is why the lists below have to be emptied or
  // overwritten before they are filled.
  auto c = std::make_shared<GameConfiguration>();
  if (!doc.is_object()) {
    problems.push_back(FileProblem(file, "", JsonFields::Expected("a JSON object", doc)));
  } else {
    JsonFields f(doc, file, "", problems);
    // Pairs a JSON key with a pointer to the member it fills, so one loop can read the integers. A
    // new integer setting needs a row here to be read from the file, and a check in Validate to be
    // limited.
    struct IntField {
      const char* key;
      int GameConfiguration::*field;
    };
    static const IntField ints[] = {
        {"DefaultTileScore", &GameConfiguration::DefaultTileScore},
        {"MaxLives", &GameConfiguration::MaxLives},
        {"TimeToNextLife", &GameConfiguration::TimeToNextLife},
        {"LivesRefillCost", &GameConfiguration::LivesRefillCost},
        {"InitialCoins", &GameConfiguration::InitialCoins},
        {"NumTilesNeededForRegularBooster", &GameConfiguration::NumTilesNeededForRegularBooster},
        {"NumTilesNeededForCrossBooster", &GameConfiguration::NumTilesNeededForCrossBooster},
        {"NumTilesNeededForStarBooster", &GameConfiguration::NumTilesNeededForStarBooster},
        {"CrusherPowerupAmount", &GameConfiguration::CrusherPowerupAmount},
        {"CrusherPowerupPrice", &GameConfiguration::CrusherPowerupPrice},
        {"BombPowerupAmount", &GameConfiguration::BombPowerupAmount},
        {"BombPowerupPrice", &GameConfiguration::BombPowerupPrice},
        {"SwapPowerupAmount", &GameConfiguration::SwapPowerupAmount},
        {"SwapPowerupPrice", &GameConfiguration::SwapPowerupPrice},
        {"ColorBombPowerupAmount", &GameConfiguration::ColorBombPowerupAmount},
        {"ColorBombPowerupPrice", &GameConfiguration::ColorBombPowerupPrice},
        {"SpinPrice", &GameConfiguration::SpinPrice},
        {"NumExtraMoves", &GameConfiguration::NumExtraMoves},
        {"ExtraMovesCost", &GameConfiguration::ExtraMovesCost},
        {"BuyJellyPrice", &GameConfiguration::BuyJellyPrice},
        {"RewardedAdCoins", &GameConfiguration::RewardedAdCoins},
    };
    for (const auto& i : ints) f.Int(i.key, (*c).*i.field, true);
    f.Float("DefaultZoomLevel", c->DefaultZoomLevel, true);
    f.String("CrossPromotionUrl", c->CrossPromotionUrl, false);
    f.String("FanpageUrl", c->FanpageUrl, false);
    f.Float("DefaultCanvasScalingMatch", c->DefaultCanvasScalingMatch, true);

    if (const nlohmann::json* bonus = f.Array("CoinBonusPerStars", true)) {
      // Without this the values read would be appended to the four built-in bonuses, and a list of
      // four would end up with eight entries.
      c->CoinBonusPerStars.clear();
      for (size_t i = 0; i < bonus->size(); ++i) {
        const nlohmann::json& v = (*bonus)[i];
        // The type is tested first because get throws on a value that is not a number. The range
        // is then tested in 64 bits before narrowing to int, so 3000000000 is reported instead of
        // being cut down.
        if (v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
          c->CoinBonusPerStars.push_back(v.get<int>());
        else
          problems.push_back(
              FileProblem(file, "CoinBonusPerStars[" + std::to_string(i) + "]", JsonFields::Expected("an integer", v)));
      }
    }
    c->ResolutionOverrides.clear();
    if (const nlohmann::json* list = f.Array("ResolutionOverrides", false)) {
      // Sized up front so that each element is read into the slot with its own index, which keeps
      // the index in a message equal to the position in the file.
      c->ResolutionOverrides.resize(list->size());
      for (size_t i = 0; i < list->size(); ++i) ReadOverride((*list)[i], file, i, c->ResolutionOverrides[i], problems);
    }
    if (const nlohmann::json* list = f.Array("spinRewards", true)) {
      // assign replaces the eight built-in prizes with blank items; resize would leave them in
      // place beneath the values being read.
      c->spinRewards.assign(list->size(), PowerupItemConfig{});
      for (size_t i = 0; i < list->size(); ++i) ReadReward((*list)[i], file, i, c->spinRewards[i], problems);
    }
    // Ranges are checked only after a clean read. Otherwise the comparisons between fields could
    // judge a value that did not come from the file, and report a second problem caused by the
    // first.
    if (problems.empty()) problems = c->Validate(file);
  }
  if (problems.empty()) return c;
  for (const auto& p : problems) fw::log::Error(p);
  fw::log::Error(file + ": configuration refused");
  return nullptr;
}

// Does not return null, so callers can use the result directly. The fallback is built on the first
// failure and shared by later ones, and the error is logged each time it is handed out.
std::shared_ptr<const GameConfiguration> GameConfiguration::LoadOrDefault() {
  if (auto loaded = LoaderUtility::GetAsset<GameConfiguration>(ResourcePath)) return loaded;
  static const auto builtIn = std::make_shared<const GameConfiguration>();
  fw::log::Error(std::string(ResourcePath) + ": using the built-in tuning");
  return builtIn;
}

}  // namespace game
