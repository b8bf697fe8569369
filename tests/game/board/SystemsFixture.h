// A board on a real session (its world, scheduler, scene with the real
// pools and camera, runtime and context, its one frame and its pointer
// queue) that runs only the systems its options name, starting with level
// creation; the board is built directly from rows in the board printer's
// notation (see BoardFixture.h) and prints back in it. What the game's
// context holds beyond that (tuning, goals, score, powerups, sprites) is
// left out unless the systems need it or a test sets it.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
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
#include "game/board/BoardFixture.h"
#include "game/board/BoardTemplates.h"
#include "game/board/BoosterCreationSystem.h"
#include "game/board/BoosterPreviewSystem.h"
#include "game/board/BoosterResolutionSystem.h"
#include "game/board/ChainHighlightSystem.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/ChainReleaseSystem.h"
#include "game/board/FillEmptySlotsSystem.h"
#include "game/board/GameContext.h"
#include "game/board/GravitySystem.h"
#include "game/board/KnifeStrikeSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/MatchEndSystem.h"
#include "game/board/MoveHintSystem.h"
#include "game/board/PossibleMoveSystem.h"
#include "game/board/RecordingScreen.h"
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
#include "game/services/SoundConfigs.h"
#include "game/services/SoundManager.h"
#include "game/services/SoundRecorder.h"

namespace game::test {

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

class SystemsFixture {
 public:
  explicit SystemsFixture(const FixtureOptions& opt)
      : options(opt),
        session(MakeSession(opt.blockSlotTypes)),
        world(session->World()),
        systems(session->Systems()),
        scene(session->Scene()),
        ctx(session->Context()),
        state(session->State()) {
    if (opt.systems == FixtureSystems::All) throw std::invalid_argument("SystemsFixture: name the systems to run");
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
  ~SystemsFixture() {
    ctx.pointer = PointerState{};
    fw::tween::Tweens().Clear();
  }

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

  int Index(int x, int y) const { return y * board->Width + x; }
  int Index(Cell c) const { return Index(c.first, c.second); }
  fw::ecs::Entity At(int x, int y) const { return board->TileEntities[Index(x, y)]; }
  fw::ecs::Entity At(Cell c) const { return board->TileEntities[Index(c)]; }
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

  std::string Token(int x, int y) { return BoardPrinter::Token(*session, Index(x, y)); }
  // The board as the printer shows it, a row per string.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int y = 0; y < board->Height; ++y) {
      std::string row;
      for (int x = 0; x < board->Width; ++x) row += (x ? " " : "") + Token(x, y);
      rows.push_back(row);
    }
    return rows;
  }

 private:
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
    screen.SetGoalMet(false);
    ctx.screen = &screen;
    moves->Initialize(10);
  }

 public:
  FixtureOptions options;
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

  SoundRecorder sounds;
  GameConfiguration config;  // thresholds: line 5, cross 7, star 9
  RecordingScreen screen;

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
};

}  // namespace game::test
