/*
 * Plays the whole game from text commands, one fixed frame at a time, and prints what happens. Run
 * cuts a script into lines and Execute carries each one out, through a registered command or a
 * built-in verb, then lets the game settle and prints the status. Taps go in as pointer events and
 * chains go to the session as drags; Step alone moves the app, the simulated time and the wall
 * clock, so a run does not depend on real time. Launch builds the app around the store and clock
 * held here, and Relaunch replaces the app while keeping them.
 */
#include "game/screens/AppDriver.h"

#include <cmath>
#include <filesystem>
#include <ostream>
#include <sstream>

#include <algorithm>
#include "engine/base/assets.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/board/ChainFinder.h"
#include "game/board/LevelCreationSystem.h"
#include "game/goals/GoalsModel.h"
#include "game/level/GameScreen.h"
#include "game/level/ScriptRunner.h"
#include "game/level/TutorialSystem.h"
#include "game/model/Components.h"
#include "game/model/GameState.h"
#include "game/powerups/PowerupByName.h"
#include "game/powerups/PowerupController.h"
#include "game/screens/BaseScreen.h"
#include "game/screens/EconomyScreens.h"
#include "game/screens/SampleAdLayer.h"
#include "game/services/Invoker.h"

namespace game {

namespace {
// Seconds in one frame. Wait and Settle count 60 frames to the second to match, so a change here
// must reach them too.
constexpr float kStep = 1.0f / 60.0f;

// Visible to a player: active all the way up and not faded out.
bool Visible(const fw::ui::Widget* w) {
  // The walk goes up to the root because a widget that is active itself is still hidden when a
  // parent is inactive, faded or shrunk to nothing.
  for (; w; w = w->Parent()) {
    if (!w->active) return false;
    if (auto* g = dynamic_cast<const fw::ui::CanvasGroup*>(w); g && g->alpha <= 0.01f) return false;
    if (w->scale.x <= 0.01f || w->scale.y <= 0.01f) return false;
  }
  return true;
}

std::string LabelText(const fw::ui::Widget* b) {
  // Only direct children named "Label" count, so a price or badge text elsewhere in the button
  // does not answer to a tap.
  for (auto& c : b->Children())
    if (auto* t = dynamic_cast<const fw::ui::Text*>(c.get()); t && t->name == "Label") return t->text;
  return "";
}

std::string Trim(std::string s) {
  const size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  // When the text is all blanks both searches fail, and the test on the first keeps substr from
  // being called with an invalid start.
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Topmost first: later siblings are drawn over earlier ones.
fw::ui::Button* FindIn(fw::ui::Widget& w, const std::string& text) {
  const auto& kids = w.Children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (!(*it)->active) continue;
    // Children are tried before the widget itself, so a button nested in another button wins over
    // the outer one.
    if (fw::ui::Button* b = FindIn(**it, text)) return b;
  }
  // The descent skips inactive branches only; Visible also rejects a button under a faded or
  // shrunken parent. The exact name or the trimmed label may match.
  if (auto* b = dynamic_cast<fw::ui::Button*>(&w); b && Visible(b) && (b->name == text || Trim(LabelText(b)) == text))
    return b;
  return nullptr;
}
}  // namespace

AppDriver::AppDriver(AppDriverOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out), clock_(options_.startTime) {
  if (!options_.renderer) {
    // With no window the atlas and font are still loaded, into the null renderer, and the app is
    // given that font. A caller's renderer comes with its own font id instead.
    renderer_.LoadAtlas(fw::AssetRoot() + "/art/atlas@1x.json");
    font_ = renderer_.LoadFont(fw::render::Font::PathFor(fw::AssetRoot() + "/fonts/Comfortaa-Bold"));
  } else {
    font_ = options_.font;
  }
  // Seeded here and not in Launch, so a relaunch carries on with the random sequence instead of
  // repeating it.
  fw::Random().Seed(options_.seed);
  AddCommand("key", [](AppDriver& d, const std::vector<std::string>& args, std::string& error) {
    static const std::map<std::string, fw::input::Key> keys{
        {"left", fw::input::Key::Left}, {"right", fw::input::Key::Right},   {"up", fw::input::Key::Up},
        {"down", fw::input::Key::Down}, {"pageup", fw::input::Key::PageUp}, {"pagedown", fw::input::Key::PageDown}};
    // A wrong number of arguments and an unknown key both end up as end(), so one check below
    // covers them.
    auto it = args.size() == 1 ? keys.find(args[0]) : keys.end();
    if (it == keys.end()) {
      error = "key needs one of left, right, up, down, pageup, pagedown";
      return false;
    }
    d.App().OnKey(it->second);
    return true;
  });
  RegisterEconomyCommands(*this);
  Launch();
}

// The app holds a pointer to clock_, which is declared after app_ and would be destroyed before it
// in the default order.
AppDriver::~AppDriver() { app_.reset(); }

void AppDriver::Launch() {
  if (!options_.dataDir.empty()) {
    std::error_code ec;
    // A failure here is not reported; if no store can be opened either, the fallback below takes
    // over.
    std::filesystem::create_directories(options_.dataDir, ec);
    store_ = fw::KvStore::Open(options_.dataDir + "/settings.db");
  }
  // A store in memory is still set on a relaunch, so its data survives; only a store with a data
  // directory is dropped and opened again.
  if (!store_) store_ = fw::KvStore::OpenInMemory();
  GameAppOptions o;
  o.store = store_.get();
  o.renderer = options_.renderer ? options_.renderer : &renderer_;
  o.pixelWidth = options_.pixelWidth;
  o.pixelHeight = options_.pixelHeight;
  o.drawBoard = options_.drawBoard;
  o.font = font_;
  // Null here when sample adverts are on, so the answers queued by the ad command go unused.
  o.ads = options_.sampleAdverts ? nullptr : &ads_;
  o.sampleAdverts = options_.sampleAdverts;
  o.trustedPem = options_.trustedPem;
  o.config = options_.config;
  o.directLevel = options_.directLevel;
  o.clock = &clock_;
  o.devScreens = options_.devScreens;
  // A direct level takes precedence over the level test screen.
  if (options_.devScreens && options_.directLevel <= 0) o.firstScene = "Editor";
  app_ = std::make_unique<GameApp>(o);
  GameManager& m = app_->Manager();
  // The hooks are set before the first Step below, so whatever starts in that frame is printed
  // too.
  m.onSceneStarted = [this](const std::string& n) { out_ << "== scene " << n << "\n"; };
  m.onPopupShown = [this](const std::string& n) { out_ << "== popup " << n << "\n"; };
  m.onPopupClosed = [this](const std::string& n) { out_ << "== closed " << n << "\n"; };
  app_->onAnnounce = [this](const std::string& what) { out_ << "== " << what << "\n"; };
  Step();
}

void AppDriver::Relaunch() {
  out_ << "== relaunch\n";
  // The app must go before the store, since it was given a raw pointer to it, and before the
  // timers are cleared, so that nothing its destruction schedules is left over.
  app_.reset();
  // What a new process would not have: every timer and delayed call (the
  // level chosen went with the app).
  fw::tween::Tweens().Clear();
  Invoker::Instance().Clear();
  if (!options_.dataDir.empty()) store_.reset();  // reopened from its file
  // The direct level applies to the first launch only; from here on the app opens its usual first
  // scene, or the level test screen when developer screens are on.
  options_.directLevel = 0;
  Launch();
}

void AppDriver::Step() {
  // Pointer events are handled before the simulation, so a press acts in the same frame. The clock
  // moves last, so the frame runs with the time at which it began.
  input_.BeginFrame();
  app_->HandlePointer(input_);
  app_->Step(kStep);
  simSeconds_ += kStep;
  clock_.Advance(kStep);
}

void AppDriver::Frames(int n) {
  for (int i = 0; i < n; ++i) Step();
}

bool AppDriver::Settle(double maxSeconds) {
  // The default of 180 s allows 10800 frames. A limit below one sixtieth gives no frame at all and
  // returns false.
  const int frames = static_cast<int>(maxSeconds * 60);
  for (int i = 0; i < frames; ++i) {
    // One frame runs before the first check, so that input just queued has a chance to set
    // something moving.
    Step();
    if (app_->AtRest()) return true;
  }
  return false;
}

// Rounded to the nearest frame: 0.5 s is 30 frames, 0.01 s is one, and 0.005 s is none.
void AppDriver::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

// Null on any screen that is not a level. Ask again after stepping, because the screen may have
// been replaced.
GameScreen* AppDriver::Game() { return dynamic_cast<GameScreen*>(app_->Screen()); }

fw::ui::Button* AppDriver::FindButton(const std::string& text, fw::ui::Canvas** canvasOut) {
  BaseScreen* screen = app_->Screen();
  // Nothing can be tapped while the loading view covers the screen.
  if (!screen || app_->Loading().Visible()) return nullptr;
  // A sample advert lies over everything.
  if (SampleAdLayer* ads = app_->AdLayer(); ads && (ads->CardShown() || ads->BannerShown())) {
    // Positions are brought up to date before the search, since Tap reads the button's rectangle
    // straight afterwards.
    ads->Canvas().Layout();
    if (fw::ui::Button* b = FindIn(ads->Canvas().Root(), text)) {
      if (canvasOut) *canvasOut = &ads->Canvas();
      return b;
    }
    // A card blocks every button below it, while a banner lets the search go on to the screen.
    if (ads->CardShown()) return nullptr;
  }
  // The canvases come topmost first, so a button on an upper canvas hides one with the same text
  // further down.
  for (fw::ui::Canvas* c : screen->Canvases()) {
    c->Layout();
    if (fw::ui::Button* b = FindIn(c->Root(), text)) {
      if (canvasOut) *canvasOut = c;
      return b;
    }
  }
  return nullptr;
}

bool AppDriver::Tap(const std::string& text, std::string& error) {
  fw::ui::Canvas* canvas = nullptr;
  fw::ui::Button* b = FindButton(text, &canvas);
  if (!b) {
    error = "no visible button \"" + text + "\"";
    return false;
  }
  const fw::Rect r = b->CanvasRect();
  // The centre of the button is pressed. If something else lies over that point, it gets the
  // press, as it would from a finger.
  const fw::Vec2 p = canvas->CanvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
  input_.Inject(fw::input::PointerEvent::Down, p);
  // Press and release fall in separate frames, so the button is seen held down before it is let
  // go.
  Step();
  input_.Inject(fw::input::PointerEvent::Up, p);
  Step();
  return true;
}

bool AppDriver::Drag(const std::vector<std::pair<int, int>>& cells, std::string& error) {
  GameScreen* g = Game();
  if (!g || !g->Ready()) {
    error = "drag needs a level on screen";
    return false;
  }
  // True means only that the drag was handed over; whether the cells form a valid chain is not
  // checked here.
  g->Session().PushDrag(cells);
  return true;
}

// A weak player's move: the shortest chain, of a colour no goal asks for
// when there is one.
std::vector<int> AppDriver::WeakMove(GameSession& s) {
  LevelCreationSystem* board = s.Board();
  auto chains = ChainFinder::Find(s.World(), board->TileEntities, board->Width, board->Height);
  std::vector<ColorTileType> wanted;
  for (const auto& e : s.Goals().Entries()) {
    if (e.goal.Data().Type == GoalType::CollectTiles) wanted.push_back(e.goal.Data().ColorTileType);
    // The colour of a random goal is taken from the entry, not from the goal's data.
    if (e.goal.Data().Type == GoalType::CollectRandomTiles) wanted.push_back(e.colorTileType);
  }
  std::vector<int> best;
  int bestRank = 1 << 30;
  for (auto& c : chains) {
    if (c.size() < 3) continue;
    const TileData* t = s.World().TryGet<TileData>(board->TileEntities[c.front()]);
    const bool goal = t && std::find(wanted.begin(), wanted.end(), t->Type) != wanted.end();
    // The 100 puts goal colours last: a plain chain of 5 ranks 5 and beats a goal chain of 3,
    // which ranks 103. The goal chain is used only when no better rank exists.
    const int rank = static_cast<int>(c.size()) + (goal ? 100 : 0);
    if (rank < bestRank) bestRank = rank, best = c;
  }
  // The first three cells of a chain are still neighbours in order, so the cut leaves a playable
  // move.
  if (best.size() > 3) best.resize(3);
  return best;
}

bool AppDriver::Autoplay(std::string& error) { return Autoplay(false, error); }

bool AppDriver::Autoplay(bool weak, std::string& error) {
  GameScreen* g = Game();
  if (!g || !g->Ready()) {
    error = "autoplay needs a level on screen";
    return false;
  }
  int moves = 0;
  // The guard counts waits as well as moves, so a level that never finishes cannot keep the loop
  // running.
  for (int guard = 0; guard < 400; ++guard) {
    Settle(30);
    // Settling may have changed the scene, so the pointer from before it cannot be trusted.
    g = Game();
    if (!g || !g->AwaitingMove()) break;
    GameSession& s = g->Session();
    LevelCreationSystem* board = s.Board();
    // The demo waits for a tutorial's hand and draws its chain.
    if (auto* tutorial = s.Systems().Get<TutorialSystem>(); tutorial && s.State().IsTutorial) {
      // Until the hand shows there is no chain to copy, so time passes in half seconds.
      if (!tutorial->Showing()) {
        Wait(0.5);
        continue;
      }
      s.PushDrag(tutorial->Cells());
      ++moves;
      continue;
    }
    std::vector<int> chain =
        weak ? WeakMove(s) : ChainFinder::Longest(s.World(), board->TileEntities, board->Width, board->Height);
    // No chain can be played at the moment; a second is given for the board to change, and the
    // guard ends the wait if it does not.
    if (chain.size() < 3) {
      Wait(1);
      continue;
    }
    s.PushDrag(chain);
    ++moves;
  }
  out_ << "autoplay: " << moves << " moves\n";
  return true;
}

std::string AppDriver::StatusLine() {
  std::ostringstream s;
  s << "coins " << app_->Coins().Balance() << ", lives " << app_->Lives().GetLive();
  for (auto& f : status_) {
    std::string w = f(*this);
    if (!w.empty()) s << " " << w;
  }
  return s.str();
}

bool AppDriver::Execute(const std::string& line, std::string& error) {
  std::istringstream words(line);
  std::string verb;
  // A blank line succeeds without settling or printing a status.
  if (!(words >> verb)) return true;
  std::vector<std::string> args;
  for (std::string w; words >> w;) args.push_back(w);
  bool ok = true;
  // Registered commands are looked up first, so one added under a built-in verb replaces it.
  if (auto it = commands_.find(verb); it != commands_.end()) {
    ok = it->second(*this, args, error);
  } else if (verb == "tap") {
    // Taken from the raw line rather than from args, which would lose repeated spaces inside a
    // button's text.
    std::string rest = Trim(line.substr(line.find("tap") + 3));
    // tap "Reset progress" names the same button as tap Reset progress.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    if (rest.empty()) {
      error = "tap needs the text of a button";
      return false;
    }
    ok = Tap(rest, error);
  } else if (verb == "drag") {
    std::vector<std::pair<int, int>> cells;
    for (auto& w : args) {
      std::pair<int, int> c;
      if (!ParseCell(w, c)) {
        error = "a cell must be X,Y with whole numbers from 0";
        return false;
      }
      cells.push_back(c);
    }
    if (cells.empty()) {
      error = "drag needs at least one cell";
      return false;
    }
    ok = Drag(cells, error);
  } else if (verb == "powerup") {
    GameScreen* g = Game();
    if (args.empty() || !g || !g->Ready()) {
      error = "powerup needs a kind and a level on screen";
      return false;
    }
    const std::string& k = args[0];
    const PowerupType t = PowerupByName(k);
    if (t == PowerupType::NONE) {
      error = "unknown powerup (crusher, bomb, swap, colorbomb)";
      return false;
    }
    g->Session().Powerups().OnButtonPressed(t);
    // The press gives no result, so the selection is read back to learn whether the powerup was
    // armed.
    if (g->Session().Powerups().GetPowerUpSelected() != t) {
      error = "powerup " + k + " could not be armed (none in stock?)";
      return false;
    }
    Settle(5);
    for (size_t i = 1; i < args.size(); ++i) {
      std::pair<int, int> c;
      if (!ParseCell(args[i], c)) {
        error = "a cell must be X,Y with whole numbers from 0";
        return false;
      }
      // Each cell gets its own tap, and its position is worked out after the previous tap has
      // settled. A swap therefore takes two cells, the tile and then its neighbour.
      const fw::Vec2 p = g->Session().CellCenterScreen(c.first, c.second);
      g->Session().PushPointer(PointerKind::Down, p);
      g->Session().PushPointer(PointerKind::Up, p);
      Settle(30);
    }
  } else if (verb == "wait") {
    double seconds = -1;
    try {
      size_t used = 0;
      if (args.size() == 1) seconds = std::stod(args[0], &used);
      if (used != args[0].size()) seconds = -1;
    } catch (const std::exception&) {
    }
    // Written as a negated comparison so that NaN, which stod accepts, is refused as well.
    if (!(seconds >= 0) || seconds > 3600) {
      error = "wait needs one number of seconds (0 to 3600)";
      return false;
    }
    Wait(seconds);
  } else if (verb == "autoplay") {
    if (args.size() > 1 || (args.size() == 1 && args[0] != "weak")) {
      error = "autoplay takes nothing or \"weak\"";
      return false;
    }
    // The check above leaves "weak" as the only possible argument, so having one at all means the
    // weak player.
    ok = Autoplay(!args.empty(), error);
  } else if (verb == "ad") {
    if (args.size() != 1 || (args[0] != "earned" && args[0] != "declined" && args[0] != "failed")) {
      error = "ad needs earned, declined or failed";
      return false;
    }
    ads_.QueueResult(args[0] == "earned"     ? AdResult::Earned
                     : args[0] == "declined" ? AdResult::Declined
                                             : AdResult::Failed);
  } else if (verb == "relaunch") {
    Relaunch();
  } else if (verb == "settle") {
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
      error = "settle needs on or off";
      return false;
    }
    settle_ = args[0] == "on";
  } else {
    error = "unknown command (tap, drag, powerup, wait, autoplay, ad, relaunch)";
    return false;
  }
  if (!ok) return false;
  // A timeout is reported but does not fail the command, and the script goes on.
  if (settle_ && !Settle()) out_ << "  >> the game did not come to rest\n";
  out_ << StatusLine() << "\n";
  // The level is looked up anew, because the command may have opened or left one.
  if (GameScreen* g = Game(); g && g->Ready()) out_ << "  " << g->StatusLine() << "\n";
  for (Popup* p : app_->Manager().Popups())
    if (std::string d = p->StatusText(); !d.empty()) out_ << "  [" << p->ShortName() << "] " << d << "\n";
  return true;
}

bool AppDriver::Run(const std::string& script, const std::string& name, std::string& error) {
  // The opening scene comes to rest before the first command, even if settling was turned off
  // earlier.
  Settle();
  out_ << StatusLine() << "\n";
  std::istringstream in(script);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Everything from the first # is dropped, even inside quotes, so a tap cannot name a button by
    // a text containing one.
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    if (Trim(line).empty()) continue;
    out_ << "> " << Trim(line) << "\n";
    std::string why;
    if (!Execute(line, why)) {
      error = name + ":" + std::to_string(number) + ": " + why + ": \"" + Trim(line) + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace game
