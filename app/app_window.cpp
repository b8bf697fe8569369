#include "app/app_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include "app/game_window.h"
#include "app/page_hook.h"
#include "app/pass_loop.h"
#include "app/window_app.h"
#include "engine/audio/audio.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/system_wall_clock.h"
#include "engine/loop/frame_pacer.h"
#include "engine/net/link_opener.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/window.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/board/ChainFinder.h"
#include "game/board/LevelCreationSystem.h"
#include "game/level/GameScreen.h"
#include "game/level/GameSession.h"
#include "game/level/TutorialSystem.h"
#include "game/model/Components.h"
#include "game/model/PrefKeys.h"
#include "game/screens/AppDriver.h"
#include "game/screens/GameApp.h"
#include "game/services/SoundManager.h"

namespace app {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kPassesGoOn = -1;
constexpr double kLongestSleep = 10;  // Play() returned while the page keeps calling its passes

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// False when the frame was the same as the one on screen and was not drawn.
bool DrawApp(GameWindow& g, game::GameApp& app) {
  g.renderer->BeginFrame(kClear, g.window.PixelWidth(), g.window.PixelHeight());
  app.Draw(*g.renderer);
  return g.renderer->EndFrame();
}

int Screenshot(const AppWindowOptions& o, GameWindow& g) {
  if (!g.FinishArt()) return 1;
  std::string text;
  if (!o.script.empty() && !fw::ReadTextFile(o.script, text)) {
    std::cerr << "cannot read script " << o.script << "\n";
    return 2;
  }
  game::AppDriverOptions d;
  d.seed = o.seed;
  d.renderer = g.renderer.get();
  d.font = g.font;
  d.pixelWidth = g.window.PixelWidth();
  d.pixelHeight = g.window.PixelHeight();
  d.drawBoard = true;
  d.devScreens = o.dev;
  d.dataDir = o.dataDir;
  d.sampleAdverts = o.sampleAdverts;
  d.directLevel = o.directLevel;
  std::ostringstream log;
  game::AppDriver driver(d, log);
  std::string error;
  const bool ok = driver.Run(text, o.script, error);
  std::cout << log.str();
  if (!ok) {
    std::cerr << error << "\n";
    return 2;
  }
  g.window.PollEvents(fw::input::Pointer());
  DrawApp(g, driver.App());
  if (!g.renderer->SaveScreenshot(o.screenshot)) return 1;
  std::printf("screenshot %s (%dx%d)\n", o.screenshot.c_str(), g.window.PixelWidth(), g.window.PixelHeight());
  return 0;
}

// What a game in the window keeps between passes of its loop.
struct Playing {
  std::unique_ptr<fw::KvStore> store;
  std::unique_ptr<fw::audio::Device> audio;
  fw::SystemWallClock clock;
  std::unique_ptr<game::GameApp> game;
  double last = 0, acc = 0;
  fw::FramePacer pacer;
  std::string pageState;
  bool announceChains = std::getenv("FW_ANNOUNCE_CHAINS") != nullptr;
  bool announced = false;
  bool announcedRest = false;  // "at rest" logged since the loop last woke
  // The page's chain: searched again only when a cell's fruit changed.
  std::vector<int> chainColours, colours, chain;
  int chainWidth = 0;

  ~Playing() {
    game.reset();
    game::SoundManager::Instance().SetDevice(nullptr);
  }
};

// The longest chain on `board`. The search is the costly part of the
// page's state, and its answer depends on nothing but the fruit in the
// cells, so it runs again only when those changed.
const std::vector<int>& LongestChain(Playing& p, game::GameSession& s, const game::LevelCreationSystem& board) {
  const int cells = board.Width * board.Height;
  p.colours.assign(static_cast<size_t>(std::max(0, cells)), -1);
  for (int i = 0; i < cells && board.TileEntities.InRange(i); ++i) {
    const fw::ecs::Entity e = board.TileEntities[i];
    if (const game::TileData* td = e.IsNull() ? nullptr : s.World().TryGet<game::TileData>(e))
      p.colours[static_cast<size_t>(i)] = static_cast<int>(td->Type);
  }
  if (p.colours != p.chainColours || board.Width != p.chainWidth) {
    p.chainColours = p.colours;
    p.chainWidth = board.Width;
    p.chain = game::ChainFinder::Longest(s.World(), board.TileEntities, board.Width, board.Height);
  }
  return p.chain;
}

// The screen described for the page that hosts the game (its tests read it).
std::string PageState(Playing& p) {
  game::GameApp& app = *p.game;
  std::ostringstream o;
  o << "{\"scene\":\"" << app.Manager().GetCurrentScene() << "\""
    << ",\"coins\":" << app.Coins().Balance() << ",\"lives\":" << app.Lives().GetLive();
  auto* screen = dynamic_cast<game::GameScreen*>(app.Screen());
  game::GameSession* s = screen ? &screen->Session() : nullptr;
  game::LevelCreationSystem* board = s ? s->Board() : nullptr;
  // Ready: a board a finger can play now (no popup, nothing holds the input).
  const bool ready = board && board->Width > 0 && app.Manager().Popups().empty() && !s->Context().inputLock.Locked();
  o << ",\"ready\":" << (ready ? "true" : "false");
  if (s) o << ",\"moves\":" << s->MovesLeft() << ",\"score\":" << s->Score();
  o << ",\"chain\":[";
  if (ready && s->Settled() && app.AtRest()) {
    // While a tutorial shows its hand, only its chain is taken.
    auto* tutorial = s->Systems().Get<game::TutorialSystem>();
    const std::vector<int> chain = tutorial && tutorial->Showing() ? tutorial->Cells() : LongestChain(p, *s, *board);
    for (size_t i = 0; i < chain.size(); ++i) {
      const fw::Vec2 c = s->CellCenterScreen(chain[i] % board->Width, chain[i] / board->Width);
      o << (i ? "," : "") << "[" << c.x << "," << c.y << "]";
    }
  }
  o << "],\"stored\":{";
  bool first = true;
  for (const char* key : {game::NextLevelKey, game::NumCoinsKey, game::NumLivesKey, game::LastSelectedLevelKey})
    if (app.Store().HasKey(key)) {
      o << (first ? "" : ",") << "\"" << key << "\":" << app.Store().GetInt(key, 0);
      first = false;
    }
  o << "}}";
  return o.str();
}

// For tests that play with the mouse: once each time the board waits for
// a move, the screen points of the chain a player would draw ("== chain")
// and of a weak one ("== weak").
void AnnounceChains(Playing& p) {
  game::GameApp& app = *p.game;
  auto* screen = dynamic_cast<game::GameScreen*>(app.Screen());
  const bool waiting =
      screen && screen->Ready() && app.AtRest() && app.Manager().Popups().empty() && screen->AwaitingMove();
  if (!waiting) {
    p.announced = false;
    return;
  }
  if (p.announced) return;
  p.announced = true;
  game::GameSession& s = screen->Session();
  game::LevelCreationSystem* board = s.Board();
  auto* tutorial = s.Systems().Get<game::TutorialSystem>();
  const bool hand = tutorial && tutorial->Showing();
  auto print = [&](const char* what, const std::vector<int>& chain) {
    std::printf("== %s", what);
    for (int c : chain) {
      const fw::Vec2 pt = s.CellCenterScreen(c % board->Width, c / board->Width);
      std::printf(" %d,%d", static_cast<int>(pt.x), static_cast<int>(pt.y));
    }
    std::printf("\n");
  };
  print("chain", hand ? tutorial->Cells()
                      : game::ChainFinder::Longest(s.World(), board->TileEntities, board->Width, board->Height));
  print("weak", hand ? tutorial->Cells() : game::AppDriver::WeakMove(s));
  std::fflush(stdout);
}

// One pass of the loop: input, fixed steps, a frame. False when the game ends.
bool PlayPass(GameWindow& g, Playing& p) {
  if (g.window.ShouldQuit()) return false;
  game::GameApp& game = *p.game;
  fw::input::PointerInput& input = fw::input::Pointer();
  // At rest nothing is drawn and the loop sleeps until input or the next
  // due change; moving, passes come at the display rate at most (a page's
  // passes are paced by the browser instead and never wait). The long
  // timeout only guards against a timer some screen does not report.
  const bool wasResting = p.pacer.Resting();
  const double due = PassesArePaced() ? 0.0
                     : g.window.InBackground()
                         ? kLongestSleep
                         : p.pacer.WaitTime(Now(), g.window.Damaged(),
                                            game.AtRest() ? std::min(game.NextDueIn(), kLongestSleep) : 0.0);
  g.window.WaitEvents(input, due);
  const double now = Now();
  double dt = now - p.last;
  p.last = now;
  if (g.window.BackPressed()) g.window.RequestQuit();
  for (fw::input::Key k : g.window.KeysPressed()) game.OnKey(k);
  game.Resize(g.window.PixelWidth(), g.window.PixelHeight());
  input.BeginFrame();
  const bool hadInput = !input.Events().empty();
  if (g.window.InBackground()) dt = 0;
  if (wasResting) {
    // Nothing moved while the loop slept: the time passes in the steps of
    // the game's own timers, then the input that woke it is taken at once.
    while (dt > 1e-6 && game.AtRest()) {
      const double step = std::min(dt, std::max(static_cast<double>(kStep), game.NextDueIn() + 1e-5));
      game.Step(static_cast<float>(step));
      dt -= step;
    }
    dt = hadInput ? kStep : 0;
    p.acc = 0;
  }
  game.HandlePointer(input);
  p.acc += std::min(0.25, dt);
  for (int steps = 0; p.acc >= kStep && steps < 8; ++steps) {
    game.Step(kStep);
    p.acc -= kStep;
  }
  if (p.acc > kStep) p.acc = 0;
  if (g.window.Damaged()) g.renderer->InvalidateFrame();
  const bool drew = DrawApp(g, game);
  if (drew) g.window.SwapBuffers();
  p.pacer.EndPass(now, hadInput || !game.AtRest(), drew);
  if (!wasResting && p.pacer.Resting()) g.LetGoAtRest();  // nothing is drawn for a while
  // What drives the window from outside waits for these (FW_ECHO_INFO echoes them).
  for (const fw::input::PointerEvent& e : input.Events())
    if (e.kind == fw::input::PointerEvent::Up) fw::log::Info("Window: took a release");
  const bool resting = p.pacer.Resting() && game.AtRest();
  if (resting && !p.announcedRest) fw::log::Info("Window: at rest");
  p.announcedRest = resting;
  if (p.announceChains) AnnounceChains(p);
  if (PassesArePaced()) {
    std::string state = PageState(p);
    if (state != p.pageState) {
      if (p.pageState.empty()) PageStarted();
      p.pageState = std::move(state);
      PublishPageState(p.pageState);
    }
  }
  return true;
}

int Play(const AppWindowOptions& o, GameWindow& g) {
  auto p = std::make_unique<Playing>();
  if (!o.dataDir.empty()) p->store = fw::KvStore::Open(o.dataDir + "/settings.db");
  if (!p->store) {
    const std::string file = fw::DefaultPrefsFile();
    if (!file.empty()) p->store = fw::KvStore::Open(file);
  }
  if (!p->store) p->store = fw::KvStore::OpenInMemory();
  p->audio = fw::audio::CreateSdlDevice();
  game::SoundManager::Instance().SetDevice(p->audio.get());
  if (!g.FinishArt()) {
    std::cerr << "the game's art cannot be loaded (see the errors above)\n";
    return 1;
  }
  game::GameAppOptions ao;
  ao.store = p->store.get();
  ao.renderer = g.renderer.get();
  ao.font = g.font;
  ao.pixelWidth = g.window.PixelWidth();
  ao.pixelHeight = g.window.PixelHeight();
  ao.clock = &p->clock;
  ao.drawBoard = true;
  ao.devScreens = o.dev;
  ao.directLevel = o.directLevel;
  if (o.dev && o.directLevel <= 0) ao.firstScene = "Editor";
  ao.sampleAdverts = true;  // a player sees the plainly labelled stand-in, never a network advert
  p->game = std::make_unique<game::GameApp>(ao);
  p->game->Manager().onSceneStarted = [](const std::string& n) {
    std::printf("== scene %s\n", n.c_str());
    std::fflush(stdout);
  };
  p->game->Manager().onPopupShown = [](const std::string& n) {
    std::printf("== popup %s\n", n.c_str());
    std::fflush(stdout);
  };
  p->game->Manager().onPopupClosed = [](const std::string& n) {
    std::printf("== closed %s\n", n.c_str());
    std::fflush(stdout);
  };
  p->game->onAnnounce = [](const std::string& what) {
    std::printf("== %s\n", what.c_str());
    std::fflush(stdout);
  };
  p->game->Links().platformOpen = fw::net::OpenUrlWithSystem;
  // Tests that drive the window from outside wait for what the log says.
  if (std::getenv("FW_ECHO_INFO")) fw::log::SetEcho(true);
  p->last = Now();
  p->pacer.SetRefreshRate(p->game->FrameRate().RateFor(g.window.RefreshRate()));
  // A browser's page needs a frame on every call; a desktop window keeps its picture.
  g.renderer->SetSkipUnchangedFrames(!PassesArePaced());
  Playing* playing = p.get();
  if (RunPasses([&g, playing] { return PlayPass(g, *playing); })) {
    // The page goes on calling the passes: the game lives as long as the page.
    p.release();
    return kPassesGoOn;
  }
  return 0;
}

}  // namespace

int RunAppWindow(const AppWindowOptions& options) {
  try {
    const bool play = options.screenshot.empty();
    fw::Random().Seed(options.seedGiven
                          ? options.seed
                          : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    auto g = std::make_unique<GameWindow>();
    if (!g->Open(options.width, options.height, play, {"bg_game", "bg_menu"})) {
      if (!g->brokenAsset.empty()) {
        std::cerr << "cannot use " << g->brokenAsset << " (see the errors above)\n";
        return 1;
      }
      std::cerr << "no window could be opened (see the errors above)\n";
      return play ? kNoDisplay : 1;
    }
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (play && g->window.VideoDriver() == "offscreen" && !(asked && *asked)) return kNoDisplay;
    if (!play) return Screenshot(options, *g);
    const int rc = Play(options, *g);
    if (rc != kPassesGoOn) return rc;
    g.release();  // the page's passes draw with it from now on
    return 0;
  } catch (const std::exception& e) {
    fw::log::Error(std::string("Window game: ") + e.what());
    return 1;
  }
}

}  // namespace app
