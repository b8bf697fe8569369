// The level's goals while it is played: one entry per goal, counted down
// from the destruction events. The goals widget draws it.
#pragma once
#include <string>
#include <vector>

#include "game/model/Enums.h"
#include "game/model/Events.h"
#include "game/model/LevelGoal.h"

namespace game {

class LevelData;
class LevelCreationSystem;
struct GameContext;

struct GoalEntry {
  LevelGoal goal;
  // The flight that completes the goal is its last one.
  bool doneLastGoalFx = false;
  ColorTileType colorTileType = ColorTileType::Color1;  // resolved colour of a random-colour goal
  bool shownComplete = false;
  int changes = 0;  // amount changes seen (each plays "GoalColect")
};

class GoalsModel {
 public:
  // Builds the entries; random-colour goals take their colour from the
  // level's shuffled colour order.
  void Initialize(const LevelData& level, const std::vector<ColorTileType>& shuffledColors);
  void OnTileDestroyed(const TileDestroyedEvent& evt);
  void OnSlotDestroyed(const SlotDestroyedEvent& evt);
  void OnSlotInstantiated(SlotType type);
  void OnBlockerDestroyed(const BlockerDestroyedEvent& evt);
  void OnCollectibleCollected(const CollectibleCollectedEvent& evt);
  void OnJellyDestroyed();
  void OnScoreUpdated(int score);
  void OnShowGoalFx() {}
  bool HasPlayerWon() const;

  std::vector<GoalEntry>& Entries() { return entries; }
  // A picture of goal `goal` to fly from the world point where it counted;
  // the widget takes them (TakeFlights) each frame.
  struct Flight {
    int goal = 0;
    fw::Vec3 from;
    double at = 0;  // frame-clock time it counted
  };
  std::vector<Flight> TakeFlights() { return std::move(flights_); }
  const std::vector<GoalEntry>& Entries() const { return entries; }
  bool hasEntries = false;
  // The level these goals belong to (its state, board and screen); set by
  // the session that owns both.
  GameContext* ctx = nullptr;

 private:
  void Change(GoalEntry& e, int diff, fw::Vec3 from);
  std::vector<Flight> flights_;
  std::vector<GoalEntry> entries;
};

}  // namespace game
