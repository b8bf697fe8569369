// Draws the chain that promises the most goal progress, then the most
// score, judged from the board alone (no simulation): fruit of goal
// colours, covers and slots it clears, blockers next to it, collectibles
// it brings down.
#pragma once
#include "game/level/BotPolicy.h"

namespace game {

struct ChainEstimate {
  double goals = 0;  // goal items the chain takes, capped by what is left
  int score = 0;     // points of the fruit it destroys
  int boosters = 0;  // boosters it sets off
  int length = 0;
  // Goal progress first, then score, boosters and length.
  bool BetterThan(const ChainEstimate& o) const;
};

class BotPolicyGreedy : public BotPolicy {
 public:
  std::string Name() const override { return "greedy"; }
  Chain Choose(GameSession& session) override;

  static ChainEstimate Estimate(GameSession& session, const Chain& chain);
};

}  // namespace game
