/*
 * Fills the empty cells above each column's first blocker with random colour tiles and asks for
 * gravity if any were made. The work is driven by FillEmptySlotsData entities, which are used up
 * in OnUpdate. Each new tile is entered in the board arrays under its final cell at once, while
 * its view starts higher up and is tagged to fall.
 */
#include "game/board/FillEmptySlotsSystem.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/scene/entity_bridge.h"
#include "engine/scene/sprite_renderer.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TilePools.h"
#include "game/model/Components.h"
#include "game/model/Grid.h"
#include "game/model/WorldTransform.h"

namespace game {

using fw::ecs::Entity;
using fw::ecs::With;
using fw::scene::GameObject;

FillEmptySlotsSystem::FillEmptySlotsSystem(GameContext* ctx) : BoardSystem(ctx) {
  query = DeclareQuery(fw::ecs::MakeQuery(With<FillEmptySlotsData>{}));
}

void FillEmptySlotsSystem::Initialize() {
  Enabled = true;
  tilePools = ctx->tilePools;
}

void FillEmptySlotsSystem::OnUpdate() {
  try {
    FillEmptySlotsData data;
    // One fill serves all waiting requests; with several, the data of the last one read is used.
    // The entity is read after its Destroy call, which relies on Commands() not removing it at
    // once.
    for (Entity e : GetWorld().Entities(query)) {
      Commands().Destroy(e);
      data = GetWorld().Get<FillEmptySlotsData>(e);
    }
    // A pass that made no tile posts nothing, so a full board does not set off another fall.
    if (CreateNewTilesInEmptySlots(data)) Commands().CreateFrom(ApplyGravityData{});
  } catch (const std::exception& ex) {
    fw::log::Error("FillEmptySlotsSystem: " + std::string(ex.what()));
  }
}

bool FillEmptySlotsSystem::CreateNewTilesInEmptySlots(const FillEmptySlotsData& data) {
  bool created = false;
  try {
    LevelCreationSystem* level = ctx->System<LevelCreationSystem>();
    if (!level || level->Width <= 0) return false;
    // Covers pools that were not yet in the context when Initialize ran.
    if (!tilePools) tilePools = ctx->tilePools;
    if (!tilePools) throw std::runtime_error("no tile pools in the scene");
    fw::ecs::World& world = GetWorld();
    const int width = level->Width, height = level->Height;
    auto& tiles = level->TileEntities;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The loops below index all three arrays without further range tests, so their sizes are
    // checked once here.
    if (tiles.Length() < width * height || level->TileGos.size() < cells || level->TilePositions.size() < cells)
      throw std::runtime_error("board arrays are smaller than " + std::to_string(width) + " x " +
                               std::to_string(height));

    for (int x = 0; x < width; ++x) {
      // Empty cells above the first blocker; tiles and holes are passed over.
      int k = 0, stop = height;
      // Row 0 is the top. In a column of height 6 with rows 0, 1 and 5 empty, a tile in row 2 and
      // a blocker in row 4, `k` is 2 and `stop` is 4; row 5 stays empty, as nothing can reach it
      // past the blocker.
      for (int y = 0; y < height; ++y) {
        Entity e = tiles[FlatIndex(x, y, width)];
        if (e.IsNull()) {
          ++k;
        } else if (world.Has<BlockerData>(e)) {
          stop = y;
          break;
        }
      }
      if (k == 0) continue;
      for (int y = 0; y < stop; ++y) {
        int i = FlatIndex(x, y, width);
        if (!tiles[i].IsNull()) continue;
        GameObject* view = tilePools->GetRandomColorTile();
        if (!view) throw std::runtime_error("no colour tile pool gave a tile for cell " + std::to_string(i));
        auto* bridge = view->GetComponent<fw::scene::EntityBridge>();
        Entity e = bridge ? bridge->GetEntity() : Entity::Null();
        if (!world.Exists(e)) {
          // A cell left null would be refilled again every frame, taking a
          // view each time: give the view back and leave the cell alone.
          fw::log::Error("FillEmptySlotsSystem: tile view " + view->name + " has no entity, cell " + std::to_string(i) +
                         " not filled");
          if (auto* pooled = view->GetComponent<PooledObject>(); pooled && pooled->Pool)
            pooled->Pool->ReturnObject(view);
          continue;
        }
        world.Set(e, TilePosition{x, y});
        tiles[i] = e;
        level->TileGos[static_cast<size_t>(i)] = view;
        auto* sprite = view->GetComponent<fw::scene::SpriteRenderer>();
        // Without a sprite the height is 0 and the tile starts right in its cell.
        float h = sprite ? sprite->BoundsSize().y : 0.f;
        fw::Vec3 p = level->TilePositions[static_cast<size_t>(i)];
        // The entity gets the cell's own place, while the view below starts above it: with `k` = 2
        // and a height of 1.5 it is drawn 3 units higher.
        world.Set(e, Translation{p.x, p.y, 0});
        world.Set(e, LocalToWorld{});
        world.Set(e, GravityTag{});
        // New tiles of a column start stacked k heights above their cells,
        // so they all fall the same distance.
        view->transform.position = {p.x, p.y + h * static_cast<float>(k), p.z};
        // Only the tile made in the match's own cell carries the match's size and direction on; if
        // that cell is not filled in this pass, no tile gets them.
        if (i == data.MatchIndex) world.Set(e, AddBoosterData{data.MatchSize, data.MatchDirection});
        created = true;
      }
    }
  } catch (const std::exception& ex) {
    fw::log::Error("FillEmptySlotsSystem.CreateNewTilesInEmptySlots: " + std::string(ex.what()));
    return false;
  }
  return created;
}

}  // namespace game
