// A sound control for buttons and animation events: plays or stops a named
// sound through the sound manager.
#pragma once
#include <string>

namespace game {

class PlaySound {
 public:
  static void Play(const std::string& soundName);
  static void Stop(const std::string& soundName);
};

}  // namespace game
