/*
 * Chooses a chain by playing the likeliest ones out. Choose drops equivalent candidates, ranks the
 * rest by the greedy estimate and hands the best few to Trial, which restores the same snapshot
 * into a new headless game each time. The moves are drawn in those games, not in the session
 * passed in. The trials run one after another on the runtime of a single SessionCopy, made at
 * first need and kept.
 */
#include "game/level/BotPolicyLookahead.h"

#include <algorithm>
#include <set>

#include "engine/audio/null_device.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "game/goals/GoalsModel.h"
#include "game/level/BoardSnapshot.h"
#include "game/level/BotPolicyGreedy.h"
#include "game/level/BotPolicyRunner.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGame.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/services/SilentSound.h"
#include "game/services/SoundManager.h"

namespace game {

namespace {
constexpr int kTrialFrames = 60 * 120;

// Chains that clear the same cells and end on the same cell play the same.
std::vector<Chain> Distinct(std::vector<Chain> chains) {
  // Paths 1,2,8 and 2,1,8 share a key, while 8,2,1 ends elsewhere and stays. The first of each set
  // survives, in search order.
  std::set<std::pair<std::vector<int>, int>> seen;
  std::vector<Chain> out;
  for (Chain& c : chains) {
    std::vector<int> cells = c;
    std::sort(cells.begin(), cells.end());
    if (seen.insert({cells, c.back()}).second) out.push_back(std::move(c));
  }
  return out;
}
}  // namespace

// A trial that did not restore or settle loses to one that did, whatever it scored.
bool TrialResult::BetterThan(const TrialResult& o) const {
  if (ok != o.ok) return ok;
  if (won != o.won) return won;
  if (goals != o.goals) return goals > o.goals;
  return score > o.score;
}

TrialResult BotPolicyLookahead::Trial(SessionCopy& copy, const BoardSnapshot& snapshot, const LevelData& level,
                                      const Chain& chain, uint64_t seed) {
  TrialResult r;
  copy.Runtime().clock.Reset();
  HeadlessGameOptions ho;
  ho.runtime = &copy.Runtime();
  ho.warmPools = false;  // a trial lives one move: views are made as it needs them
  HeadlessGame game(ho);
  GameSession& trial = game.session;
  HeadlessGameScreen& screen = game.screen;
  if (!snapshot.Restore(trial, level)) return r;
  // Seeded after the restore, so whatever the restore drew does not shift the refills of the move.
  trial.Runtime().random.Seed(seed);
  BotPolicyRunner::Draw(trial, chain);
  r.ok = BotPolicyRunner::StepUntilQuiet(trial, screen, kTrialFrames);
  r.won = screen.outcome == Outcome::Won;
  r.score = trial.Score() - snapshot.score;
  const std::vector<GoalEntry>& goals = trial.Goals().Entries();
  const int tileScore = std::max(1, trial.Config().DefaultTileScore);
  for (size_t k = 0; k < goals.size() && k < snapshot.goals.size(); ++k) {
    const LevelGoal& g = goals[k].goal;
    if (g.Type() == GoalType::CollectScores) {
      // A score goal does not count down: its progress is the score gained
      // towards the target, in fruit.
      const int missing = std::max(0, g.Data().Amount - snapshot.score);
      // With a target of 1000, a snapshot score of 940, a gain of 150 and 10 a fruit, this adds
      // min(60, 150) / 10 = 6.
      r.goals += static_cast<double>(std::min(missing, r.score)) / tileScore;
    } else {
      r.goals += std::max(0, snapshot.goals[k].amount - g.Amount());
    }
  }
  return r;
}

Chain BotPolicyLookahead::Choose(GameSession& session) {
  std::vector<Chain> all = Distinct(CandidateChains(session));
  if (all.size() <= 1) return all.empty() ? Chain{} : all.front();
  // The greedy view ranks the candidates; only the best few are tried.
  std::vector<std::pair<ChainEstimate, size_t>> ranked;
  for (size_t i = 0; i < all.size(); ++i) ranked.push_back({BotPolicyGreedy::Estimate(session, all[i]), i});
  // Stable, so equal estimates keep their search order and the same chains are tried each time.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first.BetterThan(b.first); });
  std::vector<Chain> tries;
  for (size_t k = 0; k < ranked.size() && static_cast<int>(tries.size()) < breadth_; ++k)
    tries.push_back(all[ranked[k].second]);

  const BoardSnapshot snapshot = BoardSnapshot::Take(session);
  const LevelData level = *session.Level();
  // All trials of one decision share this seed, so they differ by chain and not by luck of the
  // refills. The counter changes it for the next decision: policy seed 1 gives 7920, then 7921.
  const uint64_t seed = seed_ * 7919ULL + ++decisions_;
  if (!copy_) copy_ = std::make_unique<SessionCopy>();
  // Sized in advance, so results[k] always belongs to tries[k].
  std::vector<TrialResult> results(tries.size());
  copy_->Run([&] {
    for (size_t k = 0; k < tries.size(); ++k) results[k] = Trial(*copy_, snapshot, level, tries[k], seed);
  });
  // Ties stay with the lower index, the chain that the greedy estimate ranked higher. This needs
  // at least one try, so breadth_ must be 1 or more.
  size_t best = 0;
  for (size_t k = 1; k < tries.size(); ++k)
    if (results[k].BetterThan(results[best])) best = k;
  return tries[best];
}

}  // namespace game
