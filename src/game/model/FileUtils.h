// Level files by number, through the shared asset cache.
#pragma once
#include <memory>
#include <string>

#include "game/model/LevelData.h"

namespace game {

class FileUtils {
 public:
  // "Levels/7"
  static std::string LevelPath(int levelNum) { return "Levels/" + std::to_string(levelNum); }
  // The cached level description, loaded on the first request and shared
  // for the rest of the run; null (with the reason logged) when it is
  // missing or unreadable.
  static std::shared_ptr<LevelData> LoadLevel(int levelNum);
  // Whether a playable level description is at this resource path
  // ("Levels/12"). A missing file logs nothing; a damaged one logs why.
  static bool FileExists(const std::string& path);
};

}  // namespace game
