/*
 * Builds a policy object from its name and supplies the chains that policies choose between. Both
 * forms of CandidateChains ask the same search with the same limits, so policies using either one
 * judge the same kind of pool.
 */
#include "game/level/BotPolicy.h"

#include "game/board/ChainFinder.h"
#include "game/board/LevelCreationSystem.h"
#include "game/level/BotPolicyCasual.h"
#include "game/level/BotPolicyGreedy.h"
#include "game/level/BotPolicyLookahead.h"
#include "game/level/BotPolicyRandom.h"
#include "game/level/GameSession.h"

namespace game {

// Each name here needs its own branch in MakeBotPolicy, which otherwise returns null for it.
const std::vector<std::string>& BotPolicyNames() {
  static const std::vector<std::string> names{"random", "casual", "greedy", "lookahead"};
  return names;
}

std::unique_ptr<BotPolicy> MakeBotPolicy(const std::string& name) {
  if (name == "random") return std::make_unique<BotPolicyRandom>();
  if (name == "casual") return std::make_unique<BotPolicyCasual>();
  if (name == "greedy") return std::make_unique<BotPolicyGreedy>();
  if (name == "lookahead") return std::make_unique<BotPolicyLookahead>();
  return nullptr;
}

namespace {
// Bounds the search, because the number of paths through a large group grows exponentially with
// its size.
ChainSearch BotSearch() {
  ChainSearch search;
  search.maxLength = 16;
  search.maxChains = 600;
  search.maxPerStart = 40;
  return search;
}
}  // namespace

std::vector<Chain> CandidateChains(GameSession& session) {
  LevelCreationSystem* board = session.Board();
  if (!board || !board->TileEntities.IsCreated()) return {};
  return ChainFinder::Find(session.World(), board->TileEntities, board->Width, board->Height, BotSearch());
}

// The list is emptied before the board is checked, so a caller that reuses `out` never finds the
// last move's chains when there is no board.
void CandidateChains(GameSession& session, ChainList& out) {
  out.cells.clear();
  out.ends.clear();
  LevelCreationSystem* board = session.Board();
  if (!board || !board->TileEntities.IsCreated()) return;
  ChainFinder::FindInto(session.World(), board->TileEntities, board->Width, board->Height, BotSearch(), out);
}

}  // namespace game
