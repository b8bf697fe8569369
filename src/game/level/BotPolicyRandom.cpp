/*
 * Picks a random candidate using the policy's own generator, or an empty chain without candidates.
 */
#include "game/level/BotPolicyRandom.h"

namespace game {

Chain BotPolicyRandom::Choose(GameSession& session) {
  std::vector<Chain> all = CandidateChains(session);
  if (all.empty()) return {};
  return all[static_cast<size_t>(rng_.Range(0, static_cast<int>(all.size())))];
}

}  // namespace game
