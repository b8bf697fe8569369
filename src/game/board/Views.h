// The behaviours on board views: fruit tile, slot cover, blocker, the
// falling-tile hooks, and the selection line.
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "game/model/Enums.h"
#include "game/model/IFallingTile.h"
#include "game/model/IRestartable.h"

namespace game {

// A fruit tile view. Its parts are child objects found by name on Awake:
// "Booster" (the mark) and the four arrow groups.
class Tile : public fw::scene::ComponentT<Tile> {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows a copy of `templ` as the tile's covering (vines, cage, jelly).
  void OnVines(const fw::scene::GameObject* templ);
  void DestroyVines();
  bool AddBooster(BoosterType type);
  void RemoveBooster();
  bool BoosterShown() const;
  bool HasCovering() const { return vines != nullptr; }

  fw::scene::GameObject* booster = nullptr;
  fw::scene::GameObject* horizontalArrows = nullptr;
  fw::scene::GameObject* verticalArrows = nullptr;
  fw::scene::GameObject* diagonalLeftArrows = nullptr;
  fw::scene::GameObject* diagonalRightArrows = nullptr;
  fw::scene::GameObject* vines = nullptr;  // the covering shown, or none
};

class Slot : public fw::scene::ComponentT<Slot> {
 public:
  Slot() = default;
  explicit Slot(SlotType t) : Type(t) {}
  SlotType Type = SlotType::Normal;
};

class Blocker : public fw::scene::ComponentT<Blocker> {
 public:
  Blocker() = default;
  explicit Blocker(BlockerType t) : Type(t) {}
  BlockerType Type = BlockerType::Block;
};

// Plain tiles: landing has no effect.
class TileSlot : public fw::scene::ComponentT<TileSlot>, public IFallingTile {
 public:
  void OnTileFell() override {}
};

// Collectibles: landing on the bottom row (or above only holes) collects them.
class Collectible : public fw::scene::ComponentT<Collectible>, public IFallingTile {
 public:
  void OnTileFell() override;
};

// The segment drawn between two chain tiles.
class SelectionLine : public fw::scene::ComponentT<SelectionLine> {
 public:
  void Awake() override { _sprite = gameObject->GetComponent<fw::scene::SpriteRenderer>(); }
  void SetColor(fw::Color c) {
    if (_sprite) _sprite->color = c;
  }
  fw::scene::SpriteRenderer* _sprite = nullptr;
};

}  // namespace game
