// Events between board systems: each lives on an entity of its own, made by
// one system and destroyed by its consumer.
#pragma once
#include "engine/base/math.h"
#include "game/model/Enums.h"

namespace game {

// A level starts: build the board of level Number.
struct CreateLevelEvent {
  int32_t Number = 0;
};

// A move was made (several in one frame cost one move).
struct MatchHappenedEvent {};

// The board settled with no booster left to fire.
struct GravityFinishedEvent {};

// A move is completely over; starts the possible-move check.
struct MatchEndEvent {};

// No possible move: reshuffle.
struct SwapTileEvent {};

// Destruction events; pos is the world position of the destroyed view.
struct TileDestroyedEvent {
  ColorTileType Type = ColorTileType::Color1;
  fw::Vec3 pos;
  VinesCageType VinesType = VinesCageType::None;
};

struct SlotDestroyedEvent {
  SlotType Type = SlotType::Normal;
  fw::Vec3 pos;
};

struct BlockerDestroyedEvent {
  BlockerType Type = BlockerType::Block;
  fw::Vec3 pos;
};

struct CollectibleCollectedEvent {
  CollectibleType Type = CollectibleType::Cake;
  fw::Vec3 pos;
};

struct JellyDestroyedEvent {};

struct SlotInstantiatedEvent {
  SlotType Type = SlotType::Normal;
};

// A powerup was applied on the board.
struct ResolveCrusherPowerupEvent {};
struct ResolveBombPowerupEvent {};
struct ResolveSwapPowerupEvent {};
struct ResolveColorBombPowerupEvent {};

}  // namespace game
