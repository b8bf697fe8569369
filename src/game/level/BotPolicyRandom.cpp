/*
 * Lists the candidates afresh on each call; an empty list gives back an empty chain.
 */
#include "game/level/BotPolicyRandom.h"

namespace game {

Chain BotPolicyRandom::Choose(GameSession& session) {
  CandidateChains(session, candidates_);
  if (candidates_.Size() == 0) return {};
  return candidates_.At(static_cast<size_t>(rng_.Range(0, static_cast<int>(candidates_.Size()))));
}

}  // namespace game
