// Builds the board from a level description: one entity and view per
// occupied cell, the slot covers, the framing, and the per-cell arrays every
// other board system reads and writes. Also owns the whole-board jelly rules.
#pragma once
#include <memory>
#include <set>
#include <vector>

#include "engine/ecs/entity_array.h"
#include "engine/scene/game_object.h"
#include "game/board/BoardSystem.h"
#include "game/model/Enums.h"
#include "game/model/IFallingTile.h"
#include "game/model/IRestartable.h"
#include "game/model/LevelData.h"

namespace game {

class TilePools;
class BorderTerrain;

class LevelCreationSystem : public BoardSystem, public IRestartable {
 public:
  using TilePointDirection = game::TilePointDirection;

  explicit LevelCreationSystem(GameContext* ctx);
  ~LevelCreationSystem() override;
  std::string Name() const override { return "LevelCreationSystem"; }

  void Initialize();
  void CreateLevel();
  fw::scene::GameObject* CreateTile(const LevelTileData& tileData);
  fw::scene::GameObject* CreateSlot(const LevelTileData& tileData, int idx);
  void CheckJelly();
  void SpawnRandomJelly();
  void SpawnRandomJellyOnTile();
  std::vector<int> GetNomalTileNeighbour(int idx);
  // Slot-type groups: see game/model/SlotGroups.h.
  float GetSpriteWidth() const { return spriteWidth; }
  float GetSpriteHeight() const { return spriteHeight; }
  void OnGameRestarted() override;

  // The two per-cell passes of CreateLevel, each stopping at its first error.
  void CreateTiles();
  void CreateSlots();

  // Framing (centre, background, outline, arrows, camera).
  void CenterTilesOnScreen();
  void CreateBackground();
  void CreateMainBorderTerrain();
  void ProcessColumnLeft(BorderTerrain* terrain, std::set<int>& keys, int& lastX, int& lastY);
  void ProcessRowBottom(BorderTerrain* terrain, std::set<int>& keys, int& lastX, int& lastY);
  void ProcessColumnRight(BorderTerrain* terrain, std::set<int>& keys, int& lastX, int& lastY);
  void ProcessRowTop(BorderTerrain* terrain, std::set<int>& keys);
  int AddPoint(BorderTerrain* terrain, std::set<int>& keys, int x, int y, int direction);
  void CreateArrowDown();
  void ZoomMainCamera();

  int Width = 0;
  int Height = 0;
  fw::ecs::EntityArray TileEntities;
  std::vector<fw::scene::GameObject*> TileGos;
  std::vector<fw::scene::GameObject*> Slots;
  std::vector<fw::Vec3> TilePositions;
  // Framing results kept for drawing and tests.
  std::vector<fw::scene::GameObject*> Backgrounds;
  std::vector<fw::scene::GameObject*> Arrows;

  static constexpr float HorizontalSpacing = 0;
  static constexpr float VerticalSpacing = 0;
  float spriteWidth = 1, spriteHeight = 1, spriteHalfWidth = 0.5f, spriteHalfHeight = 0.5f;
  float totalWidth = 0, totalHeight = 0;
  LevelData* levelData = nullptr;
  TilePools* tilePools = nullptr;
  fw::scene::Camera* mainCamera = nullptr;
  // The move budget of this attempt, set by the game screen (bonus moves
  // included); -1 means the description's own Moves. The cached
  // description is shared for the whole run, so it is never written.
  int AttemptMoves = -1;

 protected:
  void OnUpdate() override;

 private:
  TilePools* Pools() const;
  // Cells without a board cell for framing: authored holes and cells a
  // damaged file left out.
  bool IsHoleCell(int x, int y) const;
  fw::Vec3 CellPosition(int x, int y) const;

  std::shared_ptr<LevelData> levelDataRef;    // keeps the loaded description alive
  std::vector<fw::ecs::Entity> holeEntities;  // made here, so cleared on a rebuild
};

}  // namespace game
