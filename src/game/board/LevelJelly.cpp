// The jelly rules that look at the whole board: is any left, spread one,
// place a bought one.
#include <string>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TilePools.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/GameState.h"
#include "game/model/Grid.h"

namespace game {

using fw::ecs::Entity;

namespace {
constexpr int kSpreadAttempts = 3;

// Covers a fruit with jelly; the covering shows on its view when it has one.
void CoverWithJelly(TileData& data, fw::scene::GameObject* view, TilePools* pools) {
  fw::log::Info("Create jelly");
  // The data changes first, so the rules see the jelly even when there is no view or pool to show
  // it.
  data.VinesType = VinesCageType::Jelly;
  Tile* tile = view ? view->GetComponent<Tile>() : nullptr;
  if (tile && pools) tile->OnVines(pools->GetJellyUI());
}
}  // namespace

// Returns the flat indexes of up to four side neighbours that can take a covering: a live tile,
// neither hole nor blocker, with no covering yet. With Width 7, index 9 is (2,1) and its
// neighbours are 2, 16, 8 and 10. What stands on idx itself is not checked.
std::vector<int> LevelCreationSystem::GetNomalTileNeighbour(int idx) {
  std::vector<int> result;
  try {
    if (Width <= 0 || !TileEntities.InRange(idx)) return result;
    fw::ecs::World& world = *ctx->world;
    const int x = idx % Width, y = idx / Width;
    const int dx[4] = {0, 0, -1, 1};  // up, down, left, right
    const int dy[4] = {-1, 1, 0, 0};
    for (int k = 0; k < 4; ++k) {
      const int nx = x + dx[k], ny = y + dy[k];
      // Tested as coordinates, because a flat index would wrap: one right of index 6 on a 7-wide
      // board is 7, the first cell of the next row.
      if (nx < 0 || ny < 0 || nx >= Width || ny >= Height) continue;
      const int n = FlatIndex(nx, ny, Width);
      Entity e = TileEntities[n];
      if (!world.Exists(e) || world.Has<HoleSlotData>(e) || world.Has<BlockerData>(e)) continue;
      const TileData* data = world.TryGet<TileData>(e);
      if (data && data->VinesType == VinesCageType::None) result.push_back(n);
    }
  } catch (const std::exception& e) {
    fw::log::Error("GetNomalTileNeighbour: " + std::string(e.what()));
  }
  return result;
}

// Collects the free neighbours of the jelly tiles and covers one at random. Nothing happens when
// the board has no jelly or the jelly has no free neighbour.
void LevelCreationSystem::SpawnRandomJelly() {
  try {
    fw::ecs::World& world = *ctx->world;
    std::vector<int> candidates;
    for (int i = 0; i < TileEntities.Length(); ++i) {
      const TileData* data = world.TryGet<TileData>(TileEntities[i]);
      if (!data || data->VinesType != VinesCageType::Jelly) continue;
      // A tile next to two jelly tiles is listed twice: twice as likely.
      for (int n : GetNomalTileNeighbour(i)) candidates.push_back(n);
    }
    if (candidates.empty()) return;
    for (int attempt = 0; attempt < kSpreadAttempts; ++attempt) {
      const int pick = candidates[static_cast<size_t>(fw::Random().Range(0, static_cast<int>(candidates.size())))];
      // A pick without a view costs an attempt; draws are independent, so the same cell can come
      // up again.
      if (!TileEntities.InRange(pick) || pick >= static_cast<int>(TileGos.size()) || !TileGos[pick]) continue;
      TileData* data = world.TryGet<TileData>(TileEntities[pick]);
      if (!data) continue;
      // Spread jelly does not hold the tile in place the way authored jelly does.
      CoverWithJelly(*data, TileGos[pick], Pools());
      return;
    }
  } catch (const std::exception& e) {
    fw::log::Error("SpawnRandomJelly: " + std::string(e.what()));
  }
}

// Unlike the spread, this needs no jelly on the board: each cell offers its free neighbours. On a
// board at least three cells each way, a free inner tile is therefore listed four times and a
// corner one twice, which makes inner tiles likelier.
void LevelCreationSystem::SpawnRandomJellyOnTile() {
  try {
    fw::ecs::World& world = *ctx->world;
    std::vector<int> candidates;
    for (int i = 0; i < TileEntities.Length(); ++i)
      for (int n : GetNomalTileNeighbour(i)) candidates.push_back(n);
    if (candidates.empty()) return;
    const int pick = candidates[static_cast<size_t>(fw::Random().Range(0, static_cast<int>(candidates.size())))];
    TileData* data = world.TryGet<TileData>(TileEntities[pick]);
    if (!data) return;
    CoverWithJelly(*data, pick < static_cast<int>(TileGos.size()) ? TileGos[pick] : nullptr, Pools());
  } catch (const std::exception& e) {
    fw::log::Error("SpawnRandomJellyOnTile: " + std::string(e.what()));
  }
}

// Refreshes HasJelly, stopping at the first jelly tile. OnGravityCompleted calls it before reading
// the flag to decide on a spread.
void LevelCreationSystem::CheckJelly() {
  try {
    fw::ecs::World& world = *ctx->world;
    bool found = false;
    for (int i = 0; i < TileEntities.Length() && !found; ++i) {
      const TileData* data = world.TryGet<TileData>(TileEntities[i]);
      found = data && data->VinesType == VinesCageType::Jelly;
    }
    ctx->gameState->HasJelly = found;
  } catch (const std::exception& e) {
    fw::log::Error("CheckJelly: " + std::string(e.what()));
  }
}

}  // namespace game
