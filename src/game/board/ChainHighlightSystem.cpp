/*
 * Draws the feedback for a chain in progress: a marker on each chosen tile, a line between two
 * tiles, and a dimmed board on which only reachable fruits of the chain's colour stay lit. Markers
 * and lines come from pools and are listed in the order they were made, so stepping back along the
 * chain returns the newest one. Dimmed renderers are remembered in a list of their own, and
 * RemoveDarkFruits has to be called to give them back their colour.
 */
#include "game/board/ChainHighlightSystem.h"

#include <cmath>
#include <exception>

#include "engine/base/log.h"
#include "engine/scene/particle_effect.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/ObjectPool.h"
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
constexpr float kHighlightRadToDeg = 57.29577951308232f;
const fw::Color kDimmed{0.5f, 0.5f, 0.5f, 1};
const fw::Color kLit{1, 1, 1, 1};

// Without a context or pools the colour is a default one, so callers need no check of their own.
fw::Color Tint(GameContext* ctx, ColorTileType color) {
  return ctx && ctx->particlePools ? ctx->particlePools->GetColorTile(color) : fw::Color{};
}
}  // namespace

ChainHighlightSystem::ChainHighlightSystem(GameContext* ctx) : BoardSystem(ctx) {
  lineSegments.reserve(8);
  selectSegments.reserve(8);
}

void ChainHighlightSystem::Initialize() {
  // If the pools are missing, both pool pointers stay as they are, and the methods below test them
  // before each use.
  if (ctx && ctx->particlePools) {
    linePool = ctx->particlePools->SelectionLinePool();
    selectPool = ctx->particlePools->SelectionParticlePool();
  }
}

void ChainHighlightSystem::CreateSelectSegment(fw::Vec3 start, ColorTileType color) {
  try {
    if (!selectPool) return;
    GameObject* marker = selectPool->GetObject();
    if (!marker) return;
    marker->transform.position = start;
    if (auto* fx = marker->GetComponent<fw::scene::ParticleEffect>()) {
      fx->startColor = Tint(ctx, color);
      // Only a marker with a particle effect is listed; DropLastMarker can return no others, and
      // they wait for the pool's Reset.
      selectSegments.push_back(marker);
    }
  } catch (const std::exception& ex) {
    fw::log::Error("ChainHighlightSystem.CreateSelectSegment: " + std::string(ex.what()));
  }
}

void ChainHighlightSystem::CreateLineSegment(fw::Vec3 start, fw::Vec3 end, ColorTileType color) {
  try {
    if (!linePool) return;
    // The segment's length and angle both come from this difference, so start and end must be in
    // the same space.
    fw::Vec3 d = end - start;
    GameObject* seg = linePool->GetObject();
    seg->transform.position = start;
    // Turn the segment's up axis towards the end; its sprite is 1.5 long.
    seg->transform.rotation = std::atan2(-d.x, d.y) * kHighlightRadToDeg;
    // The length is divided by the sprite's own: two tiles 3 units apart give a y scale of 2.
    seg->transform.scale = {2, d.Length() / 1.5f, 1};
    if (auto* line = seg->GetComponent<SelectionLine>()) line->SetColor(Tint(ctx, color));
    // Listed in drawing order, which DropLastSegment relies on to take back the latest step.
    lineSegments.push_back(seg);
  } catch (const std::exception& ex) {
    fw::log::Error("ChainHighlightSystem.CreateLineSegment: " + std::string(ex.what()));
  }
}

// Works in two passes: first it dims the plain fruits on the whole board, then it spreads out from
// the selected tile and lights what the chain could reach. Cells of the right colour that are cut
// off from the start stay dim.
void ChainHighlightSystem::CreatePathHighlight(Entity selectEntity, ColorTileType color) {
  try {
    auto* level = ctx->System<LevelCreationSystem>();
    if (!level || !level->TileEntities.IsCreated()) return;
    fw::ecs::World& world = GetWorld();
    const fw::ecs::EntityArray& tiles = level->TileEntities;
    const int cells = tiles.Length();
    auto renderer = [&](int i) -> SpriteRenderer* {
      // The view list may be shorter than the entity array or have gaps, so a cell without a view
      // is passed over.
      GameObject* view = i < static_cast<int>(level->TileGos.size()) ? level->TileGos[i] : nullptr;
      return view ? view->GetComponent<SpriteRenderer>() : nullptr;
    };

    // Blockers and booster tiles keep their colour; everything else dims.
    for (int i = 0; i < cells; ++i) {
      Entity e = tiles[i];
      if (e.IsNull() || world.Has<HoleSlotData>(e) || world.Has<BlockerData>(e) || world.Has<BoosterData>(e)) continue;
      if (SpriteRenderer* r = renderer(i)) {
        r->color = kDimmed;
        // Tiles lit again below stay in this list too; setting them to full colour a second time
        // changes nothing.
        darkTiles.push_back(r);
      }
    }

    const TilePosition* start = world.TryGet<TilePosition>(selectEntity);
    // Without a position there is nowhere to spread from, and the board stays dimmed until
    // RemoveDarkFruits.
    if (!start) return;
    int s = FlatIndex(*start, level->Width);
    if (s < 0 || s >= cells) return;
    if (SpriteRenderer* r = renderer(s)) r->color = kLit;
    // Light the same-coloured fruits reachable through 8-neighbour steps.
    std::vector<int> work{s};
    std::vector<bool> visited(static_cast<size_t>(cells), false), queued(static_cast<size_t>(cells), false);
    // Marked when put in the list, not when taken out, so a cell next to several lit ones is
    // queued once.
    queued[s] = true;
    while (!work.empty()) {
      int i = work.front();
      work.erase(work.begin());
      visited[i] = true;
      for (int n : TileUtils::GetNeighbours(i, tiles, level->Width, level->Height, true)) {
        if (visited[n]) continue;
        const TileData* d = world.TryGet<TileData>(tiles[n]);
        if (d && d->Type == color && !queued[n]) {
          work.push_back(n);
          queued[n] = true;
          if (SpriteRenderer* r = renderer(n)) r->color = kLit;
        }
        // Also set for neighbours of another colour, so each cell is examined once. A matching one
        // is already in the work list by now, so marking it does not stop the spread.
        visited[n] = true;
      }
    }
  } catch (const std::exception& ex) {
    fw::log::Error("ChainHighlightSystem.CreatePathHighlight: " + std::string(ex.what()));
  }
}

void ChainHighlightSystem::RemoveDarkFruits() {
  try {
    // Restores full white and not a saved colour, so a tint that a tile had before dimming is not
    // brought back.
    for (SpriteRenderer* r : darkTiles)
      if (r) r->color = kLit;
    darkTiles.clear();
  } catch (const std::exception& ex) {
    fw::log::Error("ChainHighlightSystem.RemoveDarkFruits: " + std::string(ex.what()));
  }
}

void ChainHighlightSystem::DestroySelectionLine() {
  try {
    // The pool takes its objects back first; the list is then emptied so that no later
    // DropLastSegment returns one of them again.
    if (linePool) linePool->Reset();
    lineSegments.clear();
  } catch (const std::exception& ex) {
    fw::log::Error("ChainHighlightSystem.DestroySelectionLine: " + std::string(ex.what()));
  }
}

void ChainHighlightSystem::DestroySelectionEffect() {
  try {
    if (selectPool) selectPool->Reset();
    selectSegments.clear();
  } catch (const std::exception& ex) {
    fw::log::Error("ChainHighlightSystem.DestroySelectionEffect: " + std::string(ex.what()));
  }
}

void ChainHighlightSystem::ReturnChainFeedback() {
  DestroySelectionLine();
  DestroySelectionEffect();
}

// Undoes the newest line when the chain steps back. With a single tile chosen there is no line
// yet, and the call does nothing.
void ChainHighlightSystem::DropLastSegment() {
  if (lineSegments.empty()) return;
  GameObject* seg = lineSegments.back();
  lineSegments.pop_back();
  if (linePool) linePool->ReturnObject(seg);
}

void ChainHighlightSystem::DropLastMarker(size_t cellsLeft) {
  // Drops at most one marker, and only if there are more than the chain has cells: with 3 cells
  // left, a fourth marker goes, while 3 markers stay. A repeated call with the same count
  // therefore takes nothing more.
  if (selectSegments.size() <= cellsLeft) return;
  GameObject* marker = selectSegments.back();
  selectSegments.pop_back();
  if (selectPool) selectPool->ReturnObject(marker);
}

}  // namespace game
