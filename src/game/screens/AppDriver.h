// The whole game without a window, driven by a script: starts at "Home"
// like the window game and plays through the real pointer path.
//
//   tap TEXT              press and release the topmost visible button labelled or named TEXT
//   drag X,Y X,Y ...      a chain on the board (in a level)
//   powerup KIND X,Y ...  a powerup button, then its cell(s)
//   wait SECONDS          let time pass
//   autoplay [weak]       the demo player (or a weak one) finishes the level on screen
//   ad earned|declined|failed   how the next rewarded video ends
//   relaunch              end the process state and start again on the same data
//   settle off|on         (for screenshots) whether commands wait for the game to rest
//   key left|right|...    an arrow or page key (the map turns a page)
//
// It prints "== scene NAME", "== popup NAME" and "== closed NAME" as they
// happen and "coins C, lives L" after every command. Other areas add verbs
// with AddCommand and words to the status line with AddStatus.
#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/manual_wall_clock.h"
#include "engine/input/pointer.h"
#include "engine/render/null_renderer.h"
#include "engine/store/kv_store.h"
#include "game/screens/GameApp.h"
#include "game/services/ScriptedAdService.h"

namespace fw::ui {
class Button;
class Canvas;
}  // namespace fw::ui

namespace game {

class GameScreen;
class GameSession;

struct AppDriverOptions {
  std::string dataDir;  // empty: a store in memory (kept across relaunch)
  uint64_t seed = 1;
  int directLevel = 0;                                   // > 0: open straight into that level
  double startTime = fw::ManualWallClock::DefaultStart;  // the wall clock at the first launch
  std::shared_ptr<const GameConfiguration> config;
  bool sampleAdverts = false;  // the player's sample adverts instead of scripted answers (`ad` then does nothing)
  std::string trustedPem;      // the only certificate the network client trusts (tests)
  // Draws with this renderer (a window's) instead of a null one of its own.
  const fw::render::Renderer* renderer = nullptr;
  fw::render::FontId font = fw::render::kNoFont;
  int pixelWidth = 540, pixelHeight = 960;
  bool drawBoard = false;
  bool devScreens = false;  // the level test screen (opened first) and the cheat panel
};

class AppDriver {
 public:
  using Command = std::function<bool(AppDriver&, const std::vector<std::string>& args, std::string& error)>;

  AppDriver(AppDriverOptions options, std::ostream& out);
  ~AppDriver();

  // Runs a whole script; stops at the first line that fails, with an error
  // naming `name` and the line. True when every line ran.
  bool Run(const std::string& script, const std::string& name, std::string& error);
  // One command line (no comment handling needed).
  bool Execute(const std::string& line, std::string& error);

  // The commands, also for tests in the same process.
  bool Tap(const std::string& text, std::string& error);
  bool Drag(const std::vector<std::pair<int, int>>& cells, std::string& error);
  void Wait(double seconds);
  bool Autoplay(std::string& error);
  // weak: the shortest chains, away from the goals (a player who loses)
  bool Autoplay(bool weak, std::string& error);
  void Relaunch();
  // Steps until the app is at rest (or `maxSeconds` pass); false on timeout.
  bool Settle(double maxSeconds = 180);
  void Frames(int n);

  // The weak player's next chain (cells), or empty.
  static std::vector<int> WeakMove(GameSession& s);

  GameApp& App() { return *app_; }
  ScriptedAdService& Ads() { return ads_; }
  fw::KvStore& Store() { return *store_; }
  GameScreen* Game();
  // The button `tap TEXT` would press, or null.
  fw::ui::Button* FindButton(const std::string& text, fw::ui::Canvas** canvas = nullptr);
  std::string StatusLine();
  // The wall clock of lives and rewards: moves with the frames; scripts
  // may jump it.
  fw::ManualWallClock& Clock() { return clock_; }
  double SimulatedSeconds() const { return simSeconds_; }

  void AddCommand(const std::string& verb, Command c) { commands_[verb] = std::move(c); }
  // Extra words after the coins and lives; empty words are left out.
  void AddStatus(std::function<std::string(AppDriver&)> s) { status_.push_back(std::move(s)); }
  std::ostream& Out() { return out_; }

 private:
  void Launch();
  void Step();
  AppDriverOptions options_;
  std::ostream& out_;
  std::unique_ptr<fw::KvStore> store_;
  fw::render::NullRenderer renderer_;
  fw::render::FontId font_ = fw::render::kNoFont;
  ScriptedAdService ads_;
  std::unique_ptr<GameApp> app_;
  fw::input::PointerInput input_;
  std::map<std::string, Command> commands_;
  std::vector<std::function<std::string(AppDriver&)>> status_;
  double simSeconds_ = 0;
  fw::ManualWallClock clock_;
  bool settle_ = true;
};

}  // namespace game
