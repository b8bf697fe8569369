// One goal tracker: consumes its destruction event, keeps a tally per kind
// and tells the goals model. What differs between the four trackers (which
// event, how many kinds, what else a frame of events asks for) is said by
// GoalTracking<Event>, next to each tracker's name.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "game/board/BoardSystem.h"
#include "game/goals/GoalsModel.h"

namespace game {

template <class Event>
struct GoalTracking;

template <class Event>
class GoalTrackingSystem : public BoardSystem {
 public:
  using Rules = GoalTracking<Event>;

  explicit GoalTrackingSystem(GameContext* ctx) : BoardSystem(ctx), counts_(Rules::Kinds, 0) {
    DeclareQuery(fw::ecs::MakeQuery(fw::ecs::With<Event>{}));
    if constexpr (requires { typename Rules::AlsoReads; })
      DeclareQuery(fw::ecs::MakeQuery(fw::ecs::With<typename Rules::AlsoReads>{}));
  }
  std::string Name() const override { return Rules::Name; }
  std::vector<std::string> UpdateAfter() const override {
    return {"CheckWinConditionSystem", "UpdateScoreSystem", "UpdateRemainingMovesUiSystem"};
  }
  void Initialize() { Enabled = true; }
  void Reset() { std::fill(counts_.begin(), counts_.end(), 0); }
  // A tally per kind; nothing in the game reads it back.
  const std::vector<int>& Counts() const { return counts_; }

 protected:
  void OnUpdate() override {
    fw::ecs::World& world = GetWorld();
    typename Rules::Frame frame{};
    Rules::Before(world, Commands(), ctx->goals);
    world.ForEach(fw::ecs::With<Event>{}, [&](fw::ecs::Entity e, Event& evt) {
      Commands().Destroy(e);
      if (!Rules::Counts(evt)) return;
      const size_t kind = static_cast<size_t>(evt.Type);
      if (kind < counts_.size()) ++counts_[kind];
      if (ctx->goals) Rules::Tell(*ctx->goals, evt);
      Rules::After(world, evt, frame);
    });
    Rules::AfterAll(world, ctx->goals, frame);
  }

 private:
  std::vector<int> counts_;
};

// What most trackers leave as it is.
struct GoalTrackingDefaults {
  struct Frame {};
  static void Before(fw::ecs::World&, fw::ecs::CommandBuffer&, GoalsModel*) {}
  template <class Event>
  static bool Counts(const Event&) {
    return true;
  }
  template <class Event>
  static void After(fw::ecs::World&, const Event&, Frame&) {}
  static void AfterAll(fw::ecs::World&, GoalsModel*, Frame&) {}
};

}  // namespace game
