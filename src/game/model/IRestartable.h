#pragma once

namespace game {

// Something with per-level state that a restarted level resets.
class IRestartable {
 public:
  virtual ~IRestartable() = default;
  virtual void OnGameRestarted() = 0;
};

}  // namespace game
