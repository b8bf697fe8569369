/*
 * Builds in code the GameObjects that the board's pools and effects start from, and then the pools
 * themselves. The constructor makes the templates and files each under its object name through
 * Add; BuildPools looks those names up again with Get, so the strings on both sides must agree.
 * The names end in enum values, which ties them to the numbering of the enums. Pools and
 * collections receive plain pointers into templates_, so this object has to outlive them.
 */
#include "game/board/BoardTemplates.h"

#include "engine/scene/animator.h"
#include "engine/scene/collider.h"
#include "engine/scene/entity_bridge.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/sprite_renderer.h"
#include "game/board/TilePools.h"
#include "game/board/Views.h"
#include "game/model/Components.h"

namespace game {

using fw::Color;
using fw::Vec2;
using fw::scene::Animator;
using fw::scene::Collider2D;
using fw::scene::EntityBridge;
using fw::scene::GameObject;
using fw::scene::ParticleEffect;
using fw::scene::SpriteRenderer;

namespace {
// Cell pitch in world units: the camera fit gives 2.5 units per cell of the
// board's larger side, so cells of 2.2 leave room for the frame.
constexpr float kCell = 2.2f;
// 2.112 units in a 2.2 cell, which leaves a margin of 0.044 on each side.
constexpr float kFruit = 0.96f * kCell;  // blockers and marks inside their cell

// Makes a square. Templates of another shape, such as the selection line, the beam and the knives,
// overwrite the renderer's size afterwards.
std::unique_ptr<GameObject> Sprite(const std::string& name, const std::string& sprite, float size, int order) {
  auto g = std::make_unique<GameObject>(name);
  g->AddComponent<SpriteRenderer>(sprite, Vec2{size, size}, order);
  return g;
}

// Ownership passes to the parent; the returned pointer is only for further set-up.
GameObject* Child(GameObject* parent, std::unique_ptr<GameObject> child, bool active = true) {
  child->SetActive(active);
  return parent->AddChild(std::move(child));
}

std::unique_ptr<GameObject> Burst(const std::string& name, Color c, const std::string& style, int count, float life) {
  auto g = std::make_unique<GameObject>(name);
  auto* p = g->AddComponent<ParticleEffect>();
  p->startColor = c;
  p->style = style;
  p->count = count;
  p->duration = life;
  // Given slightly more than the effect's own duration: 0.7 s for a burst of 0.6 s.
  g->AddComponent<AutoKillPooled>(life + 0.1f);
  return g;
}
}  // namespace

// The number in the sprite name is the enum value, so renumbering ColorTileType would change which
// picture each colour gets.
std::string BoardTemplates::FruitSprite(ColorTileType c) { return "fruit_" + std::to_string(static_cast<int>(c)); }

// For a mixed type only the ice level picks the picture: Ice_Vines2 gives ice_2, just like Ice2.
// The constructor also relies on the "ice" prefix to choose the drawing order, so renaming these
// sprites would move the ice below the fruit.
std::string BoardTemplates::SlotSprite(SlotType s) {
  switch (s) {
    case SlotType::Ice:
    case SlotType::Ice_Vines:
    case SlotType::Ice_Cage:
    case SlotType::Ice_Jelly:
      return "ice_1";
    case SlotType::Ice2:
    case SlotType::Ice_Vines2:
    case SlotType::Ice_Cage2:
    case SlotType::Ice_Jelly2:
      return "ice_2";
    case SlotType::Ice3:
    case SlotType::Ice_Vines3:
    case SlotType::Ice_Cage3:
    case SlotType::Ice_Jelly3:
      return "ice_3";
    case SlotType::Jelly:
    case SlotType::Jelly2:
    case SlotType::Jelly3:
      return "jelly";
    case SlotType::Vines:
      return "vines";
    case SlotType::Cage:
      return "cage";
    default:
      return "";
  }
}

std::string BoardTemplates::BlockerSprite(BlockerType b) {
  switch (b) {
    case BlockerType::Stone:
      return "stone_1";
    case BlockerType::Stone2:
      return "stone_2";
    case BlockerType::Stone3:
      return "stone_3";
    case BlockerType::Wood:
      return "wood_1";
    case BlockerType::Wood2:
      return "wood_2";
    case BlockerType::Wood3:
      return "wood_3";
    case BlockerType::Jam:
      return "jam_1";
    default:
      return "";
  }
}

// Unlike the slot and blocker versions this has no empty result: whatever is neither cake nor
// cupcake gets the donut.
std::string BoardTemplates::CollectibleSprite(CollectibleType c) {
  switch (c) {
    case CollectibleType::Cake:
      return "cake";
    case CollectibleType::Cupcake:
      return "cupcake";
    default:
      return "donut";
  }
}

Color BoardTemplates::FruitTint(ColorTileType c) {
  static const Color tints[6] = {{0.93f, 0.26f, 0.28f, 1}, {1.0f, 0.60f, 0.15f, 1},  {0.99f, 0.85f, 0.22f, 1},
                                 {0.45f, 0.80f, 0.30f, 1}, {0.30f, 0.55f, 0.95f, 1}, {0.67f, 0.38f, 0.86f, 1}};
  int i = static_cast<int>(c);
  // A value outside the six colours gets a default Color instead of reading past the table.
  return (i >= 0 && i < 6) ? tints[i] : Color{};
}

GameObject* BoardTemplates::Add(std::unique_ptr<GameObject> t) {
  GameObject* raw = t.get();
  // t->name can still be read here because std::move is only a cast; the pointer changes hands in
  // the assignment itself. A second template with the same name would replace and destroy the
  // first, leaving earlier pointers to it dangling.
  templates_[t->name] = std::move(t);
  return raw;
}

// Returns null for an unknown name. BuildPools depends on that to pass over slot kinds that have
// no template.
const GameObject* BoardTemplates::Get(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

BoardTemplates::BoardTemplates() {
  for (int c = 0; c < 6; ++c) {
    auto color = static_cast<ColorTileType>(c);
    // The fruit sprite's bounds are the board's cell pitch, so it spans the
    // whole cell like the background and the collider; the art has its own
    // margin.
    auto t = Sprite("Fruit" + std::to_string(c), FruitSprite(color), kCell, Layer::Tile);
    // TilePosition is there from the start because ApplyGravityJob only overwrites one that exists
    // and never adds it; a tile without it would fall with no record of its new cell.
    t->AddComponent<EntityBridge>()->With(TileData{color, VinesCageType::None}).With(TilePosition{});
    // The size is given as half extents: 1.1 each way covers the 2.2 cell.
    t->AddComponent<Collider2D>("Tile", Vec2{kCell * 0.5f, kCell * 0.5f});
    t->AddComponent<Animator>(Animator::WithTileStates());
    t->AddComponent<TileSlot>();
    GameObject* raw = t.get();
    // The booster badge and the arrows start hidden. Arrows are drawn at order 13, over the badge
    // at 12, and both stay above the fruit at 10 but below coverings at 14 and ice at 16.
    Child(raw, Sprite("Booster", "booster_badge", kFruit, Layer::BoosterMark), false);
    Child(raw, Sprite("HorizontalArrows", "arrow_h", kFruit, Layer::BoosterMark + 1), false);
    Child(raw, Sprite("VerticalArrows", "arrow_v", kFruit, Layer::BoosterMark + 1), false);
    Child(raw, Sprite("DiagonalLeftArrows", "arrow_dl", kFruit, Layer::BoosterMark + 1), false);
    Child(raw, Sprite("DiagonalRightArrows", "arrow_dr", kFruit, Layer::BoosterMark + 1), false);
    t->AddComponent<Tile>();
    Add(std::move(t));
  }
  for (BlockerType b : {BlockerType::Stone, BlockerType::Stone2, BlockerType::Stone3, BlockerType::Wood,
                        BlockerType::Wood2, BlockerType::Wood3, BlockerType::Jam}) {
    // The name carries the enum value, and BuildPools asks for Blocker1 to Blocker7, so the two
    // sides meet only while the listed types are numbered 1 to 7. The picture is slightly smaller
    // than the cell, but the collider below still takes the whole of it.
    auto t = Sprite("Blocker" + std::to_string(static_cast<int>(b)), BlockerSprite(b), kFruit, Layer::Tile);
    t->AddComponent<EntityBridge>()->With(BlockerData{b}).With(TilePosition{});
    t->AddComponent<Collider2D>("Blocker", Vec2{kCell * 0.5f, kCell * 0.5f});
    t->AddComponent<Blocker>(b);
    t->AddComponent<TileSlot>();
    Add(std::move(t));
  }
  for (CollectibleType c : {CollectibleType::Cake, CollectibleType::Cupcake, CollectibleType::Donut}) {
    auto t = Sprite("Collectible" + std::to_string(static_cast<int>(c)), CollectibleSprite(c), kFruit, Layer::Tile);
    t->AddComponent<EntityBridge>()->With(CollectibleData{c}).With(TilePosition{});
    // On the tile layer so the crusher can pick it; it has no Tile behaviour,
    // so chains never start on it.
    t->AddComponent<Collider2D>("Tile", Vec2{kCell * 0.5f, kCell * 0.5f});
    t->AddComponent<Animator>(Animator::WithTileStates());
    t->AddComponent<Collectible>();
    Add(std::move(t));
  }
  for (int s = 1; s <= 17; ++s) {
    auto type = static_cast<SlotType>(s);
    // Vines, cages and jelly show as coverings on the tile; a slot view of
    // their own would count the cover a second time when the fruit goes.
    if (type == SlotType::Vines || type == SlotType::Cage || type == SlotType::Jelly) continue;
    // rfind with position 0 looks only at the start of the string, so this is a prefix test. Ice
    // kinds pass and are drawn at order 16, over the fruit and its coverings; Jelly2, whose sprite
    // is "jelly", does not pass and goes beneath the fruit at 5.
    bool over = SlotSprite(type).rfind("ice", 0) == 0;
    auto t = Sprite("Slot" + std::to_string(s), SlotSprite(type), kCell, over ? Layer::SlotOver : Layer::SlotUnder);
    // Slightly transparent, since the ice lies over the fruit and must let it show through.
    if (over) t->GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.85f};
    t->AddComponent<Slot>(type);
    t->AddComponent<Collider2D>("Slot", Vec2{kCell * 0.5f, kCell * 0.5f});
    Add(std::move(t));
  }
  // The three coverings are bare sprites with no bridge, collider or slot component, so the
  // template itself adds no entity data. BuildPools hands them over as templates, not as pools.
  auto vines = Sprite("VinesUI", "vines", kCell, Layer::Covering);
  Add(std::move(vines));
  Add(Sprite("CageUI", "cage", kCell, Layer::Covering));
  auto jelly = Sprite("JellyUI", "jelly", kCell, Layer::Covering);
  jelly->GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.8f};
  Add(std::move(jelly));
  Add(Sprite("CellLight", "cell_light", kCell, Layer::Background));
  Add(Sprite("CellDark", "cell_dark", kCell, Layer::Background));
  {
    auto hole = Sprite("HoleImage", "hole", kCell, Layer::Background + 1);
    // The bridge holds a position and nothing else. At order 1 the hole covers the cell background
    // and stays below under-slots at 5.
    hole->AddComponent<EntityBridge>()->With(TilePosition{});
    Add(std::move(hole));
  }
  Add(Sprite("ArrowDown", "arrow_down", kCell * 0.6f, Layer::Background + 2));

  // Effects.
  for (int c = 0; c < 6; ++c)
    Add(Burst("FruitBurst" + std::to_string(c), FruitTint(static_cast<ColorTileType>(c)), "burst", 14, 0.6f));
  Add(Burst("IceBurst", {0.75f, 0.9f, 1, 1}, "shards", 10, 0.6f));
  Add(Burst("CoverBurst", {0.5f, 0.85f, 0.35f, 1}, "leaves", 10, 0.6f));
  Add(Burst("JellyBurst", {1, 0.5f, 0.75f, 1}, "burst", 12, 0.6f));
  Add(Burst("StoneBurst", {0.6f, 0.6f, 0.65f, 1}, "shards", 12, 0.7f));
  Add(Burst("WoodBurst", {0.7f, 0.45f, 0.2f, 1}, "shards", 12, 0.7f));
  Add(Burst("JamBurst", {0.85f, 0.15f, 0.35f, 1}, "burst", 12, 0.7f));
  Add(Burst("CollectBurst", {1, 0.9f, 0.4f, 1}, "sparkle", 16, 0.8f));
  {
    // 1.5 long: the chain scales it by distance / 1.5 (and its width by 2).
    auto line = Sprite("SelectionLine", "select_line", 0.12f * kCell, Layer::Selection);
    // Only the width follows kCell (0.264 units). The length is a fixed 1.5, so it has to stay
    // equal to the divisor the chain uses; two cells 2.2 apart then need a scale of about 1.47.
    line->GetComponent<SpriteRenderer>()->size = {0.12f * kCell, 1.5f};
    line->AddComponent<SelectionLine>();
    Add(std::move(line));
  }
  {
    auto marker = Sprite("SelectMarker", "select_ring", kCell, Layer::Selection + 1);
    auto* p = marker->AddComponent<ParticleEffect>();
    p->style = "ring";
    p->playOnEnable = true;
    p->duration = 1e9f;  // stays while selected
    Add(std::move(marker));
  }
  {
    // A soft white streak along the booster's line.
    auto beam = Sprite("BoosterEffect", "particle", kCell, Layer::Effect);
    // 1.98 wide and 52.8 long, which is 24 cells: a beam centred on an edge cell still crosses a
    // board of twelve.
    beam->GetComponent<SpriteRenderer>()->size = {0.9f * kCell, 24.f * kCell};
    Add(std::move(beam));
  }
  for (auto [name, sprite] : {std::pair{"Knife1", "knife"}, std::pair{"Knife2", "knife"},
                              std::pair{"CrusherFx", "crusher"}, std::pair{"BombFx", "bomb"}}) {
    auto fx = Sprite(name, sprite, kCell * 1.2f, Layer::Effect);
    // The knife picture is 200 x 68: keep its shape.
    if (std::string(sprite) == "knife") fx->GetComponent<SpriteRenderer>()->size = {kCell * 1.6f, kCell * 0.544f};
    fx->AddComponent<Animator>(Animator::WithTileStates());
    Add(std::move(fx));
  }
}

namespace {
// Gives each pool a GameObject of its own under the parent, which also lets a pool hold private
// children, as BuildPools does for blocking slots.
ObjectPool* MakePool(fw::scene::Scene& scene, GameObject* parent, const std::string& name, const GameObject* templ,
                     int size) {
  GameObject* g = scene.Create(name, parent);
  return g->AddComponent<ObjectPool>(templ, size);
}
}  // namespace

// Appends to the lists of both collections without clearing them, so it expects them empty; a
// second call on the same pair would enter each kind twice. It is const and leaves the shared
// templates as they are, so one BoardTemplates can serve several scenes.
void BoardTemplates::BuildPools(fw::scene::Scene& scene, GameObject* parent, TilePools& tp, ParticlePools& pp,
                                const std::vector<SlotType>& blockSlotTypes) const {
  for (int c = 0; c < 6; ++c)
    tp._colorTilePools.push_back(
        {static_cast<ColorTileType>(c),
         MakePool(scene, parent, "PoolFruit" + std::to_string(c), Get("Fruit" + std::to_string(c)), 24)});
  for (int b = 1; b <= 7; ++b) {
    auto type = static_cast<BlockerType>(b);
    tp._blockerPools.push_back(
        {type, MakePool(scene, parent, "PoolBlocker" + std::to_string(b), Get("Blocker" + std::to_string(b)), 0)});
  }
  for (int c = 0; c < 3; ++c)
    tp._collectiblePools.push_back(
        {static_cast<CollectibleType>(c),
         MakePool(scene, parent, "PoolCollectible" + std::to_string(c), Get("Collectible" + std::to_string(c)), 0)});
  for (int s = 1; s <= 17; ++s) {
    const GameObject* t = Get("Slot" + std::to_string(s));
    // Plain Vines, Cage and Jelly have no template, so they get no slot pool and no entry in the
    // list.
    if (!t) continue;
    auto type = static_cast<SlotType>(s);
    ObjectPool* pool = MakePool(scene, parent, "PoolSlot" + std::to_string(s), t, 0);
    for (SlotType bt : blockSlotTypes)
      if (bt == type) {
        // A private template copy that carries a blocking-slot bridge.
        auto copy = t->Clone();
        // Added to the clone only. On the shared template the bridge would also reach pools built
        // later from the same templates without this kind in blockSlotTypes.
        copy->AddComponent<EntityBridge>()->With(BlockSlotData{0});
        // The address is taken before the move below. Moving the unique_ptr does not move the
        // object, so the pointer stays valid.
        pool->Template = copy.get();
        // The pool's own GameObject owns the copy, so the template lives as long as the pool that
        // uses it. It is switched off so that it does not take part in the board as a slot itself.
        pool->gameObject->AddChild(std::move(copy))->SetActive(false);
      }
    tp._slotPools.push_back({type, pool});
  }
  tp.lightBackgroundTilePool = MakePool(scene, parent, "PoolCellLight", Get("CellLight"), 0);
  tp.darkBackgroundTilePool = MakePool(scene, parent, "PoolCellDark", Get("CellDark"), 0);
  tp.holeImageTilePool = MakePool(scene, parent, "PoolHole", Get("HoleImage"), 0);
  tp.arrowDown = Get("ArrowDown");
  tp.vinesUI = Get("VinesUI");
  tp.cageUI = Get("CageUI");
  tp.jellyUI = Get("JellyUI");
  GameObject* border = scene.Create("BorderTerrain", parent);
  tp._borderTerrain = border->AddComponent<BorderTerrain>();
  // Comes after the last of the tile lists and templates is filled in, and the particle collection
  // follows the same order at the end of the method.
  tp.BuildMaps();

  for (int c = 0; c < 6; ++c) {
    pp._colorTilePools.push_back({static_cast<ColorTileType>(c), MakePool(scene, parent, "FxFruit" + std::to_string(c),
                                                                          Get("FruitBurst" + std::to_string(c)), 4)});
    // The same tint the burst template was made with, indexed by the colour's enum value.
    pp.colors[c] = FruitTint(static_cast<ColorTileType>(c));
  }
  // No kind is skipped here, unlike in the slot pools above: plain vines, cages and jelly have no
  // slot view but still need a burst when they are cleared.
  for (int s = 1; s <= 17; ++s) {
    auto type = static_cast<SlotType>(s);
    // Ice is the starting choice and the two tests below replace it. A mixed kind such as
    // Ice_Vines matches neither and keeps the ice shards.
    const char* fx = "IceBurst";
    if (type == SlotType::Jelly || type == SlotType::Jelly2 || type == SlotType::Jelly3) fx = "JellyBurst";
    if (type == SlotType::Vines || type == SlotType::Cage) fx = "CoverBurst";
    pp._slotPools.push_back({type, MakePool(scene, parent, "FxSlot" + std::to_string(s), Get(fx), 0)});
  }
  for (int b = 1; b <= 7; ++b) {
    auto type = static_cast<BlockerType>(b);
    // Whatever is neither jam nor wood counts as stone, so a new blocker type would get StoneBurst
    // unless it is given a case here.
    const char* fx = (type == BlockerType::Jam) ? "JamBurst"
                     : (type == BlockerType::Wood || type == BlockerType::Wood2 || type == BlockerType::Wood3)
                         ? "WoodBurst"
                         : "StoneBurst";
    pp._blockerPools.push_back({type, MakePool(scene, parent, "FxBlocker" + std::to_string(b), Get(fx), 0)});
  }
  // The three kinds share one burst template, yet each has its own pool, so they can be looked up
  // by type.
  for (int c = 0; c < 3; ++c)
    pp._collectiblePools.push_back({static_cast<CollectibleType>(c),
                                    MakePool(scene, parent, "FxCollect" + std::to_string(c), Get("CollectBurst"), 0)});
  pp.boosterEffectPool = MakePool(scene, parent, "FxBooster", Get("BoosterEffect"), 0);
  pp.selectionLinePool = MakePool(scene, parent, "FxSelectionLine", Get("SelectionLine"), 8);
  pp.selectionParticlePool = MakePool(scene, parent, "FxSelectMarker", Get("SelectMarker"), 8);
  // These four are passed on as templates, with no pool behind them.
  pp.crusher = Get("CrusherFx");
  pp.bomb = Get("BombFx");
  pp.knife1 = Get("Knife1");
  pp.knife2 = Get("Knife2");
  pp.BuildMaps();
}

// Works from the sprite name functions alone, so it can be called without building any templates.
TileSpriteList BoardTemplates::MakeSpriteList() {
  TileSpriteList l;
  for (int c = 0; c < 6; ++c)
    l.colorTileSprs.push_back({static_cast<ColorTileType>(c), FruitSprite(static_cast<ColorTileType>(c))});
  // Lists all 17 slot numbers, including the plain Vines, Cage and Jelly that the constructor
  // leaves without a slot template.
  for (int s = 1; s <= 17; ++s) l.slotSprs.push_back({static_cast<SlotType>(s), SlotSprite(static_cast<SlotType>(s))});
  for (int b = 1; b <= 7; ++b)
    l.blockerTileSprs.push_back({static_cast<BlockerType>(b), BlockerSprite(static_cast<BlockerType>(b))});
  for (int c = 0; c < 3; ++c)
    l.collectibleTileSprs.push_back(
        {static_cast<CollectibleType>(c), CollectibleSprite(static_cast<CollectibleType>(c))});
  return l;
}

}  // namespace game
