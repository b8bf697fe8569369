#include "game/board/ChainFinder.h"

#include <algorithm>
#include <cstdlib>

#include "game/model/Components.h"
#include "game/model/Grid.h"

namespace game {

namespace {
struct Search {
  fw::ecs::World& world;
  const fw::ecs::EntityArray& tiles;
  int width, height;
  const ChainSearch& opts;
  std::vector<std::vector<int>>& out;
  std::vector<int> path;
  std::vector<char> used;
  int keptHere = 0;

  int ColorAt(int i) const {
    fw::ecs::Entity e = tiles[i];
    if (e.IsNull()) return -1;
    const TileData* td = world.TryGet<TileData>(e);
    return td ? static_cast<int>(td->Type) : -1;
  }

  void Dfs(int cell, int color) {
    if (static_cast<int>(out.size()) >= opts.maxChains || keptHere >= opts.maxPerStart) return;
    path.push_back(cell);
    used[static_cast<size_t>(cell)] = 1;
    if (path.size() >= 3) {
      out.push_back(path);
      ++keptHere;
    }
    if (static_cast<int>(path.size()) < opts.maxLength) {
      int x = cell % width, y = cell / width;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (!dx && !dy) continue;
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          int n = FlatIndex(nx, ny, width);
          if (used[static_cast<size_t>(n)] || ColorAt(n) != color) continue;
          Dfs(n, color);
        }
    }
    used[static_cast<size_t>(cell)] = 0;
    path.pop_back();
  }
};
}  // namespace

std::vector<std::vector<int>> ChainFinder::Find(fw::ecs::World& world, const fw::ecs::EntityArray& tiles, int width,
                                                int height, const ChainSearch& opts) {
  std::vector<std::vector<int>> out;
  if (width <= 0 || height <= 0 || tiles.Length() < width * height) return out;
  Search s{world, tiles, width, height, opts, out, {}, std::vector<char>(static_cast<size_t>(width * height), 0)};
  for (int i = 0; i < width * height; ++i) {
    int c = s.ColorAt(i);
    if (c < 0) continue;
    s.keptHere = 0;
    s.Dfs(i, c);
    if (static_cast<int>(out.size()) >= opts.maxChains) break;
  }
  return out;
}

std::vector<int> ChainFinder::Longest(fw::ecs::World& world, const fw::ecs::EntityArray& tiles, int width, int height,
                                      const ChainSearch& search) {
  std::vector<int> best;
  for (auto& c : Find(world, tiles, width, height, search))
    if (c.size() > best.size()) best = c;
  return best;
}

bool ChainFinder::IsDrawable(fw::ecs::World& world, const fw::ecs::EntityArray& tiles, int width,
                             const std::vector<int>& chain) {
  if (chain.size() < 3 || width <= 0) return false;
  int color = -1;
  for (size_t k = 0; k < chain.size(); ++k) {
    int i = chain[k];
    if (!tiles.InRange(i)) return false;
    const TileData* td = world.TryGet<TileData>(tiles[i]);
    if (!td) return false;
    if (k == 0) color = static_cast<int>(td->Type);
    if (static_cast<int>(td->Type) != color) return false;
    if (std::count(chain.begin(), chain.end(), i) != 1) return false;
    if (k > 0) {
      int p = chain[k - 1];
      if (std::abs(p % width - i % width) > 1 || std::abs(p / width - i / width) > 1) return false;
    }
  }
  return true;
}

}  // namespace game
