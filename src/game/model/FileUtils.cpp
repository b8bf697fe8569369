#include "game/model/FileUtils.h"

#include "game/model/LoaderUtility.h"

namespace game {

std::shared_ptr<LevelData> FileUtils::LoadLevel(int levelNum) {
  return LoaderUtility::GetAsset<LevelData>(LevelPath(levelNum));
}

bool FileUtils::FileExists(const std::string& path) {
  // Probing for the end of the level list is normal: check the file first so
  // a missing one is not reported as a failed load.
  if (!LoaderUtility::ResourceExists(path)) return false;
  return LoaderUtility::GetAsset<LevelData>(path) != nullptr;
}

}  // namespace game
