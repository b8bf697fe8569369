#include "app/app_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>

#include "app/window_app.h"
#include "engine/audio/audio.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/system_wall_clock.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/window.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/screens/AppDriver.h"
#include "game/screens/GameApp.h"
#include "game/services/SoundManager.h"

namespace app {
namespace {

const fw::Color kClear{0.55f, 0.72f, 0.95f, 1};
constexpr float kStep = 1.0f / 60.0f;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Gfx {
  fw::Window window;
  std::unique_ptr<fw::render::Renderer> renderer;
  fw::render::FontId font = fw::render::kNoFont;

  bool Open(const AppWindowOptions& o, bool vsync) {
    fw::WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.vsync = vsync;
    if (!window.Open(wo)) return false;
    renderer = fw::render::CreateGlRenderer();
    if (!renderer) return false;
    const float density = std::max(window.PixelDensity(), static_cast<float>(window.PixelHeight()) / 960.f);
    const std::string art = fw::AssetRoot() + "/art";
    if (!renderer->LoadAtlasForDensity(art, density)) return false;
    for (const char* bg : {"bg_game", "bg_menu"}) {
      float scale = 1;
      std::string path = fw::render::ImagePathForDensity(art + "/" + bg, density, scale);
      renderer->LoadSpriteImage(bg, path, scale);
    }
    font = renderer->LoadFont(fw::AssetRoot() + "/fonts/Comfortaa-Bold.ttf");
    return true;
  }
  ~Gfx() { renderer.reset(); }
};

void DrawApp(Gfx& g, game::GameApp& app) {
  g.renderer->BeginFrame(kClear, g.window.PixelWidth(), g.window.PixelHeight());
  app.Draw(*g.renderer);
  g.renderer->EndFrame();
}

int Screenshot(const AppWindowOptions& o, Gfx& g) {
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
  d.dataDir = o.dataDir;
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

int Play(const AppWindowOptions& o, Gfx& g) {
  std::unique_ptr<fw::KvStore> store;
  if (!o.dataDir.empty()) store = fw::KvStore::Open(o.dataDir + "/settings.db");
  if (!store) {
    const std::string file = fw::DefaultPrefsFile();
    if (!file.empty()) store = fw::KvStore::Open(file);
  }
  if (!store) store = fw::KvStore::OpenInMemory();
  auto audio = fw::audio::CreateSdlDevice();
  game::SoundManager::Instance().SetDevice(audio.get());
  fw::SystemWallClock clock;
  game::GameAppOptions ao;
  ao.store = store.get();
  ao.renderer = g.renderer.get();
  ao.font = g.font;
  ao.pixelWidth = g.window.PixelWidth();
  ao.pixelHeight = g.window.PixelHeight();
  ao.clock = &clock;
  ao.drawBoard = true;
  auto game = std::make_unique<game::GameApp>(ao);
  game->Manager().onSceneStarted = [](const std::string& n) { std::printf("== scene %s\n", n.c_str()); std::fflush(stdout); };
  game->Manager().onPopupShown = [](const std::string& n) { std::printf("== popup %s\n", n.c_str()); std::fflush(stdout); };
  game->Manager().onPopupClosed = [](const std::string& n) { std::printf("== closed %s\n", n.c_str()); std::fflush(stdout); };
  double last = Now(), acc = 0;
  while (!g.window.ShouldQuit()) {
    fw::input::PointerInput& input = fw::input::Pointer();
    // At rest the loop sleeps until input or the next due change.
    const double due = game->AtRest() ? std::min(game->NextDueIn(), 1.0) : 0.0;
    g.window.WaitEvents(input, due);
    const double now = Now();
    double dt = std::min(0.25, now - last);
    last = now;
    if (g.window.BackPressed()) g.window.RequestQuit();
    game->Resize(g.window.PixelWidth(), g.window.PixelHeight());
    input.BeginFrame();
    game->HandlePointer(input);
    if (g.window.InBackground()) dt = 0;
    acc += dt;
    for (int steps = 0; acc >= kStep && steps < 8; ++steps) {
      game->Step(kStep);
      acc -= kStep;
    }
    if (acc > kStep) acc = 0;
    DrawApp(g, *game);
    g.window.SwapBuffers();
  }
  game.reset();
  game::SoundManager::Instance().SetDevice(nullptr);
  return 0;
}

}  // namespace

int RunAppWindow(const AppWindowOptions& options) {
  try {
    const bool play = options.screenshot.empty();
    fw::Random().Seed(options.seedGiven ? options.seed
                                        : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    Gfx g;
    if (!g.Open(options, play)) {
      std::cerr << "no window could be opened (see the errors above)\n";
      return play ? kNoDisplay : 1;
    }
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (play && g.window.VideoDriver() == "offscreen" && !(asked && *asked)) return kNoDisplay;
    return play ? Play(options, g) : Screenshot(options, g);
  } catch (const std::exception& e) {
    fw::log::Error(std::string("Window game: ") + e.what());
    return 1;
  }
}

}  // namespace app
