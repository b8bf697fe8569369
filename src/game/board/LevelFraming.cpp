// Framing of the built board: centring, background, outline, down arrows
// and the camera fit.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/entity_bridge.h"
#include "game/board/BorderTerrain.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TilePools.h"
#include "game/model/Grid.h"
#include "game/model/WorldTransform.h"

namespace game {

using fw::scene::GameObject;

namespace {
// The outline component works at ten times the board's scale.
constexpr float kOutlineScale = 10.f;
// The board sits this far below the origin per cell of its larger side.
constexpr float kDropPerCell = 0.26f;
}  // namespace

// Cells off the grid, past the end of Tiles or without level data all count as holes, so the edge
// walks and arrows can ask about a cell without checking its range first.
bool LevelCreationSystem::IsHoleCell(int x, int y) const {
  if (!levelData || x < 0 || y < 0 || x >= Width || y >= Height) return true;
  const size_t i = static_cast<size_t>(FlatIndex(x, y, Width));
  return i >= levelData->Tiles.size() || levelData->Tiles[i].TileType == TileType::Hole;
}

// Shifts the layout in place: the offset is added to what TilePositions already holds, so a second
// call on the same layout moves it twice. It has to run before the background, outline and arrows
// are built, since those read TilePositions. A 7 by 9 board drops by 0.26 * 9 = 2.34 units.
void LevelCreationSystem::CenterTilesOnScreen() {
  try {
    const fw::Vec3 offset{-totalWidth / 2, totalHeight / 2 - kDropPerCell * std::max(Width, Height), 0};
    fw::ecs::World& world = *ctx->world;
    for (size_t i = 0; i < TilePositions.size(); ++i) {
      TilePositions[i] = TilePositions[i] + offset;
      GameObject* view = i < TileGos.size() ? TileGos[i] : nullptr;
      if (!view) continue;
      const fw::Vec3 p = TilePositions[i];
      view->SetWorldPosition(p);
      auto* bridge = view->GetComponent<fw::scene::EntityBridge>();
      if (!bridge) continue;
      // The entity keeps its own copy of the position, which must match the view's.
      if (Translation* t = world.TryGet<Translation>(bridge->GetEntity())) *t = {p.x, p.y, p.z};
    }
  } catch (const std::exception& e) {
    fw::log::Error("CenterTilesOnScreen: " + std::string(e.what()));
  }
}

void LevelCreationSystem::CreateBackground() {
  try {
    TilePools* pools = Pools();
    if (!pools) throw std::runtime_error("no tile pools");
    // Cells of an earlier build go back first, so a rebuild never stacks them.
    for (GameObject* old : Backgrounds)
      if (auto* pooled = old->GetComponent<PooledObject>(); pooled && pooled->Pool) pooled->Pool->ReturnObject(old);
    Backgrounds.clear();
    for (int row = 0; row < Height; ++row) {
      for (int col = 0; col < Width; ++col) {
        if (IsHoleCell(col, row)) continue;
        // The shade depends on the coordinates alone, so holes do not break the pattern: (0,0) is
        // dark, (0,1) light, (1,1) dark.
        GameObject* cell = (row + col) % 2 == 0 ? pools->GetDarkBackgroundTile() : pools->GetLightBackgroundTile();
        cell->SetWorldPosition(TilePositions.at(static_cast<size_t>(row * Width + col)));
        Backgrounds.push_back(cell);
      }
    }
  } catch (const std::exception& e) {
    fw::log::Error("CreateBackground: " + std::string(e.what()));
  }
}

// Adds one corner of a cell to the outline unless it is there already. Keys number the corners of
// a grid one wider than the board, so neighbours agree on a shared corner: with Width 7, the
// bottom left of (2,0) and the top left of (2,1) are both 2 + 1 * 8 = 10. Returns the point's
// index, or -1 for a repeat, an unknown direction or an error.
int LevelCreationSystem::AddPoint(BorderTerrain* terrain, std::set<int>& keys, int x, int y, int direction) {
  try {
    if (!terrain) throw std::runtime_error("no outline component");
    int key;
    float dx, dy;
    switch (static_cast<TilePointDirection>(direction)) {
      case TilePointDirection::TopLeft:
        key = x + y * (Width + 1), dx = -1, dy = 1;
        break;
      case TilePointDirection::TopRight:
        key = x + 1 + y * (Width + 1), dx = 1, dy = 1;
        break;
      case TilePointDirection::BotLeft:
        key = x + (y + 1) * (Width + 1), dx = -1, dy = -1;
        break;
      case TilePointDirection::BotRight:
        key = x + 1 + (y + 1) * (Width + 1), dx = 1, dy = -1;
        break;
      default:
        return -1;
    }
    if (keys.count(key)) return -1;
    const fw::Vec3 c = TilePositions.at(static_cast<size_t>(FlatIndex(x, y, Width)));
    const fw::Vec2 corner{c.x + dx * spriteHalfWidth, c.y + dy * spriteHalfHeight};
    keys.insert(key);
    return terrain->AddPoint({corner.x * kOutlineScale, corner.y * kOutlineScale});
  } catch (const std::exception& e) {
    fw::log::Error("AddPoint: " + std::string(e.what()));
    return -1;
  }
}

// The walks must run in this order, as each appends its points where the previous one stopped. The
// shared key set drops corners where two walks meet: a full 3 by 3 board gives 4 + 3 + 3 + 2 = 12
// points, one per grid corner on its rim.
void LevelCreationSystem::CreateMainBorderTerrain() {
  try {
    TilePools* pools = Pools();
    BorderTerrain* terrain = pools ? pools->GetBorderTerrain() : nullptr;
    if (!terrain) throw std::runtime_error("no outline component");
    terrain->ClearPoints();
    std::set<int> keys;
    int lastX = 0, lastY = 0;
    ProcessColumnLeft(terrain, keys, lastX, lastY);
    ProcessRowBottom(terrain, keys, lastX, lastY);
    ProcessColumnRight(terrain, keys, lastX, lastY);
    ProcessRowTop(terrain, keys);
    terrain->RebuildMesh();
  } catch (const std::exception& e) {
    fw::log::Error("CreateMainBorderTerrain: " + std::string(e.what()));
  }
}

// Down the left side, rows from the top.
void LevelCreationSystem::ProcessColumnLeft(BorderTerrain* terrain, std::set<int>& keys, int& lastX, int& lastY) {
  // Starts false in each walk that compares cells, so the first cell is not measured against the
  // lastX and lastY of the walk before.
  bool found = false;
  for (int row = 0; row < Height; ++row) {
    for (int col = 0; col < Width; ++col) {
      if (IsHoleCell(col, row)) {
        if (col == Width - 1) {
          // A row of holes: the outline starts again below it.
          terrain->ClearPoints();
          keys.clear();
        }
        continue;
      }
      // The cells add their own corners, so only those between them need filling. From column 4
      // out to column 1, j runs 2, 1 and gives corners 3 and 2.
      if (found) {
        // Steps out to the left run right to left along the row's top edge,
        // in the order the outline travels.
        if (lastX - col >= 2)
          for (int j = lastX - 2; j >= col; --j) AddPoint(terrain, keys, j, row, int(TilePointDirection::TopRight));
        // Inwards from column 1 to 4, i runs 1, 2 and adds corners 2 and 3 along the previous
        // row's bottom edge.
        if (col - lastX >= 2)
          for (int i = lastX; i <= col - 2; ++i) AddPoint(terrain, keys, i, lastY, int(TilePointDirection::BotRight));
      }
      AddPoint(terrain, keys, col, row, int(TilePointDirection::TopLeft));
      AddPoint(terrain, keys, col, row, int(TilePointDirection::BotLeft));
      lastX = col;
      lastY = row;
      found = true;
      break;
    }
  }
}

// Along the bottom to the right, columns from the left.
void LevelCreationSystem::ProcessRowBottom(BorderTerrain* terrain, std::set<int>& keys, int& lastX, int& lastY) {
  bool found = false;
  for (int col = 0; col < Width; ++col) {
    for (int r = Height - 1; r >= 0; --r) {
      if (IsHoleCell(col, r)) {
        if (r == 0) return;  // a column of holes ends the bottom edge
        continue;
      }
      // Climbing from row 5 to row 2, i runs 5, 4 and fills corner heights 5 and 4; the cells add
      // 6 and 3 themselves. A drop needs no filling: its two ends share an x, so one straight edge
      // joins them.
      if (found && lastY - r >= 2)
        for (int i = lastY; i >= r + 2; --i) AddPoint(terrain, keys, lastX, i, int(TilePointDirection::TopRight));
      AddPoint(terrain, keys, col, r, int(TilePointDirection::BotLeft));
      AddPoint(terrain, keys, col, r, int(TilePointDirection::BotRight));
      lastX = col;
      lastY = r;
      found = true;
      break;
    }
  }
}

// Up the right side, rows from the bottom.
void LevelCreationSystem::ProcessColumnRight(BorderTerrain* terrain, std::set<int>& keys, int& lastX, int& lastY) {
  bool found = false;
  for (int row = Height - 1; row >= 0; --row) {
    for (int i = Width - 1; i >= 0; --i) {
      if (IsHoleCell(i, row)) {
        if (i == 0) return;  // a row of holes ends the right edge
        continue;
      }
      // Moving in from column 6 to 3, j runs 6, 5 and adds corners 6 and 5 on the way from 7 to 4.
      if (found && lastX - i >= 2)
        for (int j = lastX; j >= i + 2; --j) AddPoint(terrain, keys, j, lastY, int(TilePointDirection::TopLeft));
      AddPoint(terrain, keys, i, row, int(TilePointDirection::BotRight));
      AddPoint(terrain, keys, i, row, int(TilePointDirection::TopRight));
      lastX = i;
      lastY = row;
      found = true;
      break;
    }
  }
}

// Along the top to the left, columns from the right. Height changes along
// the top are drawn as slanted edges.
void LevelCreationSystem::ProcessRowTop(BorderTerrain* terrain, std::set<int>& keys) {
  std::vector<int> added;
  for (int col = Width - 1; col >= 0; --col) {
    for (int row = 0; row < Height; ++row) {
      if (IsHoleCell(col, row)) {
        // An empty column withdraws the points this walk added, last to first, so that a removal
        // does not shift an index still waiting in the list. Their keys stay behind, which has no
        // effect because no walk follows.
        if (row == Height - 1) {
          for (auto it = added.rbegin(); it != added.rend(); ++it) terrain->RemovePointAt(*it);
          return;
        }
        continue;
      }
      for (auto dir : {TilePointDirection::TopRight, TilePointDirection::TopLeft}) {
        int index = AddPoint(terrain, keys, col, row, int(dir));
        // -1 means nothing was added, for instance because an earlier walk owns the corner, so
        // there is nothing to withdraw.
        if (index != -1) added.push_back(index);
      }
      break;
    }
  }
}

void LevelCreationSystem::CreateArrowDown() {
  try {
    // Arrows are plain copies: those of an earlier build go first.
    if (ctx && ctx->scene)
      for (GameObject* old : Arrows) ctx->scene->Destroy(old);
    // Emptied before the goal test, so a level without collectibles keeps no arrows from the last
    // build.
    Arrows.clear();
    if (!levelData) return;
    bool collects = std::any_of(levelData->Goals.begin(), levelData->Goals.end(),
                                [](const LevelGoalData& g) { return g.Type == GoalType::CollectCollectibles; });
    if (!collects) return;
    TilePools* pools = Pools();
    const GameObject* templ = pools ? pools->ArrowDown() : nullptr;
    if (!templ) throw std::runtime_error("no down-arrow template");
    if (!ctx->scene) throw std::runtime_error("no scene");
    for (int col = 0; col < Width; ++col) {
      for (int row = Height - 1; row >= 0; --row) {
        if (IsHoleCell(col, row)) continue;
        const fw::Vec3 c = TilePositions.at(static_cast<size_t>(row * Width + col));
        GameObject* arrow = ctx->scene->Instantiate(*templ);
        arrow->transform.rotation = 0;
        // Two thirds of a sprite height below the centre: 0.8 for a height of 1.2, where half the
        // height would be 0.6.
        arrow->SetWorldPosition({c.x, c.y - spriteHeight / 1.5f, 0});
        Arrows.push_back(arrow);
        break;
      }
    }
  } catch (const std::exception& e) {
    fw::log::Error("CreateArrowDown: " + std::string(e.what()));
  }
}

// The camera's size is assigned last, so a failed check leaves it as it was.
void LevelCreationSystem::ZoomMainCamera() {
  try {
    if (!mainCamera && ctx) mainCamera = ctx->camera;
    if (!mainCamera) throw std::runtime_error("no main camera");
    const int w = Width, h = Height;
    if (w <= 0 || h <= 0) throw std::runtime_error("no board to fit");
    float size = 5;
    // Half the longer side, capped at 8 cells, times 5. A 7 by 9 board gives 4 * 5 = 20, then
    // loses 9/7 - 1, about 0.29, for being taller than wide.
    size = static_cast<float>(std::min(std::max(w, h), 8)) * 0.5f * size;
    const float ratio = static_cast<float>(h) / static_cast<float>(w);
    if (ratio > 1) size = size - (ratio - 1);
    if (mainCamera->screenWidth <= 0)
      throw std::runtime_error("screen width is " + std::to_string(mainCamera->screenWidth));
    // A whole-number quotient: a 1080 by 1920 screen gives 1 and adds nothing, while 1080 by 2400
    // gives 2 and adds (2 - 1.7777778) * 10, about 2.22, for 21.94 on the 7 by 9 board.
    const int q = mainCamera->screenHeight / mainCamera->screenWidth;
    if (q > 1) size = size + (static_cast<float>(q) - 1.7777778f) * 10;
    mainCamera->orthographicSize = size;
  } catch (const std::exception& e) {
    fw::log::Error("ZoomMainCamera: " + std::string(e.what()));
  }
}

}  // namespace game
