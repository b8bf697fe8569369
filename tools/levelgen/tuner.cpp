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

// Moves each game needed to win with an open budget (kNever: no win).
// The games carry the level's own number (it seeds the policies' choices);
// the description plays under the worker's cache number.
std::vector<int> Needs(const std::shared_ptr<game::LevelData>& level, int number, const std::vector<int>& tutorial,
                       const std::string& policyName, uint64_t seedBase, int count, int& hangs) {
  std::unique_ptr<game::BotPolicy> policy = game::MakeBotPolicy(policyName);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    game::BotGameOptions g;
    g.level = number;
    g.description = level;
    g.firstChain = tutorial;  // the player follows the tutorial's hand
    g.seed = seedBase + static_cast<uint64_t>(i);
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

PolicyMeasure Measure(const std::shared_ptr<game::LevelData>& level, int number, const std::vector<int>& tutorial,
                      const std::string& policyName, int count) {
  std::unique_ptr<game::BotPolicy> policy = game::MakeBotPolicy(policyName);
  PolicyMeasure m;
  for (int i = 0; i < count; ++i) {
    game::BotGameOptions g;
    g.level = number;
    g.description = level;
    g.firstChain = tutorial;  // the player follows the tutorial's hand
    g.seed = kMeasureSeedBase + static_cast<uint64_t>(i);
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

// How far a measured level is from what it should be; lower is better.
// The strong bots are measured and reported; they do not pick the level,
// so their seed count never changes the files.
double Miss(const LevelRecord& r) { return std::abs(r.casual.Rate() - r.target); }
}  // namespace

TunedLevel TuneLevel(int number, const TuneOptions& opt) {
  const auto t0 = std::chrono::steady_clock::now();
  TunedLevel best;
  double bestMiss = std::numeric_limits<double>::infinity();
  std::vector<std::string> rejected;
  const double target = DesignedWinRate(number);
  game::ValidationOptions vopt;
  vopt.assetNumber = opt.assetNumber;
  vopt.startSeeds = 4;

  for (int variant = 0; variant < opt.variants; ++variant) {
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

    LevelRecord rec;
    rec.number = number;
    rec.variant = variant;
    rec.target = target;
    const std::vector<int> casual = Needs(level, number, built.tutorial, "casual", kCalibrationSeedBase,
                                          opt.calibrationSeeds, rec.calibrationHangs);
    const std::vector<int> greedy =
        Needs(level, number, built.tutorial, "greedy", kFloorSeedBase, opt.floorSeeds, rec.calibrationHangs);
    if (RateAt(casual, kOpenBudget) < target || RateAt(greedy, kOpenBudget) < 0.99) {
      rejected.push_back(tag + "too hard even with " + std::to_string(kOpenBudget) + " moves");
      continue;
    }
    // The strong bots must win: the budget never goes under what the
    // greedy bot needs in 8 games of 10; the lookahead bot, measured
    // below, does better, and the budget rises if it wins under 95 %.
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
    if (budget > kLongestBudget && variant + 1 < opt.variants) {
      rejected.push_back(tag + "needs " + std::to_string(budget) + " moves");
      continue;
    }
    if (rec.predicted > target + 0.08 && variant + 1 < opt.variants) {
      rejected.push_back(tag + "the strong bots' need gives the casual player " +
                         std::to_string(static_cast<int>(std::lround(rec.predicted * 100))) + " %");
      continue;
    }

    // Measured at the budget on seeds the calibration never saw. The
    // casual player first: a level off its target is not worth the others.
    level->Moves = budget;
    rec.moves = budget;
    rec.casual = Measure(level, number, built.tutorial, "casual", opt.measureSeeds);
    if (std::abs(rec.casual.Rate() - target) <= kBand || variant + 1 == opt.variants) {
      rec.greedy = Measure(level, number, built.tutorial, "greedy", opt.measureSeeds);
      rec.lookahead = Measure(level, number, built.tutorial, "lookahead", opt.lookaheadSeeds);
    }
    const bool measured = rec.lookahead.games > 0;
    const double miss = measured ? Miss(rec) : 20.0 + std::abs(rec.casual.Rate() - target);
    if (miss < bestMiss || !best.ok) {
      if (measured || !best.ok) {
        bestMiss = miss;
        best.built = built;
        best.built.level.Moves = rec.moves;
        best.record = rec;
        best.ok = true;
      }
    }
    if (measured && miss <= kBand) break;
    rejected.push_back(tag + "measured casual " +
                       std::to_string(static_cast<int>(std::lround(rec.casual.Rate() * 100))) + " % against " +
                       std::to_string(static_cast<int>(std::lround(target * 100))) + " %");
  }
  if (!best.ok) {
    best.record.number = number;
    best.record.rejected = rejected;
    return best;
  }
  LevelRecord& rec = best.record;
  game::LevelData& l = best.built.level;
  // A kept variant that was only measured for the casual player gets the
  // others now.
  if (rec.lookahead.games == 0) {
    auto level = std::make_shared<game::LevelData>(l);
    level->Name = std::to_string(opt.assetNumber);
    rec.greedy = Measure(level, number, best.built.tutorial, "greedy", opt.measureSeeds);
    rec.lookahead = Measure(level, number, best.built.tutorial, "lookahead", opt.lookaheadSeeds);
  }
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
  rec.rejected = rejected;
  rec.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return best;
}

}  // namespace levelgen
