// A playable board without a game screen, for chain, booster and knife
// scenarios: the creation fixture plus the move systems, a pointer scripted
// through the session's queue, the session's frame and a recorder of the
// sounds played. With `settle` the
// gravity, refill and fall-animation systems run too, so boosters fire in
// real waves; without it the board stays as the move left it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/null_device.h"
#include "engine/base/clock.h"
#include "engine/scene/animator.h"
#include "game/board/AnimateGravitySystem.h"
#include "game/board/BoosterCreationSystem.h"
#include "game/board/BoosterResolutionSystem.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/FillEmptySlotsSystem.h"
#include "game/board/GravitySystem.h"
#include "game/board/TileUtils.h"
#include "game/board/UpdateRemainingMovesUiSystem.h"
#include "game/board/Views.h"
#include "game/board/creation_fixture.h"
#include "game/model/Components.h"
#include "game/model/GameConfiguration.h"
#include "game/services/SoundConfigs.h"
#include "game/services/SoundManager.h"
#include "game/services/SoundRecorder.h"

namespace game::test {

using Cell = std::pair<int, int>;

class ChainFixture : public CreationFixture, public ChainSystems {
 public:
  explicit ChainFixture(bool settle = false) {
    fw::Clock().Reset();
    ctx.config = &config;
    moves = &systems.Add<UpdateRemainingMovesUiSystem>(&ctx);
    if (settle) {
      gravity = &systems.Add<GravitySystem>(&ctx);
      fill = &systems.Add<FillEmptySlotsSystem>(&ctx);
    }
    creation = &systems.Add<BoosterCreationSystem>(&ctx);
    resolution = &systems.Add<BoosterResolutionSystem>(&ctx);
    if (settle) animate = &systems.Add<AnimateGravitySystem>(&ctx);
    AddChainSystems(systems, &ctx);
    ctx.pointer = PointerState{};
  }
  ~ChainFixture() { ctx.pointer = PointerState{}; }

  // Builds the board and starts the systems as the game screen does.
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

  int Index(Cell c) const { return c.second * board->Width + c.first; }
  fw::scene::GameObject* View(Cell c) const { return board->TileGos[Index(c)]; }
  fw::ecs::Entity At(Cell c) const { return board->TileEntities[Index(c)]; }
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

  // The board in the printer's tokens, a row per string.
  std::vector<std::string> Tokens() { return PrintedRows(); }

  SoundRecorder sounds;
  GameConfiguration config;  // thresholds: line 5, cross 7, star 9
  UpdateRemainingMovesUiSystem* moves = nullptr;
  GravitySystem* gravity = nullptr;
  FillEmptySlotsSystem* fill = nullptr;
  BoosterCreationSystem* creation = nullptr;
  BoosterResolutionSystem* resolution = nullptr;
  AnimateGravitySystem* animate = nullptr;
};

}  // namespace game::test
