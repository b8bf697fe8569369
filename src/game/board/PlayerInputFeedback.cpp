// What the player sees while drawing a chain: markers on chain tiles, line
// segments between them, and the dimming of fruits the chain cannot reach.
#include <cmath>
#include <exception>

#include "engine/base/log.h"
#include "engine/scene/particle_effect.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/ObjectPool.h"
#include "game/board/PlayerInputSystem.h"
#include "game/board/TilePools.h"
#include "game/board/TileUtils.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/Grid.h"

namespace game {

using fw::ecs::Entity;
using fw::scene::GameObject;
using fw::scene::SpriteRenderer;

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
// Alpha stays at 1, so unreachable fruits darken rather than fade.
const fw::Color kDimmed{0.5f, 0.5f, 0.5f, 1};
const fw::Color kLit{1, 1, 1, 1};

// Falls back to a default colour without particle pools, so the callers need no check.
fw::Color Tint(GameContext* ctx, ColorTileType color) {
  return ctx && ctx->particlePools ? ctx->particlePools->GetColorTile(color) : fw::Color{};
}
}  // namespace

// selectSegments lists only markers that have a particle effect; clearing goes through the pool's
// Reset, not through this list.
void PlayerInputSystem::CreateSelectSegment(fw::Vec3 start, ColorTileType color) {
  try {
    if (!selectPool) return;
    GameObject* marker = selectPool->GetObject();
    if (!marker) return;
    marker->transform.position = start;
    if (auto* fx = marker->GetComponent<fw::scene::ParticleEffect>()) {
      fx->startColor = Tint(ctx, color);
      selectSegments.push_back(marker);
    }
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.CreateSelectSegment: " + std::string(ex.what()));
  }
}

void PlayerInputSystem::CreateLineSegment(fw::Vec3 start, fw::Vec3 end, ColorTileType color) {
  try {
    if (!linePool) return;
    // The angle below is atan2(-x, y) rather than the usual atan2(y, x) because it is measured
    // from the up axis: an end straight above gives 0 degrees, one straight to the right gives
    // -90.
    fw::Vec3 d = end - start;
    GameObject* seg = linePool->GetObject();
    seg->transform.position = start;
    // Turn the segment's up axis towards the end; its sprite is 1.5 long.
    seg->transform.rotation = std::atan2(-d.x, d.y) * kRadToDeg;
    // An end 3 units away stretches the sprite by 3 / 1.5 = 2.
    seg->transform.scale = {2, d.Length() / 1.5f, 1};
    if (auto* line = seg->GetComponent<SelectionLine>()) line->SetColor(Tint(ctx, color));
    lineSegments.push_back(seg);
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.CreateLineSegment: " + std::string(ex.what()));
  }
}

// Dims the board first, then lights what the chain can reach. Dimmed renderers enter darkTiles,
// including those lit again, before the start tile is looked up, so RemoveDarkFruits can undo the
// dimming even if that lookup fails.
void PlayerInputSystem::CreatePathHighlight(Entity selectEntity, ColorTileType color) {
  try {
    auto* level = ctx->System<LevelCreationSystem>();
    if (!level || !level->TileEntities.IsCreated()) return;
    fw::ecs::World& world = GetWorld();
    const fw::ecs::EntityArray& tiles = level->TileEntities;
    const int cells = tiles.Length();
    auto renderer = [&](int i) -> SpriteRenderer* {
      GameObject* view = i < static_cast<int>(level->TileGos.size()) ? level->TileGos[i] : nullptr;
      return view ? view->GetComponent<SpriteRenderer>() : nullptr;
    };

    // Blockers and booster tiles keep their colour; everything else dims.
    for (int i = 0; i < cells; ++i) {
      Entity e = tiles[i];
      if (e.IsNull() || world.Has<HoleSlotData>(e) || world.Has<BlockerData>(e) || world.Has<BoosterData>(e)) continue;
      if (SpriteRenderer* r = renderer(i)) {
        r->color = kDimmed;
        darkTiles.push_back(r);
      }
    }

    const TilePosition* start = world.TryGet<TilePosition>(selectEntity);
    if (!start) return;
    int s = FlatIndex(*start, level->Width);
    if (s < 0 || s >= cells) return;
    // Lit here because the search only lights neighbours as it queues them, and the start is
    // queued already.
    if (SpriteRenderer* r = renderer(s)) r->color = kLit;
    // Light the same-coloured fruits reachable through 8-neighbour steps.
    std::vector<int> work{s};
    // visited keeps a neighbour from being examined twice, queued keeps a cell from entering the
    // work list twice.
    std::vector<bool> visited(static_cast<size_t>(cells), false), queued(static_cast<size_t>(cells), false);
    queued[s] = true;
    while (!work.empty()) {
      int i = work.front();
      work.erase(work.begin());
      visited[i] = true;
      for (int n : TileUtils::GetNeighbours(i, tiles, level->Width, level->Height, true)) {
        if (visited[n]) continue;
        const TileData* d = world.TryGet<TileData>(tiles[n]);
        // A tile of another colour is neither lit nor queued, so the light cannot pass through it
        // to matching fruits behind.
        if (d && d->Type == color && !queued[n]) {
          work.push_back(n);
          queued[n] = true;
          if (SpriteRenderer* r = renderer(n)) r->color = kLit;
        }
        // Set for a neighbour whether it matched or not. A queued cell is still expanded later,
        // since taking it off the work list does not test visited.
        visited[n] = true;
      }
    }
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.CreatePathHighlight: " + std::string(ex.what()));
  }
}

// Dimmed renderers are held by plain pointer, so this has to run while their views exist; emptying
// the list ends that dependency.
void PlayerInputSystem::RemoveDarkFruits() {
  try {
    for (SpriteRenderer* r : darkTiles)
      if (r) r->color = kLit;
    darkTiles.clear();
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.RemoveDarkFruits: " + std::string(ex.what()));
  }
}

void PlayerInputSystem::DestroySelectionLine() {
  try {
    if (linePool) linePool->Reset();
    lineSegments.clear();
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.DestroySelectionLine: " + std::string(ex.what()));
  }
}

// The hint's markers come from the same pool through CreateSelectSegment, so DestroySuggetion uses
// this too.
void PlayerInputSystem::DestroySelectionEffect() {
  try {
    if (selectPool) selectPool->Reset();
    selectSegments.clear();
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.DestroySelectionEffect: " + std::string(ex.what()));
  }
}

// Leaves the dimming alone; RemoveDarkFruits lifts that separately.
void PlayerInputSystem::ReturnChainFeedback() {
  DestroySelectionLine();
  DestroySelectionEffect();
}

}  // namespace game
