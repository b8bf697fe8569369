// A board on a real session, written as rows of the board printer's
// tokens. With the game's whole list of systems (FixtureSystems::All) the
// level starts as the game screen starts it:
//
//   auto f = BoardFixture::FromRows({"R R R G",
//                                    "G B # G",
//                                    "cR S1 R/i3 ."});
//   f->Drag({{0, 0}, {1, 0}, {2, 0}});
//   EXPECT_EQ(f->Row(0), "...");
//
// Tokens are the board printer's (see BoardPrinter::Legend): R O Y G B P
// fruit, prefix v/c/j a covering, suffix /i1../i3 ice (or /S for any slot
// kind written as /s<number>), S1..S3 W1..W3 J blockers, C K D
// collectibles, # hole, % hole image, . empty, ? random fruit, ?1..?6 the
// level's random colour entries, X a plain block.
//
// With any other FixtureSystems the board is built straight from its rows
// and runs only the systems named (see FixtureSystems); what the game's
// context holds beyond them (tuning, goals, score, powerups, sprites) is
// left out unless a test sets it:
//
//   BoardFixture f(Running(FixtureSystems::Moves));
//   f.Start({"R R R", "O O O"});
//   f.Chain({{0, 0}, {1, 0}, {2, 0}});
//
// A whole level with powerups (Powerups()) has every powerup available and
// in stock, and sees what they destroy (probe):
//
//   auto b = BoardFixture::FromRows({"R G Y", "O Y B", "R R R"}, Powerups());
//   b->Arm(PowerupType::Crusher);
//   b->Tap({1, 1});
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include "engine/store/kv_store.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/model/LevelData.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/null_device.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/animator.h"
#include "engine/scene/entity_bridge.h"
#include "engine/store/prefs.h"
#include "engine/tween/tween.h"
#include "game/board/AnimateGravitySystem.h"
#include "game/board/BlockConvertSystem.h"
#include "game/board/BoardTemplates.h"
#include "game/board/BoosterCreationSystem.h"
#include "game/board/BoosterPreviewSystem.h"
#include "game/board/BoosterResolutionSystem.h"
#include "game/board/ChainHighlightSystem.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/ChainReleaseSystem.h"
#include "game/board/EventProbe.h"
#include "game/board/FillEmptySlotsSystem.h"
#include "game/board/GameContext.h"
#include "game/board/GravitySystem.h"
#include "game/board/KnifeStrikeSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/MatchEndSystem.h"
#include "game/board/MoveHintSystem.h"
#include "game/board/PossibleMoveSystem.h"
#include "game/board/RecordingScreen.h"
#include "game/board/ShopProbeScreen.h"
#include "game/board/SwapAllTileSystem.h"
#include "game/board/TilePools.h"
#include "game/board/TileUtils.h"
#include "game/board/UpdateRemainingMovesUiSystem.h"
#include "game/board/Views.h"
#include "game/goals/CheckWinConditionSystem.h"
#include "game/level/BoardPrinter.h"
#include "game/level/GameSession.h"
#include "game/model/Components.h"
#include "game/model/GameConfiguration.h"
#include "game/model/GameState.h"
#include "game/model/WorldTransform.h"
#include "game/powerups/BombPowerupResolutionSystem.h"
#include "game/powerups/ColorBombPowerupResolutionSystem.h"
#include "game/powerups/CrusherPowerupResolutionSystem.h"
#include "game/powerups/PowerupController.h"
#include "game/powerups/SwapPowerupResolutionSystem.h"
#include "game/services/SoundConfigs.h"
#include "game/services/SoundManager.h"
#include "game/services/SoundRecorder.h"

namespace game::test {

// Which of the game's systems a board runs. All is the game's own list,
// started as the game screen starts a level; with the others the board is
// built straight from its rows and the rest is left out: Creation only builds; Moves adds what turns a pointer
// into a move and fires boosters, MovesAndFalls also gravity, refill and the
// fall animation; Settling adds the settling and end-of-move systems, each
// switched off until a test switches it on.
enum class FixtureSystems { All, Creation, Moves, MovesAndFalls, Settling };

struct FixtureOptions {
  int moves = 20;
  std::vector<LevelGoalData> goals;
  std::vector<ColorTileType> colors{ColorTileType::Color1, ColorTileType::Color2, ColorTileType::Color3,
                                    ColorTileType::Color4, ColorTileType::Color5};
  uint64_t seed = 1;
  std::vector<SlotType> blockSlotTypes;
  int star1 = 100, star2 = 200, star3 = 300;
  bool settleOnStart = true;  // false: only build the board, leave its first timers pending
  FixtureSystems systems = FixtureSystems::All;
  // A whole level only: every powerup available in the level, this many of
  // each owned, and what they destroy seen by the fixture's probe. None: the
  // level's own powerups and stock, no probe.
  std::optional<int> powerupStock;
};

// Options for a board running only `systems`.
inline FixtureOptions Running(FixtureSystems systems, std::vector<SlotType> blockSlotTypes = {}) {
  FixtureOptions o;
  o.systems = systems;
  o.blockSlotTypes = std::move(blockSlotTypes);
  return o;
}

// A goal of `amount` fruit of one colour.
inline LevelGoalData TilesGoal(ColorTileType color, int amount) {
  LevelGoalData g;
  g.Type = GoalType::CollectTiles;
  g.ColorTileType = color;
  g.Amount = amount;
  return g;
}

// Options whose only goal (99 purple fruit) boards without purple never
// meet, so moves do not end the level (a level without goals is won by its
// first move).
inline FixtureOptions Unwinnable() {
  FixtureOptions o;
  o.goals = {TilesGoal(ColorTileType::Color6, 99)};
  return o;
}

// Options for a whole level with every powerup, `stock` of each owned.
// Refills are purple, and one goal far out of reach keeps the level running
// whatever a powerup clears.
inline FixtureOptions Powerups(int stock = 3) {
  FixtureOptions o;
  o.colors = {ColorTileType::Color6};
  o.goals = {TilesGoal(ColorTileType::Color1, 999)};
  o.powerupStock = stock;
  return o;
}

// One cell's token (throws on a bad one). Beside the printer's tokens, a
// level may hold ?1..?6 (the level's random colour entry 1..6) and X (a
// plain block).
LevelTileData ParseCell(std::string token);
// Parses rows of tokens into a level description (throws on a bad token).
std::shared_ptr<LevelData> LevelFromRows(const std::vector<std::string>& rows, const FixtureOptions& opt = {});

using Cell = std::pair<int, int>;

// A level of these rows in the board printer's notation (see
// BoardFixture.h), 20 moves, colours red, orange and yellow.
inline std::shared_ptr<LevelData> MakeLevel(const std::vector<std::string>& rows, const std::string& name = "900") {
  FixtureOptions o;
  o.colors = {ColorTileType::Color1, ColorTileType::Color2, ColorTileType::Color3};
  auto level = LevelFromRows(rows, o);
  level->Name = name;
  return level;
}

// A plain board of one colour, w x h.
inline std::vector<std::string> PlainRows(int w, int h) {
  std::string row;
  for (int x = 0; x < w; ++x) row += x ? " R" : "R";
  return std::vector<std::string>(static_cast<size_t>(h), row);
}

// Rows written with single spaces, as Rows() prints them.
inline std::vector<std::string> Grid(std::initializer_list<const char*> rows) {
  std::vector<std::string> out;
  for (const char* r : rows) {
    std::istringstream in(r);
    std::string tok, line;
    while (in >> tok) line += (line.empty() ? "" : " ") + tok;
    out.push_back(line);
  }
  return out;
}

class BoardFixture {
 public:
  // A whole level, started through the session.
  static std::unique_ptr<BoardFixture> FromRows(const std::vector<std::string>& rows, FixtureOptions opt = {});
  explicit BoardFixture(std::shared_ptr<LevelData> level, FixtureOptions opt = {});

  // Whole-level play: drag through the session's queue, then settle.
  // Press on the first cell, move through the others, release; then settle.
  void Drag(const std::vector<std::pair<int, int>>& cells, bool settle = true);
  bool Settle(int maxFrames = 60 * 30) { return session->RunUntilSettled(maxFrames); }
  void Frames(int n) { session->StepFrames(n); }
  void Seconds(double s) { session->StepFrames(static_cast<int>(s * 60 + 0.5)); }
  std::string Row(int y);  // tokens of row y joined by single spaces
  int Width() const;
  int Height() const;

  // A board running only the systems `opt` names, built by Build or Start.
  explicit BoardFixture(const FixtureOptions& opt)
      : options(opt),
        session(MakeSession(opt.blockSlotTypes)),
        world(session->World()),
        systems(session->Systems()),
        scene(session->Scene()),
        ctx(session->Context()),
        state(session->State()) {
    if (opt.systems == FixtureSystems::All) throw std::invalid_argument("BoardFixture: name the systems to run");
    if (opt.powerupStock) throw std::invalid_argument("BoardFixture: powerups need the whole level");
    fw::tween::Tweens().Clear();
    camera = &session->Camera();
    tilePools = &session->Pools();
    particlePools = &session->Effects();
    ctx.config = nullptr;
    ctx.sprites = nullptr;
    ctx.goals = nullptr;
    ctx.score = nullptr;
    ctx.powerups = nullptr;
    // The systems this board leaves out are still known to the others' order.
    systems.SetKnownNames(GameSession::SystemNames());
    board = &systems.Add<LevelCreationSystem>(&ctx);
    // Each list is added in the order its tests were written against (the
    // order breaks ties between systems of one rank).
    if (opt.systems == FixtureSystems::Moves || opt.systems == FixtureSystems::MovesAndFalls) AddMoveSystems();
    if (opt.systems == FixtureSystems::Settling) AddSettlingSystems();
  }
  ~BoardFixture();

  // Level start as the game screen does it, then the board built directly.
  LevelCreationSystem& Build(std::shared_ptr<LevelData> lvl) {
    level = std::move(lvl);
    tilePools->Initialize(*level);
    board->Initialize();
    board->levelData = level.get();
    board->CreateLevel();
    return *board;
  }
  LevelCreationSystem& Build(const std::vector<std::string>& rows) { return Build(MakeLevel(rows)); }

  // Builds the board and starts the move systems as the game screen does.
  // `colors`, when given, replaces the level's colour list (refill and jam).
  LevelCreationSystem& Start(const std::vector<std::string>& rows, std::vector<ColorTileType> colors = {}) {
    auto lvl = MakeLevel(rows);
    if (!colors.empty()) lvl->AvailableColors = std::move(colors);
    LevelCreationSystem& b = Build(lvl);
    particlePools->Initialize();
    moves->Enabled = true;
    moves->Initialize(20);
    if (gravity) gravity->Enabled = true;
    if (fill) fill->Initialize();
    if (animate) animate->Enabled = true;
    creation->Initialize();
    resolution->Initialize();
    input->Initialize();
    highlight->Initialize();
    return b;
  }

  // Switches on exactly these systems (a settling board starts with all off).
  void Enable(std::initializer_list<fw::ecs::System*> list) {
    for (fw::ecs::System* s : list) s->Enabled = true;
    if (fill->Enabled) fill->Initialize();
  }

  // The session's one frame: clock, pointer, timers, systems, scene.
  void Step(float dt = 1.f / 60) { session->Step(dt); }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.f / 60) Step();
  }

  // Pointer scripting through the session's queue, as a script or bot
  // drives a game: one event and one frame per call.
  fw::Vec2 ScreenXY(Cell c) const { return camera->WorldToScreen(WorldXY(c)); }
  void Press(Cell c) {
    session->PushPointer(PointerKind::Down, ScreenXY(c));
    Step();
  }
  void DragTo(Cell c) {
    session->PushPointer(PointerKind::Move, ScreenXY(c));
    Step();
  }
  void Release() {
    session->PushPointer(PointerKind::Up, ctx.pointer.screenPos);
    Step();
  }
  // Press on the first cell, drag through the rest, release.
  void Chain(const std::vector<Cell>& cells) {
    Press(cells.front());
    for (size_t i = 1; i < cells.size(); ++i) DragTo(cells[i]);
    Release();
  }
  void Tap(Cell c) {
    Press(c);
    Release();
  }
  // Taps the powerup bar's button and lets the armed system see its request.
  void Arm(PowerupType type) {
    powerups->OnButtonPressed(type);
    Step();
  }

  int Index(int x, int y) const { return y * Width() + x; }
  int Index(Cell c) const { return Index(c.first, c.second); }
  fw::ecs::Entity At(int x, int y) const;
  fw::ecs::Entity At(Cell c) const { return At(c.first, c.second); }
  template <class T>
  T* Get(int x, int y) {
    return world.TryGet<T>(At(x, y));
  }
  fw::scene::GameObject* View(Cell c) const { return board->TileGos[Index(c)]; }
  fw::Vec2 WorldXY(Cell c) const {
    fw::Vec3 p = board->TilePositions[Index(c)];
    return {p.x, p.y};
  }
  // Gives the tile in a cell a booster, as booster creation would.
  fw::ecs::Entity MakeBooster(Cell c, BoosterType type) {
    TileUtils::AddBoosterToTile(View(c), type, world);
    return At(c);
  }
  std::string AnimState(Cell c) const {
    auto* a = View(c) ? View(c)->GetComponent<fw::scene::Animator>() : nullptr;
    return a ? a->State() : "";
  }

  template <class T>
  size_t Count() const {
    return world.CountWith<T>();
  }
  template <class T>
  std::vector<T> Events() {
    std::vector<T> out;
    world.ForEach(fw::ecs::With<T>{}, [&](fw::ecs::Entity, T& v) { out.push_back(v); });
    return out;
  }
  std::vector<fw::ecs::Entity> ChainEntities() const {
    std::vector<fw::ecs::Entity> out;
    for (const ChainCell& c : input->selectedTiles) out.push_back(c.entity);
    return out;
  }

  std::string Token(int x, int y);
  // The board as the printer shows it, a row per string.
  std::vector<std::string> Rows();

 private:
  // The whole game's session: this fixture's prefs, seed and screen.
  static std::unique_ptr<GameSession> MakeGameSession(const FixtureOptions& opt, std::unique_ptr<fw::KvStore>& prefs,
                                                      HeadlessGameScreen& screen);
  static std::unique_ptr<GameSession> MakeSession(const std::vector<SlotType>& blockSlotTypes) {
    fw::SetPrefs(fw::KvStore::OpenInMemory());
    SessionOptions o;
    o.blockSlotTypes = blockSlotTypes;
    o.driveInvoker = false;
    o.addSystems = false;
    return std::make_unique<GameSession>(o);
  }

  // The systems that turn a pointer into a move, in the order the game adds them.
  void AddChainSystems() {
    input = &systems.Add<ChainInputSystem>(&ctx);
    highlight = &systems.Add<ChainHighlightSystem>(&ctx);
    preview = &systems.Add<BoosterPreviewSystem>(&ctx);
    release = &systems.Add<ChainReleaseSystem>(&ctx);
    knives = &systems.Add<KnifeStrikeSystem>(&ctx);
    hint = &systems.Add<MoveHintSystem>(&ctx);
  }

  void AddMoveSystems() {
    const bool falls = options.systems == FixtureSystems::MovesAndFalls;
    sounds = std::make_unique<SoundRecorder>();
    fw::Clock().Reset();
    ctx.config = &config;
    moves = &systems.Add<UpdateRemainingMovesUiSystem>(&ctx);
    if (falls) {
      gravity = &systems.Add<GravitySystem>(&ctx);
      fill = &systems.Add<FillEmptySlotsSystem>(&ctx);
    }
    creation = &systems.Add<BoosterCreationSystem>(&ctx);
    resolution = &systems.Add<BoosterResolutionSystem>(&ctx);
    if (falls) animate = &systems.Add<AnimateGravitySystem>(&ctx);
    AddChainSystems();
    ctx.pointer = PointerState{};
  }

  void AddSettlingSystems() {
    fw::Random().Seed(7);
    state.IsCheckPossible = false;  // the level reset keeps it
    gravity = &systems.Add<GravitySystem>(&ctx);
    fill = &systems.Add<FillEmptySlotsSystem>(&ctx);
    blockConvert = &systems.Add<BlockConvertSystem>(&ctx);
    animate = &systems.Add<AnimateGravitySystem>(&ctx);
    AddChainSystems();
    moves = &systems.Add<UpdateRemainingMovesUiSystem>(&ctx);
    checkWin = &systems.Add<CheckWinConditionSystem>(&ctx);
    possible = &systems.Add<PossibleMoveSystem>(&ctx);
    swap = &systems.Add<SwapAllTileSystem>(&ctx);
    matchEnd = &systems.Add<MatchEndSystem>(&ctx);
    for (auto& s : systems.Systems()) s->Enabled = false;
    systems.Resolve();
    recording.SetGoalMet(false);
    ctx.screen = &recording;
    moves->Initialize(10);
  }

 public:
  FixtureOptions options;
  std::unique_ptr<fw::KvStore> prefs;  // a whole level's own store
  ShopProbeScreen screen;              // a whole level's screen
  std::unique_ptr<GameSession> session;
  fw::ecs::World& world;
  fw::ecs::Scheduler& systems;
  fw::scene::Scene& scene;
  GameContext& ctx;
  GameState& state;
  fw::scene::Camera* camera = nullptr;
  TilePools* tilePools = nullptr;
  ParticlePools* particlePools = nullptr;
  LevelCreationSystem* board = nullptr;
  std::shared_ptr<LevelData> level;

  std::unique_ptr<SoundRecorder> sounds;  // the sounds a move board played
  GameConfiguration config;               // thresholds: line 5, cross 7, star 9
  RecordingScreen recording;              // the screen of a settling board

  ChainInputSystem* input = nullptr;
  ChainHighlightSystem* highlight = nullptr;
  BoosterPreviewSystem* preview = nullptr;
  ChainReleaseSystem* release = nullptr;
  KnifeStrikeSystem* knives = nullptr;
  MoveHintSystem* hint = nullptr;
  UpdateRemainingMovesUiSystem* moves = nullptr;
  GravitySystem* gravity = nullptr;
  FillEmptySlotsSystem* fill = nullptr;
  BlockConvertSystem* blockConvert = nullptr;
  AnimateGravitySystem* animate = nullptr;
  BoosterCreationSystem* creation = nullptr;
  BoosterResolutionSystem* resolution = nullptr;
  CheckWinConditionSystem* checkWin = nullptr;
  PossibleMoveSystem* possible = nullptr;
  SwapAllTileSystem* swap = nullptr;
  MatchEndSystem* matchEnd = nullptr;

  // A whole level's powerups.
  PowerupController* powerups = nullptr;
  CrusherPowerupResolutionSystem* crusherPowerup = nullptr;
  BombPowerupResolutionSystem* bombPowerup = nullptr;
  SwapPowerupResolutionSystem* swapPowerup = nullptr;
  ColorBombPowerupResolutionSystem* colorBombPowerup = nullptr;
  EventProbe* probe = nullptr;  // with powerupStock only
};

}  // namespace game::test
