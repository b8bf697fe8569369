/*
 * Runs one level's board from start to teardown, apart from the screen that shows it. The
 * constructor builds the scene, pools, models and systems and ties them together through ctx_, the
 * context they share. Start then resets that state for a level and must succeed before stepping
 * plays anything. From there Step moves the game one frame: clock, one pointer event, timers,
 * systems, scene. Input is queued by the Push methods and handed out by Step, so a scripted drag
 * and a real one take the same path.
 */
#include "game/level/GameSession.h"

#include <exception>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/entity_bridge.h"
#include "engine/store/prefs.h"
#include "engine/tween/tween.h"
#include "game/board/AnimateGravitySystem.h"
#include "game/board/BlockConvertSystem.h"
#include "game/board/BoosterCreationSystem.h"
#include "game/board/BoosterPreviewSystem.h"
#include "game/board/BoosterResolutionSystem.h"
#include "game/board/ChainHighlightSystem.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/ChainReleaseSystem.h"
#include "game/board/FillEmptySlotsSystem.h"
#include "game/board/GravitySystem.h"
#include "game/board/KnifeStrikeSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/MatchEndSystem.h"
#include "game/board/MoveHintSystem.h"
#include "game/board/PossibleMoveSystem.h"
#include "game/board/SwapAllTileSystem.h"
#include "game/board/UpdateRemainingMovesUiSystem.h"
#include "game/goals/CheckWinConditionSystem.h"
#include "game/goals/CollectBlockersGoalTrackingSystem.h"
#include "game/goals/CollectCollectiblesGoalTrackingSystem.h"
#include "game/goals/CollectSlotsGoalTrackingSystem.h"
#include "game/goals/CollectTilesGoalTrackingSystem.h"
#include "game/goals/GameProgressionSystem.h"
#include "game/goals/UpdateScoreSystem.h"
#include "game/level/FastForward.h"
#include "game/level/TutorialSystem.h"
#include "game/model/Events.h"
#include "game/model/FileUtils.h"
#include "game/model/Grid.h"
#include "game/model/PrefKeys.h"
#include "game/model/Requests.h"
#include "game/powerups/BombPowerupResolutionSystem.h"
#include "game/powerups/ColorBombPowerupResolutionSystem.h"
#include "game/powerups/CrusherPowerupResolutionSystem.h"
#include "game/powerups/PowerupController.h"
#include "game/powerups/SwapPowerupResolutionSystem.h"
#include "game/services/Invoker.h"

namespace game {

using fw::ecs::With;

GameSession::GameSession(SessionOptions options) : options_(std::move(options)) {
  runtime_ = options_.runtime;
  if (!runtime_) {
    ownRuntime_ = std::make_unique<fw::Runtime>();
    // Seeded from the runtime that is current now, so this has to come before the new one is made
    // current below.
    ownRuntime_->StartFrom(fw::Runtime::Current());
    runtime_ = ownRuntime_.get();
  }
  // Current while the session lives: what the caller does with the clock,
  // the generator or the tweens between steps is done to this game.
  current_.emplace(*runtime_);
  // The runtime holds plain pointers into this session; the destructor has to take them back,
  // because a runtime passed in by the caller can outlive it.
  runtime_->bridgeWorld = &world_;
  runtime_->owner = &ctx_;
  config_ = options_.config ? options_.config : GameConfiguration::LoadOrDefault();

  fw::scene::GameObject* camObj = scene_.Create("Main Camera");
  camera_ = camObj->AddComponent<fw::scene::Camera>();
  camera_->screenWidth = options_.screenWidth;
  camera_->screenHeight = options_.screenHeight;

  fw::scene::GameObject* poolsObj = scene_.Create("Pools");
  tilePools_ = poolsObj->AddComponent<TilePools>();
  particlePools_ = poolsObj->AddComponent<ParticlePools>();
  templates_.BuildPools(scene_, poolsObj, *tilePools_, *particlePools_, options_.blockSlotTypes);
  sprites_ = BoardTemplates::MakeSpriteList();

  // ctx_ stores addresses of this object's own members, and the systems and power-ups keep &ctx_,
  // so a session must stay at one address for its whole life.
  ctx_.world = &world_;
  ctx_.systems = &systems_;
  ctx_.scene = &scene_;
  ctx_.camera = camera_;
  ctx_.tilePools = tilePools_;
  ctx_.particlePools = particlePools_;
  ctx_.sprites = &sprites_;
  ctx_.config = config_.get();
  ctx_.screen = options_.screen;
  ctx_.goals = &goals_;
  goals_.ctx = &ctx_;
  ctx_.score = &score_;
  ctx_.gameState = &gameState_;
  powerups_ = std::make_unique<PowerupController>(&ctx_);
  ctx_.powerups = powerups_.get();
  // Comes last so that a system's constructor already finds the pointers set above; ctx_.level
  // only follows in Start.
  if (options_.addSystems) AddSystems();
}

GameSession::~GameSession() {
  // Another runtime may be current when the session dies, and the teardown below has to act on
  // this one.
  fw::Runtime::Scope running(*runtime_);
  // Timers may point into this board: drop them before anything goes.
  runtime_->tweens.Clear();
  // The Invoker is one shared instance, so only a session that drives it may clear it; otherwise
  // it would drop calls that belong to someone else.
  if (options_.driveInvoker) Invoker::Instance().Clear();
  ctx_.screen = nullptr;
  // Views (and their entities) die with the scene before the world does.
  scene_.LoadNew("Empty");
  runtime_->colliders.clear();
  runtime_->bridgeViews.clear();
  // Let go only after the scene is gone, since dying views still have entities to remove from this
  // world.
  runtime_->bridgeWorld = nullptr;
  runtime_->owner = nullptr;
}

void GameSession::AddSystems() {
  // Order of adding is the tie-break among unconstrained systems; the
  // game screen's table order keeps runs reproducible.
  systems_.Add<TutorialSystem>(&ctx_);
  systems_.Add<LevelCreationSystem>(&ctx_);
  systems_.Add<AnimateGravitySystem>(&ctx_);
  systems_.Add<BoosterCreationSystem>(&ctx_);
  systems_.Add<BoosterResolutionSystem>(&ctx_);
  systems_.Add<CollectTilesGoalTrackingSystem>(&ctx_);
  systems_.Add<CollectSlotsGoalTrackingSystem>(&ctx_);
  systems_.Add<CollectBlockersGoalTrackingSystem>(&ctx_);
  systems_.Add<CollectCollectiblesGoalTrackingSystem>(&ctx_);
  systems_.Add<FillEmptySlotsSystem>(&ctx_);
  systems_.Add<GravitySystem>(&ctx_);
  systems_.Add<ChainInputSystem>(&ctx_);
  systems_.Add<ChainHighlightSystem>(&ctx_);
  systems_.Add<BoosterPreviewSystem>(&ctx_);
  systems_.Add<ChainReleaseSystem>(&ctx_);
  systems_.Add<KnifeStrikeSystem>(&ctx_);
  systems_.Add<MoveHintSystem>(&ctx_);
  systems_.Add<UpdateScoreSystem>(&ctx_);
  systems_.Add<CheckWinConditionSystem>(&ctx_);
  systems_.Add<UpdateRemainingMovesUiSystem>(&ctx_);
  systems_.Add<CrusherPowerupResolutionSystem>(&ctx_);
  systems_.Add<BombPowerupResolutionSystem>(&ctx_);
  systems_.Add<SwapPowerupResolutionSystem>(&ctx_);
  systems_.Add<ColorBombPowerupResolutionSystem>(&ctx_);
  systems_.Add<MatchEndSystem>(&ctx_);
  systems_.Add<PossibleMoveSystem>(&ctx_);
  systems_.Add<SwapAllTileSystem>(&ctx_);
  systems_.Add<BlockConvertSystem>(&ctx_);
  systems_.Add<GameProgressionSystem>(&ctx_);
  systems_.Resolve();  // an order cycle is a start-up error
  auto* tutorial = systems_.Get<TutorialSystem>();
  tutorial->Armed = options_.tutorials;
  auto* input = systems_.Get<ChainInputSystem>();
  // These hooks let the input system consult the tutorial without holding it. They capture a plain
  // pointer, which is good only as long as systems_ keeps the tutorial system.
  input->destroyTutorial = [tutorial] { tutorial->Destroy(); };
  input->tutorialShowing = [tutorial] { return tutorial->Showing(); };
  input->tutorialAccepts = [tutorial](const std::vector<int>& cells) { return tutorial->Accepts(cells); };
  input->tutorialRelight = [tutorial] { tutorial->Relight(); };
}

std::vector<std::string> GameSession::SystemNames() {
  // Built once, on the first call, from a throwaway session with default options, so the list
  // follows AddSystems without a second table to maintain.
  static const std::vector<std::string> names = [] {
    GameSession probe;
    std::vector<std::string> out;
    for (auto& s : probe.systems_.Systems()) out.push_back(s->Name());
    return out;
  }();
  return names;
}

void GameSession::EnableBoardSystems(bool on) {
  for (auto& s : systems_.Systems()) {
    // These two keep whatever Enabled state they have, so they go on running after StopBoard. The
    // match is by name text: a renamed system would silently lose its exemption.
    if (s->Name() == "BlockConvertSystem" || s->Name() == "GameProgressionSystem") continue;
    s->Enabled = on;
  }
}

void GameSession::InitializeSystems() {
  // This list is written by hand and is not derived from systems_. A new system with per-level
  // state must be added here, or it carries that state from one attempt into the next.
  systems_.Get<LevelCreationSystem>()->Initialize();
  systems_.Get<BoosterCreationSystem>()->Initialize();
  systems_.Get<BoosterResolutionSystem>()->Initialize();
  systems_.Get<CollectTilesGoalTrackingSystem>()->Initialize();
  systems_.Get<CollectSlotsGoalTrackingSystem>()->Initialize();
  systems_.Get<CollectBlockersGoalTrackingSystem>()->Initialize();
  systems_.Get<CollectCollectiblesGoalTrackingSystem>()->Initialize();
  systems_.Get<FillEmptySlotsSystem>()->Initialize();
  systems_.Get<ChainInputSystem>()->Initialize();
  systems_.Get<ChainHighlightSystem>()->Initialize();
  systems_.Get<UpdateScoreSystem>()->Initialize();
  systems_.Get<CheckWinConditionSystem>()->Initialize();
  systems_.Get<CrusherPowerupResolutionSystem>()->Initialize();
  systems_.Get<BombPowerupResolutionSystem>()->Initialize();
  systems_.Get<SwapPowerupResolutionSystem>()->Initialize();
  systems_.Get<ColorBombPowerupResolutionSystem>()->Initialize();
}

bool GameSession::Start(int levelNum) {
  std::shared_ptr<LevelData> level = FileUtils::LoadLevel(levelNum);
  if (!level) {
    fw::log::Error("GameSession: no level " + std::to_string(levelNum));
    return false;
  }
  // Saved only once the level has loaded, so an unknown number leaves the previous choice in
  // place.
  fw::Prefs().SetInt(LastSelectedLevelKey, levelNum);
  return Start(level);
}

// Null and unbuildable levels are refused before anything is changed, so the level in play stays
// as it was. An exception further down is logged and also reported as false.
bool GameSession::Start(std::shared_ptr<LevelData> level) {
  try {
    if (!level) return false;
    // A level that cannot be built is refused here, where the caller sees
    // it, not in the board's first update where nobody would.
    if (std::string why = level->BuildProblem(); !why.empty()) {
      fw::log::Error("GameSession: level " + std::to_string(level->Number()) + " cannot be built: " + why);
      return false;
    }
    // The parameter is empty after this move; everything below has to read level_.
    level_ = std::move(level);
    // Playing a level is choosing it, as the start popup does.
    if (joinGame_->level != level_->Number()) joinGame_->StartLevel(level_->Number());
    // Undoes an earlier StopBoard, which is what lets a session be started again after its board
    // was stopped.
    EnableBoardSystems(true);
    gameState_.OnGameRestarted();
    gameState_.OnClear();
    // Must precede goals_.Initialize, which takes the shuffled colors from these pools.
    tilePools_->Initialize(*level_, options_.warmPools);
    if (options_.warmPools) particlePools_->Initialize();
    auto* creation = systems_.Get<LevelCreationSystem>();
    // The bonus moves belong to this attempt, never to the cached level.
    creation->AttemptMoves = joinGame_->AttemptMoves(level_->Moves);
    ctx_.level = level_;
    // Only asks for the board: the tiles are built in the first update, so cell positions are not
    // to be relied on right after Start returns.
    world_.CreateFrom(CreateLevelEvent{level_->Number()});
    goals_.Initialize(*level_, tilePools_->ShuffledColors());
    score_.Initialize(*level_);
    powerups_->Initialize(*level_);
    InitializeSystems();
    return true;
  } catch (const std::exception& e) {
    fw::log::Error(std::string("GameSession.Start: ") + e.what());
    return false;
  }
}

void GameSession::StopBoard() {
  EnableBoardSystems(false);
  // Drops input still waiting, so that the rest of an unfinished drag does not play into the next
  // attempt.
  pointerQueue_.Clear();
}

void GameSession::PushPointer(PointerKind kind, fw::Vec2 screenPos) { pointerQueue_.Push(kind, screenPos); }

// Queues a whole drag: a press on the first cell, movesPerCell moves on each later one, a release
// on the last. Three cells with movesPerCell 2 give 1 + 4 + 1 = 6 events. A single cell becomes a
// plain tap, and an empty list queues nothing.
void GameSession::PushDrag(const std::vector<std::pair<int, int>>& cells, int movesPerCell) {
  if (cells.empty()) return;
  PushPointer(PointerKind::Down, CellCenterScreen(cells.front().first, cells.front().second));
  for (size_t i = 1; i < cells.size(); ++i)
    for (int k = 0; k < movesPerCell; ++k)
      PushPointer(PointerKind::Move, CellCenterScreen(cells[i].first, cells[i].second));
  PushPointer(PointerKind::Up, CellCenterScreen(cells.back().first, cells.back().second));
}

void GameSession::PushDrag(const std::vector<int>& cells, int movesPerCell) {
  // A width of 1 stands in when there is no board yet, which avoids dividing by zero. Indices run
  // row by row: on a board 7 wide, 17 is column 3, row 2.
  const int w = Board() && Board()->Width > 0 ? Board()->Width : 1;
  std::vector<std::pair<int, int>> xy;
  xy.reserve(cells.size());
  for (int i : cells) xy.push_back({i % w, i / w});
  PushDrag(xy, movesPerCell);
}

void GameSession::ApplyPointer() {
  PointerState& p = ctx_.pointer;
  // Cleared before the early return, so both flags last exactly one step even when no event
  // follows. down and screenPos persist until another event changes them.
  p.pressedThisFrame = false;
  p.releasedThisFrame = false;
  // One event per step, so a quick tap still shows the systems its press and its release in
  // separate frames.
  std::optional<PointerQueue::Event> e = pointerQueue_.Next();
  if (!e) return;
  const PointerKind kind = e->kind;
  p.screenPos = e->pos;
  // A move changes only the position set above.
  if (kind == PointerKind::Down) {
    p.down = true;
    p.pressedThisFrame = true;
  } else if (kind == PointerKind::Up) {
    p.down = false;
    p.releasedThisFrame = true;
  }
}

void GameSession::Step(float dt) {
  ++frames_;
  // Needed when several sessions are alive: whatever runs in this step must see this game's clock
  // and tweens, not those of the session made current last.
  fw::Runtime::Scope running(*runtime_);
  runtime_->clock.Advance(dt);
  ApplyPointer();
  // A throwing timer costs only the rest of this block; the systems and the scene still get their
  // frame.
  try {
    runtime_->tweens.Update(dt);
    if (options_.driveInvoker) Invoker::Instance().Update();
  } catch (const std::exception& e) {
    fw::log::Error(std::string("Timers: ") + e.what());
  }
  // Runs after ApplyPointer, so a press is seen in the same step that took it from the queue.
  systems_.Update();
  scene_.Update(dt);
}

// Steps before it tests, so input queued just now gets at least one frame. The limit counts
// frames, not seconds; false means the board was still busy when they ran out.
bool GameSession::RunUntilSettled(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    Advance();
    if (Settled()) return true;
  }
  return false;
}

double GameSession::Advance() {
  // Fast-forward picks its own step length, so callers that keep time must add up the returned
  // value and not assume FixedStep.
  const double dt = fastForward_ ? FastForward::NextStep(*this) : FixedStep;
  Step(static_cast<float>(dt));
  return dt;
}

// Gives a zero vector when there is no board, its tiles are not placed yet, or the cell is outside
// it. On a board 7 wide, x = 7, y = 0 would otherwise land on index 7, the first cell of the
// second row.
fw::Vec2 GameSession::CellCenterScreen(int x, int y) const {
  auto* board = Board();
  // A column past the edge would name a cell of the next row.
  if (!board || board->TilePositions.empty() || x < 0 || x >= board->Width || y < 0 || y >= board->Height) return {};
  int idx = FlatIndex(x, y, board->Width);
  // Guards against a position list shorter than width times height.
  if (idx < 0 || idx >= static_cast<int>(board->TilePositions.size())) return {};
  fw::Vec3 p = board->TilePositions[idx];
  return camera_->WorldToScreen({p.x, p.y});
}

// One meaning of "at rest" for scripts, tests, bots and fast-forward.
bool GameSession::Settled() const { return FastForward::Quiet(const_cast<GameSession&>(*this)); }

LevelCreationSystem* GameSession::Board() const { return systems_.Get<LevelCreationSystem>(); }
ChainInputSystem* GameSession::Input() const { return systems_.Get<ChainInputSystem>(); }
int GameSession::MovesLeft() const {
  auto* m = systems_.Get<UpdateRemainingMovesUiSystem>();
  // Without the counting system, as in a session built without systems, the answer is 0.
  return m ? m->NumRemainingMoves() : 0;
}

// Takes off moves already made but not yet counted, so the display does not lag behind the player.
// With 12 left, a cut in progress and one match event waiting, it shows 10; with 1 left it stops
// at 0 instead of going to -1.
int GameSession::MovesToShow() const {
  int uncounted = gameState_.IsKnifeCutting ? 1 : 0;
  uncounted += static_cast<int>(const_cast<fw::ecs::World&>(world_).CountWith<MatchHappenedEvent>());
  return std::max(0, MovesLeft() - uncounted);
}

}  // namespace game
