#include "game/board/ApplyGravityJob.h"

#include "game/model/Components.h"
#include "game/model/Grid.h"
#include "game/model/WorldTransform.h"

namespace game {

using fw::ecs::Entity;

bool ApplyGravityJob::IsHole(Entity e) const { return World->Has<HoleSlotData>(e); }

bool ApplyGravityJob::IsFixed(Entity e) const {
  const BlockerData* b = World->TryGet<BlockerData>(e);
  if (!b) return false;
  return b->Type != BlockerType::Wood && b->Type != BlockerType::Wood2 && b->Type != BlockerType::Wood3;
}

void ApplyGravityJob::ResortTiles() {
  if (!Tiles || !World || Width <= 0 || Height <= 0 || Tiles->Length() < Width * Height) return;
  // Every move takes an entity to a strictly lower row, so this ends.
  while (MoveOnce()) {
  }
}

bool ApplyGravityJob::MoveOnce() {
  bool moved = false;
  for (int x = 0; x < Width; ++x)
    for (int y = Height - 1; y >= 0; --y) {
      if (!(*Tiles)[FlatIndex(x, y, Width)].IsNull()) continue;
      int s = FindTileForEmptySlot(x, y, 0).first;
      if (s < 0) continue;
      MoveEntity(s, x, y);
      moved = true;
    }
  return moved;
}

void ApplyGravityJob::MoveEntity(int from, int posX, int posY) {
  Entity e = (*Tiles)[from];
  (*Tiles)[posX + posY * Width] = e;
  (*Tiles)[from] = Entity::Null();
  int sx = from % Width, sy = from / Width;
  if (TilePosition* tp = World->TryGet<TilePosition>(e)) *tp = TilePosition{posX, posY};
  if (Translation* t = World->TryGet<Translation>(e)) {
    // World y points up while rows count down: a fall from row 1 to row 3 lowers y by two sprite
    // heights.
    t->x -= SpriteWidth * static_cast<float>(sx - posX);
    t->y -= SpriteHeight * static_cast<float>(posY - sy);
    if (Ecb) Ecb->Add<GravityTag>(e);
  }
}

std::pair<int, int> ApplyGravityJob::FindTileForEmptySlot(int posX, int posY, int currentLength) {
  if (posX < 0 || posX >= Width || posY < 0 || posY >= Height) return {-1, currentLength};
  int idx = posX + posY * Width;
  Entity here = (*Tiles)[idx];
  // An occupied cell answers with itself if it can move; SideSearch relies on this when it probes
  // a neighbouring column.
  if (!here.IsNull()) return {(IsHole(here) || IsFixed(here)) ? -1 : idx, currentLength};

  int c = currentLength;
  for (int y = posY;; --y) {
    ++c;
    if (y < 0) return {-1, c};  // waits for the refill
    Entity e = (*Tiles)[posX + y * Width];
    if (e.IsNull() || IsHole(e)) continue;
    if (!IsFixed(e)) return {posX + y * Width, c};
    return SideSearch(posX, posY, y, c);
  }
}

// Tries the rows from the cap back down towards the empty cell; the cap's
// row is tried twice, the second time with a longer count.
std::pair<int, int> ApplyGravityJob::SideSearch(int posX, int posY, int capRow, int count) {
  int c = count;
  bool first = true;
  for (int r = capRow; r < posY;) {
    // Each try after the first counts one more step; a search that runs
    // out returns the count of its last try, not one beyond it.
    if (!first) ++c;
    std::pair<int, int> l = FindTileForEmptySlot(posX - 1, r, c);
    std::pair<int, int> rt = FindTileForEmptySlot(posX + 1, r, c);
    int chosen = -1;
    if (l.first != -1 && rt.first != -1)
      chosen = l.second < rt.second ? l.first : rt.first;  // a tie goes right
    else if (l.first != -1)
      chosen = l.first;
    else if (rt.first != -1)
      chosen = rt.first;
    if (chosen != -1) return {chosen, c + l.second};
    if (first)
      first = false;
    else
      ++r;
  }
  return {-1, c};
}

}  // namespace game
