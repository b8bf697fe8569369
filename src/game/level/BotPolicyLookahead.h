// Tries the most promising chains on copies of the board (a snapshot
// restored into a fresh session beside the real one), plays each to rest
// and draws the one with the best result: a win, then goal progress, then
// score. The refills of a trial come from the policy's own seed, so the
// bot never sees the real game's future fruit.
#pragma once
#include <memory>

#include "game/level/BotPolicy.h"
#include "game/level/SessionCopy.h"

namespace game {

class BoardSnapshot;
class LevelData;

struct TrialResult {
  bool won = false;
  double goals = 0;  // goal items taken by the move
  int score = 0;     // points gained
  bool ok = false;   // the trial ran to rest
  bool BetterThan(const TrialResult& o) const;
};

class BotPolicyLookahead : public BotPolicy {
 public:
  explicit BotPolicyLookahead(int breadth = 6) : breadth_(breadth) {}
  std::string Name() const override { return "lookahead"; }
  void Reset(uint64_t seed) override {
    seed_ = seed;
    decisions_ = 0;
  }
  Chain Choose(GameSession& session) override;

  // Plays `chain` on a copy of `snapshot` made on `copy`'s runtime, with
  // refills from `seed`. Call inside copy.Run().
  static TrialResult Trial(SessionCopy& copy, const BoardSnapshot& snapshot, const LevelData& level, const Chain& chain,
                           uint64_t seed);

 private:
  int breadth_;
  uint64_t seed_ = 1;
  uint64_t decisions_ = 0;
  std::unique_ptr<SessionCopy> copy_;
};

}  // namespace game
