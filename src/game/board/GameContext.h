// What the board systems reach besides their own fields: the world, the
// other systems, the scene with its pools and camera, the tuning and the
// game screen. One per running level (and per thread, for parallel bots).
#pragma once
#include <memory>

#include "engine/ecs/scheduler.h"
#include "engine/ecs/world.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/board/BoosterWave.h"
#include "game/board/PointerState.h"
#include "game/model/InputLock.h"

namespace game {

class Ledger;
class TilePools;
class ParticlePools;
class TileSpriteList;
class IGameScreen;
class GoalsModel;
class ScoreModel;
class GameState;
class GameConfiguration;
class PowerupController;
class LevelData;

struct GameContext {
  fw::ecs::World* world = nullptr;
  fw::ecs::Scheduler* systems = nullptr;
  fw::scene::Scene* scene = nullptr;
  fw::scene::Camera* camera = nullptr;
  TilePools* tilePools = nullptr;
  ParticlePools* particlePools = nullptr;
  const TileSpriteList* sprites = nullptr;
  const GameConfiguration* config = nullptr;
  IGameScreen* screen = nullptr;  // null once the game screen has gone
  GoalsModel* goals = nullptr;    // what the goals widget shows
  ScoreModel* score = nullptr;    // what the score bar shows
  GameState* gameState = nullptr;
  PowerupController* powerups = nullptr;  // the powerup bar's selection and overlay
  // The economy's one writer of the powerup stock (a game on screen);
  // null: the store directly (bots, tests of the board alone).
  Ledger* ledger = nullptr;
  // The description this game plays (it may exist only in memory: tests,
  // trial copies); level creation takes it from here before the files.
  std::shared_ptr<LevelData> level;
  // Whether the board takes touches; every holder names its reason.
  InputLock inputLock;
  // The boosters this move has yet to fire.
  BoosterWave boosterWave;
  // This frame's pointer, as the session's queue delivered it.
  PointerState pointer;

  template <class T>
  T* System() const {
    return systems ? systems->Get<T>() : nullptr;
  }
};

// The context of the level running on this thread, or null. Delayed
// callbacks check it (and what they need in it) before acting.
GameContext* Ctx();
void SetCtx(GameContext* ctx);

}  // namespace game
