/*
 * Searches the board depth first for chains of same-coloured neighbours. The colours are copied
 * out of the world first, then each coloured cell is used as a start and the path grows and
 * shrinks as the walk steps in and backs out. Find and FindInto share this walk and differ only in
 * how the chains are stored, so limits and order are the same for both. The limits cut the walk
 * short, so a result is a sample in walking order and not a full list.
 */
#include "game/board/ChainFinder.h"

#include <algorithm>
#include <cstdlib>

#include "game/model/Components.h"
#include "game/model/Grid.h"

namespace game {

namespace {
// Colours are read once per search: the walk asks for each cell many times.
struct Search {
  // Held by reference, so the caller's options must outlive the search.
  const ChainSearch& opts;
  int width, height;
  std::vector<int> colors;
  // One of the two outputs must be set before Run: Keep writes to nested if it is there and
  // otherwise uses flat without a check.
  std::vector<std::vector<int>>* nested = nullptr;
  ChainList* flat = nullptr;
  std::vector<int> path;
  std::vector<char> used;
  int found = 0;
  int keptHere = 0;

  Search(fw::ecs::World& world, const fw::ecs::EntityArray& tiles, int w, int h, const ChainSearch& o)
      : opts(o), width(w), height(h), colors(static_cast<size_t>(w * h), -1), used(static_cast<size_t>(w * h), 0) {
    // Cells with no entity or no TileData keep colour -1, which Run skips as a start and no walk
    // can match. The array must hold at least w * h tiles; the callers check that.
    for (int i = 0; i < w * h; ++i) {
      fw::ecs::Entity e = tiles[i];
      if (e.IsNull()) continue;
      if (const TileData* td = world.TryGet<TileData>(e)) colors[static_cast<size_t>(i)] = static_cast<int>(td->Type);
    }
    path.reserve(static_cast<size_t>(std::max(o.maxLength, 1)));
  }

  void Keep() {
    ++found;
    ++keptHere;
    if (nested) {
      nested->push_back(path);
    } else {
      flat->cells.insert(flat->cells.end(), path.begin(), path.end());
      // Each end is the running total: chains of 3 and then 4 cells give ends 3 and 7, and At(1)
      // reads cells 3 to 6.
      flat->ends.push_back(static_cast<int>(flat->cells.size()));
    }
  }

  void Dfs(int cell, int color) {
    if (found >= opts.maxChains || keptHere >= opts.maxPerStart) return;
    path.push_back(cell);
    used[static_cast<size_t>(cell)] = 1;
    // Each prefix of three or more counts as a chain of its own: a path of five is kept at lengths
    // 3, 4 and 5, and uses up three of the allowed candidates.
    if (path.size() >= 3) Keep();
    if (static_cast<int>(path.size()) < opts.maxLength) {
      int x = cell % width, y = cell / width;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (!dx && !dy) continue;
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          int n = FlatIndex(nx, ny, width);
          if (used[static_cast<size_t>(n)] || colors[static_cast<size_t>(n)] != color) continue;
          Dfs(n, color);
        }
    }
    // Freed on the way back, so other paths from the same start may pass through this cell.
    used[static_cast<size_t>(cell)] = 0;
    path.pop_back();
  }

  void Run() {
    for (int i = 0; i < width * height; ++i) {
      int c = colors[static_cast<size_t>(i)];
      if (c < 0) continue;
      keptHere = 0;
      Dfs(i, c);
      if (found >= opts.maxChains) break;
    }
  }
};
}  // namespace

std::vector<int> ChainList::At(size_t k) const {
  const int from = k == 0 ? 0 : ends[k - 1];
  return std::vector<int>(cells.begin() + from, cells.begin() + ends[k]);
}

std::vector<std::vector<int>> ChainFinder::Find(fw::ecs::World& world, const fw::ecs::EntityArray& tiles, int width,
                                                int height, const ChainSearch& opts) {
  std::vector<std::vector<int>> out;
  if (width <= 0 || height <= 0 || tiles.Length() < width * height) return out;
  Search s(world, tiles, width, height, opts);
  s.nested = &out;
  s.Run();
  return out;
}

void ChainFinder::FindInto(fw::ecs::World& world, const fw::ecs::EntityArray& tiles, int width, int height,
                           const ChainSearch& opts, ChainList& out) {
  out.cells.clear();
  out.ends.clear();
  if (width <= 0 || height <= 0 || tiles.Length() < width * height) return;
  Search s(world, tiles, width, height, opts);
  s.flat = &out;
  s.Run();
}

std::vector<int> ChainFinder::Longest(fw::ecs::World& world, const fw::ecs::EntityArray& tiles, int width, int height,
                                      const ChainSearch& search) {
  std::vector<int> best;
  // Compares only the chains kept within the limits; the strict comparison leaves the first of
  // equal length in place.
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
    // A cell may be used once, as in the search.
    if (std::count(chain.begin(), chain.end(), i) != 1) return false;
    if (k > 0) {
      int p = chain[k - 1];
      // Columns and rows are compared apart because flat indices wrap: on a board 7 wide, cells 6
      // and 7 are next in number but sit in columns 6 and 0.
      if (std::abs(p % width - i % width) > 1 || std::abs(p / width - i / width) > 1) return false;
    }
  }
  return true;
}

}  // namespace game
