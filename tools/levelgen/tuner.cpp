#include "tuner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

#include "game/level/BotPolicy.h"
#include "game/level/BotPolicyRunner.h"
#include "game/level/LevelValidator.h"

namespace levelgen {

namespace {
constexpr int kOpenBudget = 150;
// A level that needs more moves than this is a chore, however it is tuned.
constexpr int kLongestBudget = 60;
constexpr int kNever = std::numeric_limits<int>::max();
constexpr uint64_t kCalibrationSeedBase = 100001;
constexpr uint64_t kFloorSeedBase = 200001;
constexpr uint64_t kMeasureSeedBase = 1;
constexpr double kBand = 0.10;
constexpr double kLookaheadMark = 0.95;

// One game of the level as the tuner plays it: under its own number (it
// seeds the policies' choices), the player following the tutorial's hand.
game::BotGameOptions GameOf(const std::shared_ptr<game::LevelData>& level, int number, const std::vector<int>& tutorial,
                            uint64_t seed) {
  game::BotGameOptions g;
  g.level = number;
  g.description = level;
  g.firstChain = tutorial;
  g.seed = seed;
  return g;
}

// Moves each game needed to win with an open budget (kNever: no win).
// The description plays under the worker's cache number.
std::vector<int> Needs(const std::shared_ptr<game::LevelData>& level, int number, const std::vector<int>& tutorial,
                       const std::string& policyName, uint64_t seedBase, int count, int& hangs) {
  std::unique_ptr<game::BotPolicy> policy = game::MakeBotPolicy(policyName);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    game::BotGameOptions g = GameOf(level, number, tutorial, seedBase + static_cast<uint64_t>(i));
    g.maxMoves = kOpenBudget;
    const game::BotGameResult r = game::BotPolicyRunner::Play(g, *policy);
    hangs += r.hang;
    out.push_back(r.outcome == game::Outcome::Won ? r.moves : kNever);
  }
  std::sort(out.begin(), out.end());
  return out;
}

double RateAt(const std::vector<int>& sortedNeeds, int budget) {
  if (sortedNeeds.empty()) return 0;
  const auto n = std::upper_bound(sortedNeeds.begin(), sortedNeeds.end(), budget) - sortedNeeds.begin();
  return static_cast<double>(n) / static_cast<double>(sortedNeeds.size());
}

// Plays `count` games at the level's budget with every invariant checked.
// With `maxLosses` set, stops once more games than that are lost: the rate
// can no longer reach the mark and the rest would be wasted (the measure is
// then marked cut and is not reported).
PolicyMeasure Measure(const std::shared_ptr<game::LevelData>& level, int number, const std::vector<int>& tutorial,
                      const std::string& policyName, int count, int maxLosses = -1) {
  std::unique_ptr<game::BotPolicy> policy = game::MakeBotPolicy(policyName);
  PolicyMeasure m;
  for (int i = 0; i < count; ++i) {
    game::BotGameOptions g = GameOf(level, number, tutorial, kMeasureSeedBase + static_cast<uint64_t>(i));
    g.check = true;
    g.viewNotes = false;
    const game::BotGameResult r = game::BotPolicyRunner::Play(g, *policy);
    ++m.games;
    m.hangs += r.hang;
    m.violations += static_cast<int>(r.violations.size());
    if (r.outcome == game::Outcome::Won) {
      ++m.wins;
      m.winScores.push_back(r.score);
    }
    if (maxLosses >= 0 && m.games - m.wins > maxLosses) {
      m.cut = true;
      break;
    }
  }
  std::sort(m.winScores.begin(), m.winScores.end());
  return m;
}

int Percentile(const std::vector<int>& sorted, double p) {
  if (sorted.empty()) return 0;
  const size_t i = std::min(sorted.size() - 1, static_cast<size_t>(std::floor(p * (sorted.size() - 1) + 0.5)));
  return sorted[i];
}

std::string GoalsText(const game::LevelData& l) {
  std::ostringstream out;
  for (size_t i = 0; i < l.Goals.size(); ++i) {
    const game::LevelGoalData& g = l.Goals[i];
    out << (i ? ", " : "") << g.Amount << " ";
    switch (g.Type) {
      case game::GoalType::CollectTiles:
        out << "fruit " << game::ToInt(g.ColorTileType) + 1;
        break;
      case game::GoalType::CollectRandomTiles:
        out << "fruit";
        break;
      case game::GoalType::CollectSlots:
        out << game::ToString(g.SlotType);
        break;
      case game::GoalType::CollectBlockers:
        out << game::ToString(g.BlockerType);
        break;
      case game::GoalType::CollectCollectibles:
        out << game::ToString(g.CollectibleType);
        break;
      case game::GoalType::CollectScores:
        out << "points";
        break;
    }
  }
  return out.str();
}

// Lookahead games a level may lose and still count as won 95 % of the time.
int LookaheadLossesAllowed(int games) { return games - static_cast<int>(std::ceil(kLookaheadMark * games - 1e-9)); }

// A variant built and measured for the casual player at its budget.
struct Candidate {
  BuiltLevel built;
  LevelRecord rec;
  std::vector<int> casualNeeds;     // open-budget calibration, sorted
  std::vector<int> lookaheadNeeds;  // open budget, on the measured seeds
  bool lookaheadPassed = false;
};

// The budget at which the lookahead bot wins 95 % of the measured seeds,
// from its open-budget games on them: a game played at a budget follows the
// open one up to it. Never under the casual budget.
int LookaheadBudget(Candidate& c, int number, const TuneOptions& opt) {
  auto level = std::make_shared<game::LevelData>(c.built.level);
  level->Name = std::to_string(opt.assetNumber);
  level->Moves = kOpenBudget;
  c.lookaheadNeeds =
      Needs(level, number, c.built.tutorial, "lookahead", kMeasureSeedBase, opt.lookaheadSeeds, c.rec.calibrationHangs);
  // A budget the bot has lost at already is not tried again.
  int budget = c.rec.lookahead.games > 0 ? c.rec.moves + 1 : c.rec.moves;
  while (budget < kOpenBudget && RateAt(c.lookaheadNeeds, budget) < kLookaheadMark) ++budget;
  return budget;
}

// Raises the budget of `c` to `budget` and measures it there in full (the
// figure kept is always the one at the budget), one more move at a time
// while the lookahead bot still loses too many.
bool RaiseForLookahead(Candidate& c, int budget, int number, const TuneOptions& opt) {
  auto level = std::make_shared<game::LevelData>(c.built.level);
  level->Name = std::to_string(opt.assetNumber);
  const int casualBudget = c.rec.moves;
  for (int tries = 0; tries < 4 && budget <= kOpenBudget; ++tries, ++budget) {
    level->Moves = budget;
    const PolicyMeasure la = Measure(level, number, c.built.tutorial, "lookahead", opt.lookaheadSeeds,
                                     LookaheadLossesAllowed(opt.lookaheadSeeds));
    const double open = RateAt(c.lookaheadNeeds, budget);
    c.rec.rejected.push_back("lookahead at " + std::to_string(budget) + " moves: " + std::to_string(la.wins) + " of " +
                             std::to_string(la.games) + " won (" +
                             std::to_string(static_cast<int>(std::lround(open * opt.lookaheadSeeds))) +
                             " by its open games)");
    if (la.cut) continue;
    c.rec.lookahead = la;
    c.rec.moves = budget;
    c.built.level.Moves = budget;
    c.rec.predicted = RateAt(c.casualNeeds, budget);
    c.rec.casual = Measure(level, number, c.built.tutorial, "casual", opt.measureSeeds);
    if (budget > casualBudget) c.rec.raisedFrom = casualBudget;
    c.lookaheadPassed = true;
    return true;
  }
  return false;
}
}  // namespace

TunedLevel TuneLevel(int number, const TuneOptions& opt) {
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<std::string> rejected;
  const double target = DesignedWinRate(number);
  game::ValidationOptions vopt;
  vopt.assetNumber = opt.assetNumber;
  vopt.startSeeds = 4;
  const int lossesAllowed = LookaheadLossesAllowed(opt.lookaheadSeeds);

  // Variants in turn until one meets the casual target at a budget the
  // lookahead bot wins; the others are kept as candidates.
  std::vector<Candidate> candidates;
  int chosen = -1;
  const int lastVariant = opt.variants - 1;
  for (int variant = 0; variant <= lastVariant && chosen < 0; ++variant) {
    BuiltLevel built = BuildLevel(number, variant, opt.seed);
    const std::string tag = "variant " + std::to_string(variant) + ": ";
    built.level.Moves = kOpenBudget;
    built.level.Star1Score = 10;
    built.level.Star2Score = 20;
    built.level.Star3Score = 30;
    const std::vector<std::string> problems = game::ValidateLevel(built.level, "level " + std::to_string(number), vopt);
    if (!problems.empty()) {
      rejected.push_back(tag + problems.front());
      continue;
    }
    auto level = std::make_shared<game::LevelData>(built.level);
    level->Name = std::to_string(opt.assetNumber);

    Candidate c;
    LevelRecord& rec = c.rec;
    rec.number = number;
    rec.variant = variant;
    rec.target = target;
    c.casualNeeds = Needs(level, number, built.tutorial, "casual", kCalibrationSeedBase, opt.calibrationSeeds,
                          rec.calibrationHangs);
    const std::vector<int>& casual = c.casualNeeds;
    const std::vector<int> greedy =
        Needs(level, number, built.tutorial, "greedy", kFloorSeedBase, opt.floorSeeds, rec.calibrationHangs);
    if (RateAt(casual, kOpenBudget) < target || RateAt(greedy, kOpenBudget) < 0.99) {
      rejected.push_back(tag + "too hard even with " + std::to_string(kOpenBudget) + " moves");
      continue;
    }
    // The strong bots must win: the budget never goes under what the
    // greedy bot needs in 8 games of 10; the lookahead bot, measured
    // below, must win 95 % at it.
    const int floor = greedy[static_cast<size_t>(std::ceil(0.80 * (greedy.size() - 1)))];
    int budget = floor;
    double bestGap = std::abs(RateAt(casual, budget) - target);
    for (int b = floor + 1; b <= kOpenBudget; ++b) {
      const double gap = std::abs(RateAt(casual, b) - target);
      if (gap < bestGap) {
        bestGap = gap;
        budget = b;
      }
      if (RateAt(casual, b) > target + kBand) break;
    }
    rec.predicted = RateAt(casual, budget);
    if (budget > kLongestBudget && variant < lastVariant) {
      rejected.push_back(tag + "needs " + std::to_string(budget) + " moves");
      continue;
    }
    if (rec.predicted > target + 0.08 && variant < lastVariant) {
      rejected.push_back(tag + "the strong bots' need gives the casual player " +
                         std::to_string(static_cast<int>(std::lround(rec.predicted * 100))) + " %");
      continue;
    }

    // Measured at the budget on seeds the calibration never saw: the
    // casual player first, then, on a level on its target, the lookahead
    // bot, stopped as soon as it has lost too many to reach 95 %.
    level->Moves = budget;
    rec.moves = budget;
    built.level.Moves = budget;
    rec.casual = Measure(level, number, built.tutorial, "casual", opt.measureSeeds);
    const bool inBand = std::abs(rec.casual.Rate() - target) <= kBand;
    if (inBand) {
      rec.lookahead = Measure(level, number, built.tutorial, "lookahead", opt.lookaheadSeeds, lossesAllowed);
      c.lookaheadPassed = !rec.lookahead.cut;
    }
    c.built = std::move(built);
    if (c.lookaheadPassed) chosen = static_cast<int>(candidates.size());
    if (!inBand)
      rejected.push_back(tag + "measured casual " +
                         std::to_string(static_cast<int>(std::lround(rec.casual.Rate() * 100))) + " % against " +
                         std::to_string(static_cast<int>(std::lround(target * 100))) + " %");
    else if (!c.lookaheadPassed)
      rejected.push_back(tag + "the lookahead bot lost " + std::to_string(rec.lookahead.games - rec.lookahead.wins) +
                         " of " + std::to_string(rec.lookahead.games) + " at " + std::to_string(budget) + " moves");
    candidates.push_back(std::move(c));
  }
  TunedLevel best;
  if (candidates.empty()) {
    best.record.number = number;
    best.record.rejected = rejected;
    return best;
  }
  if (chosen < 0) {
    // None won both ways: the budget goes up until the lookahead bot wins,
    // on the variant (of the three nearest the casual target) that the
    // raise takes least far from it; the casual player then wins more than
    // designed.
    std::vector<size_t> order(candidates.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto miss = [&](const Candidate& c) { return std::abs(c.rec.casual.Rate() - target); };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return miss(candidates[a]) < miss(candidates[b]); });
    order.resize(std::min<size_t>(order.size(), 3));
    std::vector<std::pair<double, size_t>> raised;
    std::vector<int> budgets(candidates.size(), 0);
    for (size_t i : order) {
      budgets[i] = LookaheadBudget(candidates[i], number, opt);
      raised.push_back({std::abs(RateAt(candidates[i].casualNeeds, budgets[i]) - target), i});
    }
    std::stable_sort(raised.begin(), raised.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < raised.size() && chosen < 0; ++k)
      if (RaiseForLookahead(candidates[raised[k].second], budgets[raised[k].second], number, opt))
        chosen = static_cast<int>(raised[k].second);
    if (chosen < 0) chosen = static_cast<int>(order.front());
  }
  Candidate& kept = candidates[static_cast<size_t>(chosen)];
  best.built = std::move(kept.built);
  best.record = std::move(kept.rec);
  best.ok = true;
  {
    // The greedy bot is measured once, on the kept level at its budget.
    auto level = std::make_shared<game::LevelData>(best.built.level);
    level->Name = std::to_string(opt.assetNumber);
    best.record.greedy = Measure(level, number, best.built.tutorial, "greedy", opt.measureSeeds);
    if (best.record.lookahead.games < opt.lookaheadSeeds)
      best.record.lookahead = Measure(level, number, best.built.tutorial, "lookahead", opt.lookaheadSeeds);
  }
  LevelRecord& rec = best.record;
  game::LevelData& l = best.built.level;
  // Stars: one with any win, two at the casual median, three at its 90th
  // percentile; strictly ascending in steps of ten.
  const std::vector<int>& scores = !rec.casual.winScores.empty() ? rec.casual.winScores : rec.greedy.winScores;
  int s1 = std::max(10, Percentile(scores, 0.0) / 10 * 10);
  int s2 = std::max(s1 + 10, (Percentile(scores, 0.5) + 5) / 10 * 10);
  int s3 = std::max(s2 + 10, (Percentile(scores, 0.9) + 5) / 10 * 10);
  l.Star1Score = s1;
  l.Star2Score = s2;
  l.Star3Score = s3;
  l.Name = std::to_string(number);
  rec.star1 = s1;
  rec.star2 = s2;
  rec.star3 = s3;
  rec.chapter = ChapterOf(number).title;
  rec.shape = best.built.shape;
  {
    std::string e;
    for (Element x : best.built.elements) e += (e.empty() ? "" : "+") + std::string(ElementName(x));
    rec.elements = e.empty() ? "-" : e;
  }
  rec.goals = GoalsText(l);
  rec.width = l.Width;
  rec.height = l.Height;
  rec.colours = static_cast<int>(l.AvailableColors.size());
  rec.tutorial = !best.built.tutorial.empty();
  rejected.insert(rejected.end(), rec.rejected.begin(), rec.rejected.end());
  rec.rejected = rejected;
  rec.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return best;
}

}  // namespace levelgen
