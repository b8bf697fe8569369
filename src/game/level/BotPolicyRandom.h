// Draws any legal chain, uniformly among the candidates.
#pragma once
#include "engine/base/random.h"
#include "game/board/ChainFinder.h"
#include "game/level/BotPolicy.h"

namespace game {

class BotPolicyRandom : public BotPolicy {
 public:
  std::string Name() const override { return "random"; }
  void Reset(uint64_t seed) override { rng_.Seed(seed, 0x5eedb07ULL); }
  Chain Choose(GameSession& session) override;

 private:
  fw::Rng rng_;
  ChainList candidates_;  // kept between moves for its buffers
};

}  // namespace game
