// Plays like a casual player, between the random and the greedy bots; the
// level budgets are tuned on it. What it does, each move:
//  - It looks where its last chain ended (the middle of the board at the
//    start) and notices only the colour groups nearest to that point: the
//    closest four groups of fruit that can be chained (a group is the set of
//    same-colour cells its chains share).
//  - One move in five it simply takes the nearest chain it noticed.
//  - Otherwise it values each noticed chain by the goal items it takes (5
//    each, judged from the board as the greedy bot does) and by its length
//    (0.5 a fruit), plus a whim of up to 2.5, and draws the best.
//  - It counts the boosters a chain sets off only about one move in seven
//    (3 each); otherwise it neither seeks nor avoids them.
//  - A chain of six or more is let go early a third of the time: it stops
//    at a random length from three up, one short of the whole.
// All its choices come from its own generator, seeded per game.
#pragma once
#include "engine/base/random.h"
#include "game/level/BotPolicy.h"

namespace game {

class BotPolicyCasual : public BotPolicy {
 public:
  std::string Name() const override { return "casual"; }
  void Reset(uint64_t seed) override;
  Chain Choose(GameSession& session) override;

 private:
  fw::Rng rng_;
  int focus_ = -1;  // cell the player looks at; -1: the board's middle
};

}  // namespace game
