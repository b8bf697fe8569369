/*
 * Narrows the candidates to groups near a point of focus, then takes either the nearest chain or
 * the one with the highest noisy value. The end of the drawn chain becomes the focus of the next
 * Choose, so the focus and the generator both carry over between moves until Reset sets them
 * again.
 */
#include "game/level/BotPolicyCasual.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "game/board/LevelCreationSystem.h"
#include "game/level/BotPolicyGreedy.h"
#include "game/level/GameSession.h"

namespace game {

namespace {
constexpr int kGroupsNoticed = 4;
constexpr int kFirstSeenOneIn = 5;
constexpr int kBoostersOneIn = 7;
constexpr double kGoalWeight = 5.0;
constexpr double kLengthWeight = 0.5;
constexpr double kWhim = 2.5;
constexpr double kBoosterWeight = 3.0;
constexpr int kLongChain = 6;
constexpr int kLetGoOneIn = 3;

// Finds the root of a cell's group and shortens the path on the way: with parents 3->2->1->0,
// Find(3) links 3 to 1 and returns 0.
int Find(std::vector<int>& parent, int i) {
  while (parent[static_cast<size_t>(i)] != i)
    i = parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
  return i;
}
}  // namespace

// The old focus is dropped because it is a cell index of the last board, which may have had
// another width.
void BotPolicyCasual::Reset(uint64_t seed) {
  rng_.Seed(seed, 0xca5ba1ULL);
  focus_ = -1;
}

Chain BotPolicyCasual::Choose(GameSession& session) {
  std::vector<Chain> all = CandidateChains(session);
  LevelCreationSystem* board = session.Board();
  if (all.empty() || !board) return {};
  const int width = board->Width, height = board->Height, n = width * height;
  const int fx = focus_ >= 0 ? focus_ % width : width / 2;
  const int fy = focus_ >= 0 ? focus_ / width : height / 2;
  // The larger of the column and row offsets, so a diagonal neighbour is as near as a straight
  // one.
  auto distance = [&](int cell) { return std::max(std::abs(cell % width - fx), std::abs(cell / width - fy)); };

  // Cells that appear in one chain belong to one group.
  std::vector<int> parent(static_cast<size_t>(n));
  std::iota(parent.begin(), parent.end(), 0);
  for (const Chain& c : all)
    for (size_t k = 1; k < c.size(); ++k) parent[static_cast<size_t>(Find(parent, c[k]))] = Find(parent, c[0]);
  // Indexed by group root, so it is filled only after all the joins are done. Roots left at 1 <<
  // 20 are cells in no chain and are skipped below.
  std::vector<int> groupDistance(static_cast<size_t>(n), 1 << 20);
  for (const Chain& c : all)
    for (int cell : c) {
      int& d = groupDistance[static_cast<size_t>(Find(parent, cell))];
      d = std::min(d, distance(cell));
    }
  std::vector<int> groups;
  for (int i = 0; i < n; ++i)
    if (Find(parent, i) == i && groupDistance[static_cast<size_t>(i)] < (1 << 20)) groups.push_back(i);
  // Equally near groups are noticed in no fixed order.
  std::vector<std::pair<int, uint32_t>> order;
  // The tie-breaker is drawn once per group before sorting; drawing it inside the comparison would
  // give the sort an inconsistent order.
  for (int g : groups) order.push_back({g, rng_.NextU32()});
  std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
    const int da = groupDistance[static_cast<size_t>(a.first)], db = groupDistance[static_cast<size_t>(b.first)];
    return da != db ? da < db : a.second < b.second;
  });
  std::vector<char> noticed(static_cast<size_t>(n), 0);
  for (size_t k = 0; k < order.size() && k < static_cast<size_t>(kGroupsNoticed); ++k)
    noticed[static_cast<size_t>(order[k].first)] = 1;

  // Never empty: there is at least one chain, so at least one group is ranked and noticed. One
  // cell identifies a chain's group, since all its cells share a root.
  std::vector<const Chain*> seen;
  for (const Chain& c : all)
    if (noticed[static_cast<size_t>(Find(parent, c[0]))]) seen.push_back(&c);

  Chain pick;
  if (rng_.Range(0, kFirstSeenOneIn) == 0) {
    // The first chain that catches the eye: the one starting nearest.
    const Chain* first = seen.front();
    for (const Chain* c : seen)
      if (distance(c->front()) < distance(first->front())) first = c;
    pick = *first;
  } else {
    const bool boosters = rng_.Range(0, kBoostersOneIn) == 0;
    double best = -1e9;
    for (const Chain* c : seen) {
      const ChainEstimate e = BotPolicyGreedy::Estimate(session, *c);
      // A goal item (5) outweighs the largest whim (2.5), so whim alone cannot overturn a whole
      // item. Four fruit that take three items are worth 15 + 2 plus the whim.
      double v = kGoalWeight * e.goals + kLengthWeight * e.length + rng_.Range(0.0f, static_cast<float>(kWhim));
      if (boosters) v += kBoosterWeight * e.boosters;
      if (v > best) {
        best = v;
        pick = *c;
      }
    }
  }
  // Cutting from the end keeps a connected path: a chain of 8 becomes one of 3 to 7. The focus is
  // set afterwards, from the end that is really drawn.
  if (static_cast<int>(pick.size()) >= kLongChain && rng_.Range(0, kLetGoOneIn) == 0)
    pick.resize(static_cast<size_t>(rng_.Range(3, static_cast<int>(pick.size()))));
  focus_ = pick.back();
  return pick;
}

}  // namespace game
