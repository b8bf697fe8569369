// The board's view templates, built in code: what each pool makes and what
// components each view's entity starts with. Also builds the scene's pool
// collections from them.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/model/Enums.h"

namespace game {

class TilePools;
class ParticlePools;
class TileSpriteList;

// Drawing orders of board layers, back to front.
namespace Layer {
constexpr int Background = 0;
constexpr int SlotUnder = 5;
constexpr int Tile = 10;
constexpr int Covering = 14;
constexpr int SlotOver = 16;
constexpr int BoosterMark = 12;
constexpr int Highlight = 20;
constexpr int Selection = 30;
constexpr int Effect = 40;
}  // namespace Layer

class BoardTemplates {
 public:
  BoardTemplates();  // builds every template
  const fw::scene::GameObject* Get(const std::string& name) const;
  const std::map<std::string, std::unique_ptr<fw::scene::GameObject>>& All() const { return templates_; }

  // Makes the pool objects under `parent` and fills the two collections.
  // `blockSlotTypes` lists slot kinds whose template should carry a
  // BlockSlotData bridge (none in the shipped game; tests use it).
  void BuildPools(fw::scene::Scene& scene, fw::scene::GameObject* parent, TilePools& tiles, ParticlePools& particles,
                  const std::vector<SlotType>& blockSlotTypes = {}) const;
  static TileSpriteList MakeSpriteList();

  static std::string FruitSprite(ColorTileType c);
  static std::string SlotSprite(SlotType s);
  static std::string BlockerSprite(BlockerType b);
  static std::string CollectibleSprite(CollectibleType c);
  static fw::Color FruitTint(ColorTileType c);

 private:
  fw::scene::GameObject* Add(std::unique_ptr<fw::scene::GameObject> t);
  std::map<std::string, std::unique_ptr<fw::scene::GameObject>> templates_;
};

}  // namespace game
