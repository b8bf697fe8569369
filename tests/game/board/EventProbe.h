// Sees the destruction and move events before their consumers dispose of
// them (each entity counted once).
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ecs/system.h"
#include "game/model/Components.h"
#include "game/model/Events.h"

namespace game::test {

// Copies the payload of event entities into plain vectors and a move count that tests read
// directly. Each update walks five event kinds in turn, and one set of entity ids shared by them
// decides whether an entity is new. The records pile up over frames until Clear empties them.
class EventProbe : public fw::ecs::System {
 public:
  EventProbe() { AlwaysUpdate = true; }
  std::string Name() const override { return "EventProbe"; }
  std::vector<std::string> UpdateBefore() const override {
    return {"CollectTilesGoalTrackingSystem",
            "CollectSlotsGoalTrackingSystem",
            "CollectBlockersGoalTrackingSystem",
            "CollectCollectiblesGoalTrackingSystem",
            "UpdateScoreSystem",
            "UpdateRemainingMovesUiSystem",
            "CheckWinConditionSystem"};
  }
  std::vector<ColorTileType> tiles;
  std::vector<SlotType> slots;
  std::vector<BlockerType> blockers;
  std::vector<CollectibleType> collectibles;
  int moves = 0;
  // Only the records: assigning a fresh probe would also drop the world the
  // scheduler attached.
  void Clear() {
    // The set of seen ids stays, so an event entity still alive after this is not recorded a
    // second time.
    tiles.clear();
    slots.clear();
    blockers.clear();
    collectibles.clear();
    moves = 0;
  }

 protected:
  void OnUpdate() override {
    using fw::ecs::With;
    auto& w = GetWorld();
    w.ForEach(With<TileDestroyedEvent>{}, [&](fw::ecs::Entity e, TileDestroyedEvent& ev) {
      if (First(e)) tiles.push_back(ev.Type);
    });
    w.ForEach(With<SlotDestroyedEvent>{}, [&](fw::ecs::Entity e, SlotDestroyedEvent& ev) {
      if (First(e)) slots.push_back(ev.Type);
    });
    w.ForEach(With<BlockerDestroyedEvent>{}, [&](fw::ecs::Entity e, BlockerDestroyedEvent& ev) {
      if (First(e)) blockers.push_back(ev.Type);
    });
    w.ForEach(With<CollectibleCollectedEvent>{}, [&](fw::ecs::Entity e, CollectibleCollectedEvent& ev) {
      if (First(e)) collectibles.push_back(ev.Type);
    });
    // First returns a bool, so a new entity adds 1 and a repeated one 0.
    w.ForEach(With<MatchHappenedEvent>{}, [&](fw::ecs::Entity e, MatchHappenedEvent&) { moves += First(e); });
  }

 private:
  // The insert succeeds just once per pair. Version is in the key so that an index reused with a
  // new version counts as a new event.
  bool First(fw::ecs::Entity e) { return seen.insert({e.Index, e.Version}).second; }
  std::set<std::pair<uint32_t, uint32_t>> seen;
};

}  // namespace game::test
