/*
 * Turns a CreateLevelEvent into a playable board. OnUpdate picks the description, hands over the
 * move budget, runs CreateLevel and starts a timer that raises a MatchEndEvent for the first
 * check. CreateLevel empties the per-cell arrays, then fills them in passes: tiles first, then
 * framing, then slot covers, which read the entities, views and positions the tile pass stored.
 * TileEntities, TileGos, Slots and TilePositions share one flat index, row * Width + column, so
 * they must stay the same length. Errors are logged inside each pass, so a damaged description
 * still gives a board with empty cells.
 */
#include "game/board/LevelCreationSystem.h"

#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/entity_bridge.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/board/IGameScreen.h"
#include "game/board/TilePools.h"
#include "game/board/UpdateRemainingMovesUiSystem.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/FileUtils.h"
#include "game/model/SlotGroups.h"
#include "game/model/WorldTransform.h"

namespace game {

using fw::ecs::Entity;
using fw::scene::EntityBridge;
using fw::scene::GameObject;

namespace {
constexpr float kFirstMatchEndDelay = 2.5f;

// Gives "level ?" both for no description and for one without a name, so error messages can be
// built in either case.
std::string LevelLabel(const LevelData* level) {
  if (!level) return "level ?";
  return "level " + (level->Name.empty() ? std::string("?") : level->Name);
}

// A missing view or a view without a bridge gives the null entity, so callers test the result
// before they write to it.
Entity BridgeEntity(const GameObject* view) {
  auto* bridge = view ? view->GetComponent<EntityBridge>() : nullptr;
  return bridge ? bridge->GetEntity() : Entity::Null();
}
}  // namespace

LevelCreationSystem::LevelCreationSystem(GameContext* ctx) : BoardSystem(ctx) {
  DeclareQuery(fw::ecs::MakeQuery(fw::ecs::With<CreateLevelEvent>{}));
}

LevelCreationSystem::~LevelCreationSystem() {
  // The first-check timer must not outlive the board it reports on.
  fw::tween::Tweens().KillTarget(this);
  if (TileEntities.IsCreated()) TileEntities.Dispose();
}

// Falls back to the context's pools while the field is unset, so tiles can be built before
// Initialize has run.
TilePools* LevelCreationSystem::Pools() const {
  if (tilePools) return tilePools;
  return ctx ? ctx->tilePools : nullptr;
}

// Takes one Color1 tile from its pool just to measure its sprite; that size becomes the grid step.
// When measuring fails, the error is logged and the sizes keep their earlier values, 1 and 0.5 at
// first.
void LevelCreationSystem::Initialize() {
  Enabled = true;
  tilePools = ctx ? ctx->tilePools : nullptr;
  mainCamera = ctx ? ctx->camera : nullptr;
  try {
    if (!tilePools) throw std::runtime_error("no tile pools in the scene");
    GameObject* probe = tilePools->GetColorTile(ColorTileType::Color1);
    auto* sprite = probe->GetComponent<fw::scene::SpriteRenderer>();
    fw::Vec2 size = sprite ? sprite->BoundsSize() : fw::Vec2{0, 0};
    // The tile goes back before the size check, so a failed measurement does not keep it out of
    // the pool.
    if (auto* pooled = probe->GetComponent<PooledObject>(); pooled && pooled->Pool) pooled->Pool->ReturnObject(probe);
    if (!sprite || size.x <= 0 || size.y <= 0) throw std::runtime_error("the Color1 tile has no sprite to measure");
    spriteWidth = size.x;
    spriteHeight = size.y;
    spriteHalfWidth = spriteWidth / 2;
    spriteHalfHeight = spriteHeight / 2;
  } catch (const std::exception& e) {
    fw::log::Error("LevelCreationSystem.Initialize: " + std::string(e.what()));
  }
}

void LevelCreationSystem::OnUpdate() {
  fw::ecs::World& world = GetWorld();
  bool any = false;
  world.ForEach(fw::ecs::With<CreateLevelEvent>{}, [&](Entity e, CreateLevelEvent& ev) {
    Commands().Destroy(e);
    any = true;
    // The context's own description wins when its number matches the event; otherwise the level is
    // loaded by number. The shared pointer is stored first because levelData is only a raw view of
    // it.
    levelDataRef = ctx->level && ctx->level->Number() == ev.Number ? ctx->level : FileUtils::LoadLevel(ev.Number);
    levelData = levelDataRef.get();
    if (!levelData) {
      fw::log::Error("LevelCreationSystem: level " + std::to_string(ev.Number) + ": DATA IS NULL");
      return;
    }
    // Zero is a real budget and is passed on; only a negative AttemptMoves falls back to the
    // description. With AttemptMoves 0 and Moves 20 the counter starts at 0, and the check after
    // CreateLevel reports the loss.
    if (auto* moves = ctx->System<UpdateRemainingMovesUiSystem>())
      moves->Initialize(AttemptMoves >= 0 ? AttemptMoves : levelData->Moves);
  });
  // Building waits until the loop is over, since it creates entities and must not do so while the
  // world is being iterated. With several events in one frame, the last one decides the level.
  if (!any || !levelData) return;

  CreateLevel();

  // No move to play (0, or a budget that could not be read): the level is
  // lost at once instead of waiting for a move that cannot come.
  if (auto* moves = ctx->System<UpdateRemainingMovesUiSystem>(); moves && moves->numRemainingMoves <= 0 && ctx->screen)
    ctx->screen->OnPlayerLost();

  // The callback holds the context pointer only to compare it with the running one, and uses the
  // running one afterwards, so a timer left from another level does nothing.
  GameContext* owner = ctx;
  fw::tween::Tweens()
      .Sequence()
      .AppendInterval(kFirstMatchEndDelay)
      .AppendCallback([owner] {
        GameContext* c = Ctx();
        if (!c || c != owner || !c->world || !c->System<LevelCreationSystem>()) return;
        c->world->CreateFrom(MatchEndEvent{});
      })
      .SetTarget(this);
}

void LevelCreationSystem::CreateLevel() {
  try {
    if (!levelData) throw std::runtime_error("DATA IS NULL");
    // The size is checked before anything is cleared, so a bad description leaves the previous
    // arrays as they were.
    if (levelData->Width <= 0 || levelData->Height <= 0)
      throw std::runtime_error(LevelLabel(levelData) + ": board size " + std::to_string(levelData->Width) + " x " +
                               std::to_string(levelData->Height));
    // Hole markers have no view to take them away, so a rebuild clears them.
    if (ctx && ctx->world)
      for (Entity e : holeEntities)
        if (ctx->world->Exists(e)) ctx->world->Destroy(e);
    holeEntities.clear();

    Width = levelData->Width;
    Height = levelData->Height;
    const int cells = Width * Height;
    if (TileEntities.IsCreated()) TileEntities.Dispose();
    TileEntities.Allocate(cells);
    TileGos.clear();
    Slots.clear();
    TilePositions.clear();
    TileGos.reserve(cells);
    Slots.reserve(cells);
    TilePositions.reserve(cells);

    CreateTiles();
    CenterTilesOnScreen();
    CreateBackground();
    CreateMainBorderTerrain();
    CreateSlots();
    CreateArrowDown();
    ZoomMainCamera();
    CheckJelly();
  } catch (const std::exception& e) {
    fw::log::Error("CreateLevel: " + std::string(e.what()));
  }
}

// Rows grow downwards while world y grows upwards, hence the minus. With a sprite size of 1 x 1
// and no spacing, column 2, row 3 lies at (2, -3, 0).
fw::Vec3 LevelCreationSystem::CellPosition(int x, int y) const {
  return {(spriteWidth + HorizontalSpacing) * x, -(spriteHeight + VerticalSpacing) * y, 0};
}

void LevelCreationSystem::CreateTiles() {
  fw::ecs::World& world = *ctx->world;
  const int cells = Width * Height;
  try {
    for (int row = 0; row < Height; ++row) {
      for (int col = 0; col < Width; ++col) {
        const int i = row * Width + col;
        if (i >= static_cast<int>(levelData->Tiles.size()))
          throw std::out_of_range(LevelLabel(levelData) + ": Tiles has " + std::to_string(levelData->Tiles.size()) +
                                  " cells, cell " + std::to_string(i) + " is missing");
        const LevelTileData& tile = levelData->Tiles[i];
        GameObject* view = CreateTile(tile);
        const fw::Vec3 pos = CellPosition(col, row);
        // Both lists grow together, and only after CreateTile has returned. If it throws at cell
        // 12, both hold 12 entries, which lets the padding loop below go by the length of TileGos
        // alone.
        TileGos.push_back(view);
        TilePositions.push_back(pos);
        if (!view) {
          // A plain hole has no view, so a bare entity marks it. An Empty cell gets no entity
          // here, and a HoleImage cell carries the marker on its view's entity instead.
          if (tile.TileType == TileType::Hole) {
            Entity hole = world.CreateFrom(HoleSlotData{});
            holeEntities.push_back(hole);
            TileEntities[i] = hole;
          }
          continue;
        }
        view->SetWorldPosition(pos);
        Entity e = BridgeEntity(view);
        // A view whose entity lacks a TilePosition stays in TileGos, but its cell gets no entry in
        // TileEntities.
        if (world.Exists(e) && world.Has<TilePosition>(e)) {
          world.Set(e, TilePosition{col, row});
          if (tile.TileType == TileType::HoleImage) world.Add(e, HoleSlotData{});
          TileEntities[i] = e;
          world.Set(e, Translation{pos.x, pos.y, pos.z});
          world.Set(e, LocalToWorld{});
        }
      }
    }
  } catch (const std::exception& e) {
    fw::log::Error("CreateTiles: " + std::string(e.what()));
  }
  // Every per-cell list keeps one entry per cell, so the cells after a
  // failure read as empty instead of out of range.
  while (static_cast<int>(TileGos.size()) < cells) {
    // Undoes the flat index: with Width 9, cell 21 is column 3, row 2.
    const int i = static_cast<int>(TileGos.size());
    TileGos.push_back(nullptr);
    TilePositions.push_back(CellPosition(i % Width, i / Width));
  }
  // Measured between the centres of the outer cells, hence one less: 9 columns of width 1 span 8.
  totalWidth = spriteWidth * (Width - 1);
  totalHeight = spriteHeight * (Height - 1);
}

// Null means the cell is meant to have no view. Missing pools or an unknown type throw instead,
// which ends the CreateTiles pass at that cell.
GameObject* LevelCreationSystem::CreateTile(const LevelTileData& tileData) {
  TilePools* pools = Pools();
  if (!pools) throw std::runtime_error("no tile pools");
  switch (tileData.TileType) {
    case TileType::Color:
      return pools->GetColorTile(tileData.ColorTileType);
    case TileType::RandomColor:
      return pools->GetRandomColorTile(tileData.RandomColorTileType);
    case TileType::Random:
      return pools->GetRandomColorTile();
    case TileType::Blocker:
      return pools->GetBlocker(tileData.BlockerType);
    case TileType::Collectible:
      return pools->GetCollectible(tileData.CollectibleType);
    case TileType::HoleImage:
      return pools->GetHoleImage();
    case TileType::Hole:
    case TileType::Empty:
      return nullptr;
  }
  throw std::invalid_argument(LevelLabel(levelData) + ": unknown TileType " +
                              std::to_string(static_cast<int>(tileData.TileType)));
}

void LevelCreationSystem::CreateSlots() {
  fw::ecs::World& world = *ctx->world;
  const int cells = Width * Height;
  try {
    for (int i = 0; i < cells; ++i) {
      if (i >= static_cast<int>(levelData->Tiles.size()))
        throw std::out_of_range(LevelLabel(levelData) + ": Tiles has no cell " + std::to_string(i));
      GameObject* slot = CreateSlot(levelData->Tiles[i], i);
      if (slot) {
        Entity e = BridgeEntity(slot);
        // The cover's entity stores the flat cell index, which leads back to its entry in the
        // per-cell arrays.
        if (BlockSlotData* block = world.TryGet<BlockSlotData>(e)) block->tilePosition = i;
      }
      // Cells without a cover store null, so that Slots keeps the same index as the other lists.
      Slots.push_back(slot);
      if (slot) slot->SetWorldPosition(TilePositions.at(i));
    }
  } catch (const std::exception& e) {
    fw::log::Error("CreateSlots: " + std::string(e.what()));
  }
  while (static_cast<int>(Slots.size()) < cells) Slots.push_back(nullptr);
}

// Does two jobs: it records the cover on the fruit's own entity and returns the separate slot
// view. Normal slots and cells without TileData get neither.
GameObject* LevelCreationSystem::CreateSlot(const LevelTileData& tileData, int idx) {
  const SlotType type = tileData.SlotType;
  if (type == SlotType::Normal || !TileEntities.InRange(idx)) return nullptr;
  fw::ecs::World& world = *ctx->world;
  Entity e = TileEntities[idx];
  TileData* data = world.TryGet<TileData>(e);
  if (!data) return nullptr;  // covers sit only on fruit

  TilePools* pools = Pools();
  if (!pools) throw std::runtime_error("no tile pools");
  GameObject* view = idx < static_cast<int>(TileGos.size()) ? TileGos[idx] : nullptr;
  Tile* tile = view ? view->GetComponent<Tile>() : nullptr;
  // Vines only set the type, while cage and jelly also put BlockerData on the fruit's entity. The
  // overlay needs a Tile component, but the data is written without one too. Other slot types
  // leave the fruit unchanged and just get their view.
  if (IsVinesType(type)) {
    data->VinesType = VinesCageType::Vines;
    if (tile) tile->OnVines(pools->GetVineUI());
  } else if (IsCageType(type)) {
    data->VinesType = VinesCageType::Cage;
    if (tile) tile->OnVines(pools->GetCageUI());
    world.Set(e, BlockerData{BlockerType::Block});
  } else if (IsJellySlot(type)) {
    data->VinesType = VinesCageType::Jelly;
    if (tile) tile->OnVines(pools->GetJellyUI());
    world.Set(e, BlockerData{BlockerType::Block});
  }
  return pools->GetSlot(type);
}

// Pools are reset before the rebuild because CreateLevel draws its views from them. The
// description already loaded is used again; the move counter and the first-check timer are left
// alone, as only OnUpdate sets those.
void LevelCreationSystem::OnGameRestarted() {
  if (TilePools* pools = Pools())
    for (ObjectPool* pool : pools->AllPools()) pool->Reset();
  CreateLevel();
}

}  // namespace game
