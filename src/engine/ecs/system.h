// A system updates once per frame over the world. Without the always-update
// mark it runs only in frames where one of its declared queries matches.
#pragma once
#include <string>
#include <vector>

#include "engine/ecs/command_buffer.h"
#include "engine/ecs/query.h"
#include "engine/ecs/world.h"

namespace fw::ecs {

enum class SystemGroup { Simulation, Presentation };

class System {
 public:
  virtual ~System() = default;
  virtual std::string Name() const = 0;
  virtual SystemGroup Group() const { return SystemGroup::Simulation; }
  // Names of systems of the same group this one must run after / before.
  virtual std::vector<std::string> UpdateAfter() const { return {}; }
  virtual std::vector<std::string> UpdateBefore() const { return {}; }

  bool Enabled = true;
  bool AlwaysUpdate = false;

  // Called by the scheduler; wires the world before the first update.
  void Attach(World* world) { world_ = world; }
  World& GetWorld() { return *world_; }
  CommandBuffer& Commands() { return commands_; }
  const std::vector<QueryDesc>& Queries() const { return queries_; }
  bool ShouldRun() const;
  // Runs one update: OnUpdate, then the command buffer. Failures are caught
  // and logged with the system's name so one bad frame never stops the game.
  void Update();

 protected:
  virtual void OnUpdate() = 0;
  const QueryDesc& DeclareQuery(QueryDesc q) {
    queries_.push_back(std::move(q));
    return queries_.back();
  }
  World* world_ = nullptr;

 private:
  CommandBuffer commands_;
  std::vector<QueryDesc> queries_;
};

}  // namespace fw::ecs
