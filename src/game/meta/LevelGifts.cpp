/*
 * Moves a level's gift from never offered to waiting to opened, with the drawn prize held under
 * two pending keys until claimed. Offer stores the waiting state, Open checks it and passes on to
 * OpenMarked, which draws, and Claim pays and clears the keys. The pending keys are shared by all
 * levels, so just one prize can be held.
 */
#include "game/meta/LevelGifts.h"

#include "game/meta/Rewards.h"
#include "game/model/GameConfiguration.h"
#include "game/model/PrefKeys.h"

namespace game {

int LevelGifts::State(int level) { return ledger_.Store().GetInt(LevelGiftKey(level), LevelGiftNeverOffered); }

bool LevelGifts::Offer(int level) {
  if (!HasGiftSlot(level)) return false;
  int s = State(level);
  if (s == LevelGiftNeverOffered) {
    ledger_.Store().SetInt(LevelGiftKey(level), 1);
    s = 1;
  }
  return s == 1;
}

std::optional<PowerupItemConfig> LevelGifts::Open(int level, fw::Rng& rng) {
  if (!Waiting(level)) return std::nullopt;
  return OpenMarked(level, rng);
}

std::optional<PowerupItemConfig> LevelGifts::OpenMarked(int level, fw::Rng& rng) {
  if (!HasGiftSlot(level)) return std::nullopt;
  if (auto p = Pending()) return p;  // one prize waits at a time
  const auto& list = ledger_.Config().spinRewards;
  if (list.empty()) return std::nullopt;
  PowerupItemConfig prize = list[rng.Range(0, static_cast<int>(list.size()))];
  ledger_.Apply([&](Ledger::Txn& t) {
    t.SetInt(LevelGiftKey(level), 0);
    t.SetInt(GiftPendingTypeKey, static_cast<int>(prize.powerupType));
    t.SetInt(GiftPendingValueKey, prize.value);
    return true;
  });
  return prize;
}

std::optional<PowerupItemConfig> LevelGifts::Pending() {
  fw::KvStore& s = ledger_.Store();
  if (!s.HasKey(GiftPendingTypeKey)) return std::nullopt;
  auto type = static_cast<PowerupType>(s.GetInt(GiftPendingTypeKey));
  int value = s.GetInt(GiftPendingValueKey);
  // A stored type or amount that makes no valid prize counts as no prize.
  if (!IsDefined(type) || type == PowerupType::NONE || value <= 0) return std::nullopt;
  PowerupItemConfig p(type, value);
  // spr is not stored, so it is taken from a wheel entry of the same type, the last one if several
  // match.
  for (const auto& r : ledger_.Config().spinRewards)
    if (r.powerupType == type) p.spr = r.spr;
  return p;
}

std::optional<PowerupItemConfig> LevelGifts::Claim(bool x2) {
  auto prize = Pending();
  if (!prize) return std::nullopt;
  if (x2) prize->value *= 2;
  // Granting and deleting commit together, so once that is stored a later Claim finds nothing to
  // pay again.
  ledger_.Apply([&](Ledger::Txn& t) {
    Rewards::Grant(t, *prize);
    t.Delete(GiftPendingTypeKey);
    t.Delete(GiftPendingValueKey);
    return true;
  });
  return prize;
}

}  // namespace game
