#include "game/level/BotPolicyRunner.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/audio/null_device.h"
#include "engine/base/assets.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "engine/tween/tween.h"
#include "game/board/LevelCreationSystem.h"
#include "game/level/BoardInvariants.h"
#include "game/level/FastForward.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGame.h"
#include "game/level/LevelValidator.h"
#include "game/model/Components.h"
#include "game/model/GameState.h"
#include "game/services/SilentSound.h"
#include "game/services/SoundManager.h"

namespace game {

namespace {
using WallClock = std::chrono::steady_clock;
// The steady clock never runs backwards, so a change of the system time cannot spoil a
// measurement.
double Since(WallClock::time_point t0) { return std::chrono::duration<double>(WallClock::now() - t0).count(); }

void Report(BotGameResult& r, const std::string& when, const std::vector<std::string>& lines) {
  for (const std::string& l : lines) r.violations.push_back(when + ": " + l);
}

// Once the level is decided, what is still under way (the last fall, a
// booster wave, an effect) is let finish before the board is checked; the
// input stays locked then.
bool Done(GameSession& s) {
  fw::ecs::World& w = s.World();
  return !FastForward::WorkPending(s) && !w.CountWith<PendingBoosterData>() && !s.State().IsBoosting &&
         !s.State().IsKnifeCutting && !s.State().IsSwapping && !fw::tween::Tweens().AnyAnimating() &&
         s.Context().boosterWave.pending.empty();
}
}  // namespace

void BotPolicyRunner::Draw(GameSession& session, const Chain& chain) {
  if (chain.empty()) return;
  session.PushDrag(chain);
}

bool BotPolicyRunner::StepUntilQuiet(GameSession& s, const HeadlessGameScreen& screen, int maxFrames,
                                     EventLifetimeWatch* watch) {
  // Advance comes before the test, so a drag that was just pushed gets at least one frame before
  // the board can be called quiet.
  for (int i = 0; i < maxFrames; ++i) {
    s.Advance();
    if (watch) watch->Observe(s);
    // The outcome is read again after each frame because the level can be decided in the middle of
    // a move, and the test for rest changes from then on.
    if (screen.outcome != Outcome::Running ? Done(s) : FastForward::Quiet(s)) return true;
  }
  return false;
}

BotGameResult BotPolicyRunner::Play(const BotGameOptions& opt, BotPolicy& policy) {
  BotGameResult r;
  r.level = opt.level;
  r.seed = opt.seed;
  // Each game gets fresh settings: the stored colour order of one game must
  // not leak into the next one played on this thread. The thread's store is
  // emptied rather than made anew (opening one was a tenth of a short game's CPU);
  // per thread because games run on several threads at once.
  static thread_local std::unique_ptr<fw::KvStore> prefs;
  if (prefs)
    prefs->DeleteAll();
  else
    prefs = fw::KvStore::OpenInMemory();
  fw::SetThreadPrefs(prefs.get());
  fw::Clock().Reset();
  fw::Random().Seed(opt.seed);
  SilentSound silence;
  policy.Reset(opt.seed * 1000003ULL + static_cast<uint64_t>(opt.level));
  {
    HeadlessGameOptions ho;
    ho.fastForward = opt.fastForward;
    HeadlessGame game(ho);
    GameSession& session = game.session;
    HeadlessGameScreen& screen = game.screen;
    EventLifetimeWatch watchStore;
    EventLifetimeWatch* watch = opt.check ? &watchStore : nullptr;
    if (!(opt.description ? session.Start(opt.description) : session.Start(opt.level))) {
      r.violations.push_back("level " + std::to_string(opt.level) + " did not start");
    } else if (!StepUntilQuiet(session, screen, opt.maxFramesPerMove, watch)) {
      r.hang = true;
      r.violations.push_back("the board did not come to rest after it was built");
    } else {
      int rejected = 0;
      // A level with a tutorial opens with its chain: the hand shows it and
      // nothing else is taken while it shows.
      Chain first = opt.firstChain;
      if (first.empty() && !opt.description) {
        std::vector<std::string> ignored;
        const std::string tutorial = fw::AssetRoot() + "/tutorials/" + std::to_string(opt.level) + ".json";
        if (std::filesystem::exists(tutorial)) ReadTutorialCells(tutorial, first, ignored);
      }
      while (screen.outcome == Outcome::Running && r.moves < opt.maxMoves) {
        if (opt.check) {
          // A level may start with empty cells; the first settle fills them.
          std::vector<std::string> found;
          if (r.moves > 0) BoardInvariants::CheckFilled(session, found);
          BoardInvariants::CheckCells(session, found);
          BoardInvariants::CheckPools(session, found);
          BoardInvariants::CheckNoEvents(session, found);
          Report(r, "before move " + std::to_string(r.moves + 1), found);
          std::vector<std::string> views;
          if (opt.viewNotes) BoardInvariants::CheckViews(session, views);
          for (const std::string& v : views) r.notes.push_back("before move " + std::to_string(r.moves + 1) + ": " + v);
        }
        auto t0 = WallClock::now();
        Chain chain = r.moves == 0 && !first.empty() ? first : policy.Choose(session);
        first.clear();
        r.chooseSeconds += Since(t0);
        if (chain.empty()) {
          r.violations.push_back("move " + std::to_string(r.moves + 1) + ": no chain on a board at rest");
          break;
        }
        const int before = session.MovesLeft();
        const int64_t startFrame = session.FrameCount();
        t0 = WallClock::now();
        Draw(session, chain);
        const bool ended = StepUntilQuiet(session, screen, opt.maxFramesPerMove, watch);
        r.moveSeconds += Since(t0);
        if (!ended) {
          r.hang = true;
          r.violations.push_back("move " + std::to_string(r.moves + 1) + " did not end within " +
                                 std::to_string(session.FrameCount() - startFrame) + " frames");
          break;
        }
        // A board that came to rest with holes the refill or gravity should
        // have closed never settles either: nothing will fill them.
        if (std::vector<std::string> holes; BoardInvariants::CheckFilled(session, holes), !holes.empty()) {
          r.hang = true;
          Report(r, "after move " + std::to_string(r.moves + 1) + ", the board never settles", holes);
          break;
        }
        if (session.MovesLeft() == before && screen.outcome == Outcome::Running) {
          // The board did not take the chain: the policy saw something the
          // input does not accept.
          if (++rejected > 3) {
            r.violations.push_back("move " + std::to_string(r.moves + 1) + ": the board keeps refusing chains");
            break;
          }
          continue;
        }
        rejected = 0;
        ++r.moves;
      }
      if (opt.check) {
        Report(r, "at the end", BoardInvariants::Check(session));
        if (watch) Report(r, "events", watch->violations);
      }
    }
    r.outcome = screen.outcome;
    r.movesLeft = std::max(0, session.MovesLeft());
    r.stars = session.ScoreBar().Stars();
    r.score = session.Score();
    r.reshuffles = screen.reshuffleNotices;
    r.frames = session.FrameCount();
  }
  fw::SetThreadPrefs(nullptr);
  return r;
}

}  // namespace game
