#include "app/window_app.h"

#include "app/game_window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/audio/audio.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/loop/frame_pacer.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/window.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "engine/tween/tween.h"
#include "game/board/ChainFinder.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TilePools.h"
#include "game/level/BoardPrinter.h"
#include "game/level/FastForward.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/level/ScriptRunner.h"
#include "game/model/FileUtils.h"
#include "game/powerups/PowerupController.h"
#include "game/screens/BoardView.h"
#include "game/screens/GameplayUI.h"
#include "game/services/SoundManager.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = game::GameSession::FixedStep;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
double Now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

const char* PowerupName(game::PowerupType t) {
  switch (t) {
    case game::PowerupType::Crusher:
      return "crushers";
    case game::PowerupType::Bomb:
      return "bombs";
    case game::PowerupType::Swap:
      return "swaps";
    default:
      return "colour bombs";
  }
}

// The screen of a windowed level: the headless verdicts, plus a word on
// the interface where a popup would open.
class WindowGameScreen : public game::HeadlessGameScreen {
 public:
  void OpenPowerupShop(game::PowerupType type) override {
    if (hud) hud->ShowNotice(std::string("No ") + PowerupName(type) + " left");
  }
  void OpenNoMoreMoves() override {
    HeadlessGameScreen::OpenNoMoreMoves();
    if (hud) hud->ShowNotice("No moves left: shuffling");
  }
  game::GameplayUI* hud = nullptr;
};

// One level on screen: its session, the board view and the interface.
struct Level {
  std::unique_ptr<WindowGameScreen> screen;
  std::unique_ptr<game::GameSession> session;
  std::unique_ptr<game::BoardView> view;
  std::unique_ptr<game::GameplayUI> hud;
  double endTimer = 0;  // seconds since the level was decided

  // The screen is left to the member destructors, which run after this body, because the session
  // was given a pointer to it.
  ~Level() {
    // The interface and the view read the session: they go first.
    hud.reset();
    view.reset();
    session.reset();
  }
};

class WindowGame {
 public:
  explicit WindowGame(const WindowRunOptions& o) : opt_(o) {}
  ~WindowGame() {
    StopLevel();
    // Only a window that played has a sound device to take back: a first use
    // of the sound manager here would open (and write) the player's store,
    // which a run that found no display must leave alone.
    if (audio_) game::SoundManager::Instance().SetDevice(nullptr);
    audio_.reset();
    gw_.renderer.reset();  // before the window's context goes
    fw::SetThreadPrefs(nullptr);
  }

  int Run();

 private:
  bool OpenWindow(bool vsync);
  bool StartLevel(int number);
  void StopLevel();
  void Resize();
  bool DrawFrame(float dt);  // false when the frame was the same as the last one drawn
  void CheckOutcome(float dt);
  bool Busy() const;         // something waits for a frame
  double NextDueIn() const;  // seconds until something changes by itself
  void CatchUp(double seconds);
  int Play();
  int Screenshot();
  int Bench();
  void DriveBot();
  // --autoplay: a simple player takes the longest chain half a second after
  // the board settles and goes on to the next level (sound measurements).
  void Autoplay(double now);
  void PrintReplay(int number, uint64_t seed) const;

  WindowRunOptions opt_;
  GameWindow gw_;
  std::unique_ptr<fw::audio::Device> audio_;
  std::unique_ptr<fw::KvStore> memoryPrefs_;
  std::unique_ptr<Level> level_;
  int levelNumber_ = 1;
  int pendingLevel_ = 0;
  int levelsStarted_ = 0;
  double startedAt_ = 0;
  bool announcedRest_ = false;  // --loop-stats: "loop at rest" printed since the loop last woke
  double releasedAt_ = 0;       // --loop-stats: the pass that took the last release
  int releasePasses_ = 0;
  std::string movesAtRelease_;
  int pixelW_ = 0, pixelH_ = 0;
  double settledAt_ = -1;  // autoplay: when the board was last seen at rest
};

bool WindowGame::OpenWindow(bool vsync) {
  // With a window open, what fails is an asset, named as such, not a
  // missing display.
  if (!gw_.Open(opt_.width, opt_.height, vsync, {"bg_game"}) && gw_.brokenAsset.empty()) return false;
  if (!gw_.FinishArt()) gw_.brokenAsset = "the game's art in " + fw::AssetRoot() + "/art";
  return gw_.brokenAsset.empty();
}

bool WindowGame::StartLevel(int number) {
  StopLevel();
  // Each level of a game has a seed of its own, so the printed replay
  // command plays that level alone; the first is the game's seed.
  const uint64_t seed =
      levelsStarted_++ == 0
          ? opt_.seed
          : (opt_.seed * 6364136223846793005ull + 1442695040888963407ull * levelsStarted_) % 1000000007ull;
  fw::Random().Seed(seed);
  auto lv = std::make_unique<Level>();
  lv->screen = std::make_unique<WindowGameScreen>();
  game::SessionOptions so;
  so.screen = lv->screen.get();
  so.screenWidth = std::max(1, gw_.window.PixelWidth());
  so.screenHeight = std::max(1, gw_.window.PixelHeight());
  lv->session = std::make_unique<game::GameSession>(so);
  lv->screen->Attach(lv->session.get());
  if (!lv->session->Start(number)) {
    if (number == 1) return false;
    fw::log::Warning("Window: level " + std::to_string(number) + " cannot be played; back to level 1");
    lv.reset();
    return StartLevel(1);
  }
  levelNumber_ = number;
  // Build the board now so the view and the interface see it from frame one.
  lv->session->StepFrames(1);
  lv->view = std::make_unique<game::BoardView>(*lv->session);
  lv->view->SetFont(gw_.font);
  lv->hud = std::make_unique<game::GameplayUI>(*lv->session, *gw_.renderer, gw_.font);
  lv->screen->hud = lv->hud.get();
  level_ = std::move(lv);
  pixelW_ = pixelH_ = 0;
  Resize();
  game::SoundManager::Instance().PlayMusic("GameBGM");
  if (opt_.screenshot.empty() && opt_.benchFrames <= 0) {
    PrintReplay(number, seed);
    if (opt_.printBoard) {
      level_->session->RunUntilSettled();
      std::printf("%s", game::BoardPrinter::Board(*level_->session).c_str());
      std::fflush(stdout);
    }
  }
  return true;
}

void WindowGame::PrintReplay(int number, uint64_t seed) const {
  // The profile's stored colour order decides which fruit each colour of
  // the board is, so the replay names it as well as the seed.
  std::vector<game::ColorTileType> order;
  std::string colors;
  if (game::TilePools::StoredColorOrder(order))
    for (game::ColorTileType c : order) colors += (colors.empty() ? "" : ",") + std::to_string(static_cast<int>(c));
  const std::string args = "--level " + std::to_string(number) + " --seed " + std::to_string(seed) +
                           (colors.empty() ? "" : " --colors " + colors);
  std::printf("level %d, seed %llu, colours %s (replay with %s)\n", number, static_cast<unsigned long long>(seed),
              colors.empty() ? "-" : colors.c_str(), args.c_str());
  std::fflush(stdout);
}

void WindowGame::StopLevel() {
  if (!level_) return;
  game::SoundManager::Instance().StopMusic("GameBGM");
  level_.reset();
}

void WindowGame::Resize() {
  const int w = std::max(1, gw_.window.PixelWidth()), h = std::max(1, gw_.window.PixelHeight());
  if (w == pixelW_ && h == pixelH_) return;
  pixelW_ = w;
  pixelH_ = h;
  fw::scene::Camera& cam = level_->session->Camera();
  cam.screenWidth = w;
  cam.screenHeight = h;
  // The fit depends on the screen's shape: fit again.
  if (auto* board = level_->session->Board(); board && board->Width > 0) board->ZoomMainCamera();
  level_->hud->Resize(w, h);
}

bool WindowGame::DrawFrame(float dt) {
  Level& lv = *level_;
  lv.view->Update(dt);
  lv.hud->Update(dt);
  gw_.renderer->BeginFrame(kClear, pixelW_, pixelH_);
  lv.view->Draw(*gw_.renderer);
  lv.hud->Draw(*gw_.renderer);
  return gw_.renderer->EndFrame();
}

void WindowGame::CheckOutcome(float dt) {
  Level& lv = *level_;
  if (lv.screen->outcome == game::Outcome::Running || lv.hud->OutcomeShown()) return;
  // Let the last move and the win sequence play out before the banner.
  lv.endTimer += dt;
  if (lv.endTimer < 1.2 || (!lv.session->Settled() && lv.endTimer < 8)) return;
  const bool won = lv.screen->outcome == game::Outcome::Won;
  const int next = won ? levelNumber_ + 1 : levelNumber_;
  const char* title = won                                          ? "Level complete!"
                      : lv.screen->outcome == game::Outcome::Stuck ? "No moves left"
                                                                   : "Out of moves";
  lv.hud->ShowOutcome(title, won ? lv.session->ScoreBar().Stars() : 0, won ? "Next level" : "Try again",
                      [this, next] { pendingLevel_ = next; });
}

bool WindowGame::Busy() const {
  Level& lv = *level_;
  return opt_.autoplay || pendingLevel_ > 0 || game::FastForward::WorkPending(*lv.session) ||
         fw::tween::Tweens().AnyAnimating();
}

double WindowGame::NextDueIn() const {
  Level& lv = *level_;
  double due = std::min(game::FastForward::NextDueIn(*lv.session), lv.hud->NextDueIn());
  if (opt_.quitAfter > 0) due = std::min(due, std::max(0.0, startedAt_ + opt_.quitAfter - Now()));
  // The banner waits for the last move to play out (see CheckOutcome).
  if (lv.screen->outcome != game::Outcome::Running && !lv.hud->OutcomeShown())
    due = std::min(due, std::max(0.0, (lv.endTimer < 1.2 ? 1.2 : 8.0) - lv.endTimer));
  return due;
}

void WindowGame::CatchUp(double seconds) {
  // Nothing waited for a frame while the loop slept, so the time passes in
  // the steps of the session's own timers, as fast-forward does: in whole
  // frames, so the game meets its timers in the frames a busy loop would.
  game::GameSession& s = *level_->session;
  while (!game::FastForward::WorkPending(s)) {
    const double frames = std::floor(seconds / kStep + 1e-6);
    if (frames < 1) break;
    const double step = std::min(frames * kStep, game::FastForward::NextStep(s));
    s.Step(static_cast<float>(step));
    seconds -= step;
  }
}

int WindowGame::Play() {
  // Sound before the level, whose start plays its music.
  audio_ = fw::audio::CreateSdlDevice();
  game::SoundManager::Instance().SetDevice(audio_.get());
  if (!StartLevel(opt_.level)) return 1;
  // At rest nothing is drawn or swapped and the loop sleeps until input or
  // the next timer; moving, it runs at the display rate at most.
  gw_.renderer->SetSkipUnchangedFrames(true);
  fw::FramePacer pacer(gw_.window.RefreshRate());
  double last = Now();
  startedAt_ = last;
  double acc = 0;
  bool wasResting = false;
  while (!gw_.window.ShouldQuit()) {
    if (opt_.quitAfter > 0 && Now() - startedAt_ >= opt_.quitAfter) gw_.window.RequestQuit();
    if (opt_.autoplay) Autoplay(Now());
    fw::input::PointerInput& input = fw::input::Pointer();
    const bool resting = pacer.Resting();
    if (resting && !wasResting) gw_.LetGoAtRest();
    wasResting = resting;
    const double dueIn = gw_.window.InBackground() ? std::numeric_limits<double>::infinity() : NextDueIn();
    gw_.window.WaitEvents(input, pacer.WaitTime(Now(), gw_.window.Damaged(), dueIn));
    const double passStart = Now();
    double dt = passStart - last;
    last = passStart;
    if (gw_.window.BackPressed()) gw_.window.RequestQuit();
    if (pendingLevel_ > 0) {
      int n = pendingLevel_;
      pendingLevel_ = 0;
      if (!StartLevel(n)) return 1;
      dt = 0;
    }
    Resize();
    input.BeginFrame();
    const bool hadInput = !input.Events().empty();
    if (opt_.loopStats)
      for (const fw::input::PointerEvent& e : input.Events())
        if (e.kind == fw::input::PointerEvent::Up) {
          // What drives the window from outside waits for this, then for the rest after it.
          std::printf("loop took a release\n");
          std::fflush(stdout);
          if (e.consumed) continue;
          releasedAt_ = passStart;
          releasePasses_ = 0;
          movesAtRelease_ = level_->hud->MovesText();
        }
    level_->hud->HandlePointer(input);
    level_->session->TakeWindowPointer(input);

    if (gw_.window.InBackground()) dt = 0;
    const float maxStep = level_->session->Board() ? level_->session->Board()->GetSpriteWidth() * pixelH_ /
                                                         (2 * level_->session->Camera().orthographicSize) * 0.25f
                                                   : 0.f;
    if (resting) {
      CatchUp(dt);
      acc = hadInput ? kStep : 0;  // the input that woke the loop is taken at once
    } else {
      dt = std::min(0.25, dt);
      acc += dt;
    }
    // Fixed steps, however fast or slow the frames come.
    if (acc >= kStep) level_->session->SetPointerStep(maxStep);
    for (int steps = 0; acc >= kStep && steps < 8; ++steps) {
      level_->session->Step(kStep);
      acc -= kStep;
    }
    if (acc > kStep) acc = 0;  // far behind: drop the backlog rather than spiral
    CheckOutcome(static_cast<float>(dt));
    if (gw_.window.Damaged()) gw_.renderer->InvalidateFrame();
    const bool drew = DrawFrame(static_cast<float>(dt));
    if (drew) gw_.window.SwapBuffers();
    if (releasedAt_ > 0) {
      // From the pass that took the release to the drawn counter showing the move.
      ++releasePasses_;
      if (level_->hud->MovesText() != movesAtRelease_) {
        std::printf("release to moves counter %.1f ms, %d pass(es)\n", (Now() - releasedAt_) * 1000, releasePasses_);
        std::fflush(stdout);
        releasedAt_ = 0;
      } else if (Now() - releasedAt_ > 3) {
        releasedAt_ = 0;  // no move: a chain too short
      }
    }
    pacer.EndPass(passStart, hadInput || Busy(), drew);
    // Asleep with nothing of the move left to come (a timer of the session
    // wakes the loop again before then).
    const bool settled = pacer.Resting() && game::FastForward::Still(*level_->session);
    if (opt_.loopStats && settled && !announcedRest_) {
      std::printf("loop at rest\n");
      std::fflush(stdout);
    }
    announcedRest_ = settled;
  }
  if (opt_.printBoard) {
    std::printf("board at exit\n%s", game::BoardPrinter::Board(*level_->session).c_str());
    std::printf("reshuffles: %d\n", level_->screen->reshuffleNotices);
  }
  std::printf("level %d: %d moves left, score %d, %s\n", levelNumber_, std::max(0, level_->session->MovesLeft()),
              level_->session->Score(), game::OutcomeName(level_->screen->outcome));
  return 0;
}

int WindowGame::Screenshot() {
  if (!StartLevel(opt_.level)) return 1;
  std::vector<game::ScriptCommand> commands;
  if (!opt_.script.empty()) {
    std::string text, error;
    if (!fw::ReadTextFile(opt_.script, text)) {
      std::cerr << "cannot read script " << opt_.script << "\n";
      return 2;
    }
    if (!game::ParseScript(text, opt_.script, commands, error)) {
      std::cerr << error << "\n";
      return 2;
    }
  }
  std::ostringstream quiet;
  game::GameSession& s = *level_->session;
  game::ScriptRunner runner(s, *level_->screen, quiet);
  runner.WaitForBoard();
  if (!commands.empty()) runner.Run(commands);
  const int frames = std::max(1, opt_.frames);
  for (int i = 0; i < frames; ++i) {
    gw_.window.PollEvents(fw::input::Pointer());
    Resize();
    s.Step(kStep);
    DrawFrame(kStep);
    if (i + 1 == frames) {
      if (!gw_.renderer->SaveScreenshot(opt_.screenshot)) return 1;
      std::printf("screenshot %s (%dx%d, level %d)\n", opt_.screenshot.c_str(), pixelW_, pixelH_, levelNumber_);
    }
    gw_.window.SwapBuffers();
  }
  return 0;
}

void WindowGame::Autoplay(double now) {
  Level& lv = *level_;
  if (lv.hud->OutcomeShown()) {
    if (pendingLevel_ == 0) pendingLevel_ = lv.screen->outcome == game::Outcome::Won ? levelNumber_ + 1 : levelNumber_;
    return;
  }
  if (lv.session->PointerPending() || !lv.session->Settled()) {
    settledAt_ = -1;
    return;
  }
  if (settledAt_ < 0) settledAt_ = now;
  if (now - settledAt_ < 0.5) return;
  settledAt_ = -1;
  DriveBot();
}

// Queues one drag along the longest chain, and only when no drag is pending, the board is at rest
// and the level is undecided. It can therefore be called on every frame.
void WindowGame::DriveBot() {
  game::GameSession& s = *level_->session;
  if (s.PointerPending() || !s.Settled() || level_->screen->outcome != game::Outcome::Running) return;
  game::LevelCreationSystem* board = s.Board();
  if (!board) return;
  std::vector<int> chain = game::ChainFinder::Longest(s.World(), board->TileEntities, board->Width, board->Height);
  // A chain of fewer than three tiles is not drawn.
  if (chain.size() < 3) return;
  s.PushDrag(chain);
}

// Takes a copy, so sorting leaves the caller's samples in their order. It picks the nearest sample
// without interpolating: for 100 samples and q = 0.99, 98.01 + 0.5 is cut to index 98, the second
// largest.
double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

int WindowGame::Bench() {
  if (!StartLevel(opt_.level)) return 1;
  level_->session->RunUntilSettled();
  std::vector<double> sim, draw, frame;
  double cover[4] = {};
  int restarts = 0, moves = 0, bakes = 0, cachedFrames = 0;
  const auto start = Clock::now();
  const std::clock_t cpuStart = std::clock();
  for (int i = 0; i < opt_.benchFrames; ++i) {
    gw_.window.PollEvents(fw::input::Pointer());
    Resize();
    const bool idle = !level_->session->PointerPending();
    auto t0 = Clock::now();
    DriveBot();
    if (idle && level_->session->PointerPending()) ++moves;
    level_->session->Step(kStep);
    auto t1 = Clock::now();
    DrawFrame(kStep);
    gw_.window.SwapBuffers();
    // Count the rasteriser's work too, not just the submission: reading a
    // pixel back waits for it (a browser's finish() does not).
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    auto t2 = Clock::now();
    sim.push_back(Ms(t1 - t0));
    draw.push_back(Ms(t2 - t1));
    for (int k = 0; k < 4; ++k) cover[k] += gw_.renderer->Stats().cover[k] / opt_.benchFrames;
    bakes += gw_.renderer->Stats().cacheBakes;
    cachedFrames += gw_.renderer->Stats().cachedQuads > 0;
    frame.push_back(Ms(t2 - t0));
    if (level_->screen->outcome != game::Outcome::Running) {
      // Keep the board busy: a decided level starts again (not timed).
      ++restarts;
      if (!StartLevel(levelNumber_)) return 1;
      level_->session->RunUntilSettled();
    }
  }
  std::printf("bench: %d frames of level %d at %dx%d on '%s' (%d chains drawn, %d restarts)\n", opt_.benchFrames,
              levelNumber_, pixelW_, pixelH_, gw_.window.VideoDriver().c_str(), moves, restarts);
  std::printf("  simulation  median %.3f ms  p99 %.3f ms\n", Percentile(sim, 0.5), Percentile(sim, 0.99));
  std::printf("  drawing     median %.3f ms  p99 %.3f ms\n", Percentile(draw, 0.5), Percentile(draw, 0.99));
  std::printf("  frame       median %.3f ms  p99 %.3f ms\n", Percentile(frame, 0.5), Percentile(frame, 0.99));
  std::printf("  overdraw    %.2f screens a frame: sprites %.2f, radial fills %.2f, text %.2f, shapes %.2f\n",
              cover[0] + cover[1] + cover[2] + cover[3], cover[0], cover[1], cover[2], cover[3]);
  // All threads' CPU (the software rasteriser's too): on a loaded machine
  // the wall-clock figures above also count waiting for a core.
  std::printf("  CPU         %.3f ms a frame, all threads (restarts included)\n",
              1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / std::max(1, opt_.benchFrames));
  std::printf("  layer cache used in %d of %d frames, drawn %d times\n", cachedFrames, opt_.benchFrames, bakes);
  std::printf("  whole run   %.1f ms (%.3f ms a frame, restarts included)\n", Ms(Clock::now() - start),
              Ms(Clock::now() - start) / std::max(1, opt_.benchFrames));
  return 0;
}

int WindowGame::Run() {
  const bool play = opt_.screenshot.empty() && opt_.benchFrames <= 0;
  if (play) {
    if (!opt_.seedGiven) {
      // A new board every launch; the seed is logged so a game can be replayed.
      opt_.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007ull;
      std::printf("seed %llu\n", static_cast<unsigned long long>(opt_.seed));
    }
  } else {
    // Screenshots and timings must not depend on (or change) saved progress.
    memoryPrefs_ = fw::KvStore::OpenInMemory();
    fw::SetThreadPrefs(memoryPrefs_.get());
    game::PowerupController::SetStockOfEach(3);
  }
  fw::Random().Seed(opt_.seed);
  if (!opt_.colors.empty()) game::TilePools::StoreColorOrder(ToColors(opt_.colors));
  if (!OpenWindow(play)) {
    if (!gw_.brokenAsset.empty()) {
      std::cerr << "cannot use " << gw_.brokenAsset << " (see the errors above)\n";
      return 1;
    }
    std::cerr << "no window could be opened (see the errors above)\n";
    return play ? kNoDisplay : 1;
  }
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (play && gw_.window.VideoDriver() == "offscreen" && !(asked && *asked)) {
    std::cerr << "no display: the window would be invisible\n";
    return kNoDisplay;
  }
  if (opt_.benchFrames > 0) return Bench();
  if (!opt_.screenshot.empty()) return Screenshot();
  return Play();
}

}  // namespace

std::vector<game::ColorTileType> ToColors(const std::vector<int>& numbers) {
  std::vector<game::ColorTileType> out;
  for (int n : numbers) out.push_back(static_cast<game::ColorTileType>(n));
  return out;
}

// A standard exception from any mode is logged and becomes result 1. The game object is destroyed
// during unwinding, so its cleanup has run before the handler does.
int RunWindow(const WindowRunOptions& options) {
  try {
    WindowGame game(options);
    return game.Run();
  } catch (const std::exception& e) {
    fw::log::Error(std::string("Window game: ") + e.what());
    return 1;
  }
}

}  // namespace app
