// How a bot chooses its next chain on a board at rest. Policies see the
// session (board, goals, score) and answer with cell indices in drawing
// order; the runner draws them through pointer events like a player.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class GameSession;
struct ChainList;

using Chain = std::vector<int>;

class BotPolicy {
 public:
  virtual ~BotPolicy() = default;
  virtual std::string Name() const = 0;
  // A new game starts; `seed` feeds the policy's own random choices (never
  // the game's generator, so a policy does not change the refills).
  virtual void Reset(uint64_t seed) { (void)seed; }
  // The chain to draw now; empty when the policy sees none.
  virtual Chain Choose(GameSession& session) = 0;
};

// "random", "casual", "greedy" or "lookahead"; null for an unknown name.
std::unique_ptr<BotPolicy> MakeBotPolicy(const std::string& name);
const std::vector<std::string>& BotPolicyNames();

// Every chain a player could draw now, as the policies see them.
std::vector<Chain> CandidateChains(GameSession& session);
// The same, end to end in `out` (for a policy that looks at one of them).
void CandidateChains(GameSession& session, ChainList& out);

}  // namespace game
