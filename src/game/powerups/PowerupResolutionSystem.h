// Common base of the four powerup systems. A request from the powerup bar
// arms the system (the board's chain input is locked meanwhile); while
// armed, ResolvePowerup runs every frame and waits for the player's tap,
// which it reads itself from its context's pointer. OnResolvedPowerup
// closes a use: the board settles, input opens, the overlay goes. A use
// costs no move.
#pragma once
#include <string>

#include "engine/ecs/query.h"
#include "engine/scene/game_object.h"
#include "game/board/BoardSystem.h"
#include "game/model/Enums.h"

namespace game {

class LevelCreationSystem;
class MoveHintSystem;
class PowerupController;

class PowerupResolutionSystem : public BoardSystem {
 public:
  PowerupResolutionSystem(GameContext* ctx, fw::ecs::QueryDesc request);

  // Enables the system and looks up the board, the input, the powerup bar
  // and the camera; makes the effect object of this powerup, if it has one.
  void Initialize();

  // Called every frame while armed; the base does nothing.
  virtual void ResolvePowerup() {}
  // Ends a use: gravity request, input unlocked, hint removed, overlay off.
  virtual void OnResolvedPowerup();

  bool IsResolvingPowerup() const { return isResolvingPowerup; }

  static inline const std::string tileLayer = "Tile";
  static inline const std::string slotLayer = "Slot";
  static inline const std::string blockerLayer = "Blocker";

 protected:
  void OnUpdate() override;
  // The powerup this system carries out; it acts only while it is selected.
  virtual PowerupType Type() const = 0;
  // The effect template shown where the powerup lands; none by default.
  virtual const fw::scene::GameObject* EffectTemplate() const { return nullptr; }

  bool IsSelected() const;
  // The first collider of `layer` under the pointer, or null.
  fw::scene::GameObject* HitAtPointer(const std::string& layer) const;
  // Tells the bar a use has begun: from now on it can no longer be paid back.
  void BeginUse();
  void ShowEffect(fw::Vec3 worldPos);
  void HideEffect();
  // True while `self` is still a system of the level running on this
  // thread. Delayed steps call it before touching anything: it compares
  // pointers only, so it is safe after the level has gone.
  static bool StillRunning(const PowerupResolutionSystem* self);

  fw::ecs::QueryDesc query;
  LevelCreationSystem* levelCreationSystem = nullptr;
  MoveHintSystem* moveHint = nullptr;
  PowerupController* gameScreen = nullptr;
  fw::scene::Camera* mainCamera = nullptr;
  fw::scene::GameObject* effect = nullptr;
  bool isResolvingPowerup = false;
};

}  // namespace game
