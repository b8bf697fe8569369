/*
 * Decides whether a system runs this frame, then runs it and plays its recorded commands into the
 * world.
 */
#include "engine/ecs/system.h"

#include <exception>

#include "engine/base/log.h"

namespace fw::ecs {

bool System::ShouldRun() const {
  if (!Enabled || !world_) return false;
  if (AlwaysUpdate) return true;
  for (const auto& q : queries_)
    if (world_->Any(q)) return true;
  return false;
}

void System::Update() {
  try {
    OnUpdate();
  } catch (const std::exception& ex) {
    log::Error("Update " + Name() + ": " + ex.what());
  }
  // A separate try, so commands recorded before OnUpdate threw are still played back.
  try {
    commands_.Playback(*world_);
  } catch (const std::exception& ex) {
    log::Error("Playback " + Name() + ": " + ex.what());
  }
}

}  // namespace fw::ecs
