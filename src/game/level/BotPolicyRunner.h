// Plays one level to its end with a policy, through pointer events, and
// records how it went. With checks on, the board invariants run after every
// settled move and event lifetimes are watched every frame.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/level/BotPolicy.h"
#include "game/level/HeadlessGameScreen.h"

namespace game {

class GameSession;
class EventLifetimeWatch;
class LevelData;

struct BotGameOptions {
  int level = 1;
  // A level held in memory to play instead of the file of `level` (tools);
  // it goes into the asset cache under its own number.
  std::shared_ptr<LevelData> description;
  // The first chain to draw, as a player follows a tutorial's hand. Empty:
  // the tutorial file of `level`, when it has one, else the policy's.
  std::vector<int> firstChain;
  uint64_t seed = 1;
  bool fastForward = true;
  bool check = false;
  bool viewNotes = true;  // with checks: also list where the view list strays (notes, not failures)
  int maxMoves = 500;     // a level is decided long before this
  // A move (release to input open again) that needs more frames than this
  // counts as a hang. Real-time frames: two minutes of game time.
  int maxFramesPerMove = 60 * 120;
};

struct BotGameResult {
  int level = 0;
  uint64_t seed = 0;
  Outcome outcome = Outcome::Running;
  bool hang = false;
  int moves = 0;      // chains drawn that the board took
  int movesLeft = 0;  // of the budget, at the end
  int stars = 0;
  int score = 0;
  int reshuffles = 0;
  int64_t frames = 0;
  double moveSeconds = 0;               // wall time spent in moves (release to rest)
  double chooseSeconds = 0;             // wall time the policy took
  std::vector<std::string> violations;  // invariant failures, hangs, errors
  // With checks: where the view list does not follow the board (see
  // BoardInvariants::CheckViews); reported, not a failure.
  std::vector<std::string> notes;
};

class BotPolicyRunner {
 public:
  static BotGameResult Play(const BotGameOptions& options, BotPolicy& policy);

  // Press on the first cell, one move per further cell, release.
  static void Draw(GameSession& session, const Chain& chain);
  // Steps (in the session's mode) until it is quiet or the level is decided
  // and done; false when maxFrames pass first.
  static bool StepUntilQuiet(GameSession& session, const HeadlessGameScreen& screen, int maxFrames,
                             EventLifetimeWatch* watch = nullptr);
};

}  // namespace game
