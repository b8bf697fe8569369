// One level being played, headless or in a window: the entity world with
// every board system, the scene with its pools and camera, the goals and
// the screen the board reports to. Input arrives as pointer events at
// screen points, exactly as from a player.
#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/ecs/scheduler.h"
#include "engine/ecs/world.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/board/BoardTemplates.h"
#include "game/board/GameContext.h"
#include "game/board/IGameScreen.h"
#include "game/board/TilePools.h"
#include "game/goals/GoalsModel.h"
#include "game/goals/ScoreModel.h"
#include "game/level/PointerQueue.h"
#include "game/meta/JoinGameHelper.h"
#include "game/model/GameConfiguration.h"
#include "game/model/GameState.h"
#include "game/model/LevelData.h"

namespace game {

class LevelCreationSystem;
class ChainInputSystem;
class UpdateRemainingMovesUiSystem;
class PowerupController;

struct SessionOptions {
  IGameScreen* screen = nullptr;  // null: the board reports to nobody
  int screenWidth = 1080;         // pixels, for the camera fit
  int screenHeight = 1920;
  std::vector<SlotType> blockSlotTypes;             // slot kinds whose views block (tests)
  bool driveInvoker = true;                         // false when several sessions share the process (bots)
  std::shared_ptr<const GameConfiguration> config;  // null: the shipped tuning
  // Levels with a tutorial file show it (the whole game); bots, play tests
  // and board tests play without.
  bool tutorials = false;
  // The clock, random generator, tweens, colliders and bridges the game
  // runs on. Null: its own, starting from the current one's time and place
  // in the random sequence (so seeding before a session is made still
  // seeds its game). A trial board passes one it reuses.
  fw::Runtime* runtime = nullptr;
  // Off: the pools make their views as the board asks for them instead of
  // a stock at the start (a trial board lives one move).
  bool warmPools = true;
  // Off: the session adds no systems; a test board adds the ones it runs
  // (and builds its board itself instead of calling Start).
  bool addSystems = true;
  // The level choice and five-move bonus of the game this session plays
  // in (the app's). Null: the session's own (headless games, trial copies).
  JoinGameHelper* joinGame = nullptr;
};

class GameSession {
 public:
  static constexpr float FixedStep = 1.0f / 60.0f;

  explicit GameSession(SessionOptions options = {});
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Starts a level by number through the level files. False when it cannot
  // be loaded (the error is logged).
  bool Start(int levelNum);
  // Starts a level from a description already in memory (tests, tools,
  // trial copies): the board is built from it, not from the level files.
  bool Start(std::shared_ptr<LevelData> level);

  // One frame of fixed length: clock, pointer, timers, systems, scene.
  void Step(float dt = FixedStep);
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  // Steps until the board is settled or maxFrames pass; false on timeout.
  // Fast-forwarding, the frames are those of Advance().
  bool RunUntilSettled(int maxFrames = 60 * 30);

  // Fast-forward (see FastForward.h): frames with nothing to do for the
  // systems jump straight to the next due timer.
  void SetFastForward(bool on) { fastForward_ = on; }
  bool FastForwarding() const { return fastForward_; }
  // One frame: a fixed step, or in fast-forward the step FastForward picks.
  // Returns the frame's length.
  double Advance();
  // Frames stepped since the session was made.
  int64_t FrameCount() const { return frames_; }
  bool PointerPending() const { return pointerQueue_.Pending(); }
  bool DrivesInvoker() const { return options_.driveInvoker; }

  // The names of the systems a game runs, in the order they are added (a
  // test board that runs only some of them knows the rest by these).
  static std::vector<std::string> SystemNames();

  // An exact pointer event (a script, test or bot): seen by its own frame.
  void PushPointer(PointerKind kind, fw::Vec2 screenPos);
  // A window's pointer, paced like a finger (see PointerQueue): the events
  // of this frame no interface widget took, and the longest step in pixels
  // a fast drag moves in one frame.
  void TakeWindowPointer(const fw::input::PointerInput& input) { pointerQueue_.TakeLive(input); }
  void SetPointerStep(float pixels) { pointerQueue_.SetStep(pixels); }
  // A finger drawing a path: press on the first cell (X, Y), `movesPerCell`
  // moves onto each further cell, release on the last.
  void PushDrag(const std::vector<std::pair<int, int>>& cells, int movesPerCell = 1);
  // The same with flat cell indices (Y * Width + X), as chain searches give them.
  void PushDrag(const std::vector<int>& cells, int movesPerCell = 1);
  fw::Vec2 CellCenterScreen(int x, int y) const;
  // The board is at rest: nothing falls or waits to fire and input is open.
  bool Settled() const;
  // The level is over: every board system stops; the views stay as they are.
  void StopBoard();

  fw::Runtime& Runtime() { return *runtime_; }
  fw::ecs::World& World() { return world_; }
  fw::ecs::Scheduler& Systems() { return systems_; }
  fw::scene::Scene& Scene() { return scene_; }
  fw::scene::Camera& Camera() { return *camera_; }
  GameContext& Context() { return ctx_; }
  const GameContext& Context() const { return ctx_; }
  GoalsModel& Goals() { return goals_; }
  ScoreModel& ScoreBar() { return score_; }
  PowerupController& Powerups() { return *powerups_; }
  GameState& State() { return gameState_; }
  JoinGameHelper& JoinGame() { return *joinGame_; }
  LevelData* Level() const { return level_.get(); }
  const GameConfiguration& Config() const { return *config_; }
  TilePools& Pools() { return *tilePools_; }
  ParticlePools& Effects() { return *particlePools_; }
  LevelCreationSystem* Board() const;
  ChainInputSystem* Input() const;
  // Any of the board's systems, or null when this session has none.
  template <class T>
  T* System() const {
    return systems_.Get<T>();
  }
  int MovesLeft() const;
  // What the moves counter shows: a released move counts at once, also
  // while its knife strike (which counts it) is still on the way.
  int MovesToShow() const;
  int Score() const { return gameState_.Score; }

 private:
  void AddSystems();
  void EnableBoardSystems(bool on);
  void InitializeSystems();
  void ApplyPointer();

  SessionOptions options_;
  JoinGameHelper ownJoinGame_;
  JoinGameHelper* joinGame_ = options_.joinGame ? options_.joinGame : &ownJoinGame_;
  // First, so everything below is made and torn down with it current.
  std::unique_ptr<fw::Runtime> ownRuntime_;
  fw::Runtime* runtime_ = nullptr;
  std::optional<fw::Runtime::Scope> current_;
  std::shared_ptr<const GameConfiguration> config_;
  fw::ecs::World world_;
  fw::ecs::Scheduler systems_{world_};
  fw::scene::Scene scene_{"Game"};
  fw::scene::Camera* camera_ = nullptr;
  BoardTemplates templates_;
  TileSpriteList sprites_;
  TilePools* tilePools_ = nullptr;
  ParticlePools* particlePools_ = nullptr;
  GameContext ctx_;
  GoalsModel goals_;
  ScoreModel score_;
  std::unique_ptr<PowerupController> powerups_;
  GameState gameState_;
  std::shared_ptr<LevelData> level_;
  PointerQueue pointerQueue_;
  bool fastForward_ = false;
  int64_t frames_ = 0;
};

}  // namespace game
