/*
 * Puts the input lock into words for messages: Describe walks the reasons in enum order, not the
 * order they were taken, and joins the names of those held.
 */
#include "game/model/InputLock.h"

namespace game {

const char* InputLockReasonName(InputLockReason reason) {
  switch (reason) {
    case InputLockReason::ChainReleased:
      return "ChainReleased";
    case InputLockReason::Knife:
      return "Knife";
    case InputLockReason::BoosterWave:
      return "BoosterWave";
    case InputLockReason::Popup:
      return "Popup";
    case InputLockReason::Powerup:
      return "Powerup";
    case InputLockReason::Tutorial:
      return "Tutorial";
    case InputLockReason::Reshuffle:
      return "Reshuffle";
    case InputLockReason::LevelOver:
      return "LevelOver";
    // Count is a bound, not a reason, so it ends up at "?" like an unknown number.
    case InputLockReason::Count:
      break;
  }
  return "?";
}

std::string InputLock::Describe() const {
  std::string out;
  // Relies on the reasons being numbered from 0 up to Count without gaps.
  for (unsigned i = 0; i < static_cast<unsigned>(InputLockReason::Count); ++i) {
    auto r = static_cast<InputLockReason>(i);
    if (!Holds(r)) continue;
    if (!out.empty()) out += ", ";
    out += InputLockReasonName(r);
  }
  return out.empty() ? "open" : out;
}

}  // namespace game
