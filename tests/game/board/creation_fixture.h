// A board on a real session whose level is written as rows of the board
// printer's tokens (see BoardFixture.h), one string per row: "R O cY/i1".
#pragma once
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/entity_bridge.h"
#include "engine/store/prefs.h"
#include "engine/tween/tween.h"
#include "game/board/BoardFixture.h"
#include "game/board/BoardTemplates.h"
#include "game/board/BoosterPreviewSystem.h"
#include "game/board/ChainHighlightSystem.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/ChainReleaseSystem.h"
#include "game/board/GameContext.h"
#include "game/board/KnifeStrikeSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/MoveHintSystem.h"
#include "game/board/TilePools.h"
#include "game/level/BoardPrinter.h"
#include "game/level/GameSession.h"
#include "game/model/GameState.h"

namespace game::test {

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

// The systems that turn a pointer into a move, added to a test board in
// the order the game adds them.
struct ChainSystems {
  void AddChainSystems(fw::ecs::Scheduler& systems, GameContext* ctx) {
    input = &systems.Add<ChainInputSystem>(ctx);
    highlight = &systems.Add<ChainHighlightSystem>(ctx);
    preview = &systems.Add<BoosterPreviewSystem>(ctx);
    release = &systems.Add<ChainReleaseSystem>(ctx);
    knives = &systems.Add<KnifeStrikeSystem>(ctx);
    hint = &systems.Add<MoveHintSystem>(ctx);
  }
  ChainInputSystem* input = nullptr;
  ChainHighlightSystem* highlight = nullptr;
  BoosterPreviewSystem* preview = nullptr;
  ChainReleaseSystem* release = nullptr;
  KnifeStrikeSystem* knives = nullptr;
  MoveHintSystem* hint = nullptr;
};

// A board on a real session (its world, scheduler, scene with the real
// pools and camera, runtime and context) that runs only the systems a test
// adds, starting with level creation; the board is built directly from
// rows. What the game's context holds beyond that (tuning, goals, score,
// powerups, sprites) is left out unless a test sets it.
class CreationFixture {
 public:
  explicit CreationFixture(const std::vector<SlotType>& blockSlotTypes = {})
      : session(MakeSession(blockSlotTypes)),
        world(session->World()),
        systems(session->Systems()),
        scene(session->Scene()),
        ctx(session->Context()),
        state(session->State()) {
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
  }
  ~CreationFixture() { fw::tween::Tweens().Clear(); }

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

  fw::ecs::Entity At(int x, int y) const { return board->TileEntities[y * board->Width + x]; }
  // The board as the printer shows it, a row per string.
  std::vector<std::string> PrintedRows() {
    std::vector<std::string> rows;
    for (int y = 0; y < board->Height; ++y) {
      std::string row;
      for (int x = 0; x < board->Width; ++x)
        row += (x ? " " : "") + BoardPrinter::Token(*session, y * board->Width + x);
      rows.push_back(row);
    }
    return rows;
  }
  template <class T>
  T* Get(int x, int y) {
    return world.TryGet<T>(At(x, y));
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

 public:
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
};

}  // namespace game::test
