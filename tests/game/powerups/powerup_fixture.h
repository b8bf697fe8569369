// A level played headless with the four powerup systems and the powerup
// bar: arm a powerup, tap or drag on cells, step time, and read the board,
// the events the powerups caused and the sounds they played.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/null_device.h"
#include "engine/store/prefs.h"
#include "game/board/BoardFixture.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TileUtils.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/PrefKeys.h"
#include "game/powerups/BombPowerupResolutionSystem.h"
#include "game/powerups/ColorBombPowerupResolutionSystem.h"
#include "game/powerups/CrusherPowerupResolutionSystem.h"
#include "game/powerups/PowerupController.h"
#include "game/powerups/SwapPowerupResolutionSystem.h"
#include "game/services/SoundConfigs.h"
#include "game/services/SoundManager.h"
#include "game/services/SoundRecorder.h"

namespace game::test {

using PowerupSounds = SoundRecorder;

// Sees the destruction and move events before their consumers dispose of
// them (each entity counted once).
class EventProbe : public fw::ecs::System {
 public:
  EventProbe() { AlwaysUpdate = true; }
  std::string Name() const override { return "PowerupTestEventProbe"; }
  std::vector<std::string> UpdateBefore() const override {
    return {"CollectTilesGoalTrackingSystem",
            "CollectSlotsGoalTrackingSystem",
            "CollectBlockersGoalTrackingSystem",
            "CollectCollectiblesGoalTrackingSystem",
            "UpdateScoreSystem",
            "UpdateRemainingMovesUiSystem",
            "CheckWinConditionSystem"};
  }
  std::vector<ColorTileType> tiles;
  std::vector<SlotType> slots;
  std::vector<BlockerType> blockers;
  std::vector<CollectibleType> collectibles;
  int moves = 0;
  // Only the records: assigning a fresh probe would also drop the world the
  // scheduler attached.
  void Clear() {
    tiles.clear();
    slots.clear();
    blockers.clear();
    collectibles.clear();
    moves = 0;
  }

 protected:
  void OnUpdate() override {
    using fw::ecs::With;
    auto& w = GetWorld();
    w.ForEach(With<TileDestroyedEvent>{}, [&](fw::ecs::Entity e, TileDestroyedEvent& ev) {
      if (First(e)) tiles.push_back(ev.Type);
    });
    w.ForEach(With<SlotDestroyedEvent>{}, [&](fw::ecs::Entity e, SlotDestroyedEvent& ev) {
      if (First(e)) slots.push_back(ev.Type);
    });
    w.ForEach(With<BlockerDestroyedEvent>{}, [&](fw::ecs::Entity e, BlockerDestroyedEvent& ev) {
      if (First(e)) blockers.push_back(ev.Type);
    });
    w.ForEach(With<CollectibleCollectedEvent>{}, [&](fw::ecs::Entity e, CollectibleCollectedEvent& ev) {
      if (First(e)) collectibles.push_back(ev.Type);
    });
    w.ForEach(With<MatchHappenedEvent>{}, [&](fw::ecs::Entity e, MatchHappenedEvent&) { moves += First(e); });
  }

 private:
  bool First(fw::ecs::Entity e) { return seen.insert({e.Index, e.Version}).second; }
  std::set<std::pair<uint32_t, uint32_t>> seen;
};

// The headless screen, also noting every shop offer.
class ShopProbeScreen : public HeadlessGameScreen {
 public:
  void OpenPowerupShop(PowerupType type) override { shops.push_back(type); }
  std::vector<PowerupType> shops;
};

class PowerupBoard {
 public:
  // Every powerup is available in the level and `stock` of each is owned.
  explicit PowerupBoard(const std::vector<std::string>& rows, int stock = 3, FixtureOptions opt = Purple()) {
    auto level = LevelFromRows(rows, opt);
    level->IsCrusherAvailable = level->IsBombAvailable = level->IsSwapAvailable = level->IsColorBombAvailable = true;
    f = std::make_unique<BoardFixture>(level, opt);
    GameContext& ctx = f->session->Context();
    // The session may already carry the powerups; otherwise they are added
    // here exactly as the game screen does.
    if (!ctx.powerups) {
      ownController = std::make_unique<PowerupController>(&ctx);
      ctx.powerups = ownController.get();
    }
    controller = ctx.powerups;
    shopScreen.Attach(f->session.get());
    ctx.screen = &shopScreen;
    auto& systems = f->session->Systems();
    crusher = Ensure<CrusherPowerupResolutionSystem>();
    bomb = Ensure<BombPowerupResolutionSystem>();
    swap = Ensure<SwapPowerupResolutionSystem>();
    colorBomb = Ensure<ColorBombPowerupResolutionSystem>();
    probe = &systems.Add<EventProbe>();
    for (PowerupType t : {PowerupType::Crusher, PowerupType::Bomb, PowerupType::Swap, PowerupType::ColorBomb})
      PowerupController::SetStock(t, stock);
    controller->Initialize(*level);
  }
  ~PowerupBoard() {
    GameContext& ctx = f->session->Context();
    if (ctx.powerups == ownController.get()) ctx.powerups = nullptr;
    if (ctx.screen == &shopScreen) ctx.screen = &f->screen;
    f.reset();
  }

  // Taps the bar button and lets the armed system see its request.
  void Arm(PowerupType type) {
    controller->OnButtonPressed(type);
    f->Frames(1);
  }
  void Tap(int x, int y) {
    f->session->PushPointer(PointerKind::Down, Cell(x, y));
    f->session->PushPointer(PointerKind::Up, Cell(x, y));
    f->Frames(2);
  }
  // Press on one cell, move over the others (a frame each), release.
  void Drag(const std::vector<std::pair<int, int>>& cells, bool release = true) {
    f->session->PushPointer(PointerKind::Down, Cell(cells[0].first, cells[0].second));
    for (size_t i = 1; i < cells.size(); ++i)
      f->session->PushPointer(PointerKind::Move, Cell(cells[i].first, cells[i].second));
    if (release) f->session->PushPointer(PointerKind::Up, Cell(cells.back().first, cells.back().second));
    f->Frames(static_cast<int>(cells.size()) + (release ? 1 : 0));
  }
  void Release() {
    f->session->PushPointer(PointerKind::Up, Cell(0, 0));
    f->Frames(1);
  }
  fw::Vec2 Cell(int x, int y) const { return f->session->CellCenterScreen(x, y); }
  bool Settle() { return f->Settle(); }
  void Seconds(double s) { f->Seconds(s); }
  std::vector<std::string> Rows() { return f->Rows(); }
  std::string Token(int x, int y) { return f->Token(x, y); }
  fw::ecs::Entity At(int x, int y) { return f->At(x, y); }
  fw::ecs::World& World() { return f->session->World(); }
  LevelCreationSystem& Board() { return *f->session->Board(); }
  ChainInputSystem& Input() { return *f->session->Input(); }
  fw::scene::GameObject* View(int x, int y) { return Board().TileGos[f->Index(x, y)]; }
  void AddBooster(int x, int y, BoosterType type) { TileUtils::AddBoosterToTile(View(x, y), type, World()); }
  int MovesLeft() { return f->session->MovesLeft(); }
  static int Stock(PowerupType t) { return PowerupController::Stock(t); }
  // Refills are purple, and one goal far out of reach keeps the level
  // running whatever a powerup clears.
  static FixtureOptions Purple() {
    FixtureOptions o;
    o.colors = {ColorTileType::Color6};
    o.goals = {TilesGoal(ColorTileType::Color1, 999)};
    return o;
  }

  std::unique_ptr<BoardFixture> f;
  PowerupController* controller = nullptr;
  CrusherPowerupResolutionSystem* crusher = nullptr;
  BombPowerupResolutionSystem* bomb = nullptr;
  SwapPowerupResolutionSystem* swap = nullptr;
  ColorBombPowerupResolutionSystem* colorBomb = nullptr;
  EventProbe* probe = nullptr;
  ShopProbeScreen shopScreen;

 private:
  template <class T>
  T* Ensure() {
    auto& systems = f->session->Systems();
    T* s = systems.Get<T>();
    if (!s) s = &systems.Add<T>(&f->session->Context());
    if (!s->Enabled) s->Initialize();
    return s;
  }
  std::unique_ptr<PowerupController> ownController;
};

}  // namespace game::test
