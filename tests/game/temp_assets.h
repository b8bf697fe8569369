// A throw-away asset folder for loader tests: points the asset root at a
// fresh temp folder, empties the asset cache and the log tail, and puts all
// three back when it goes.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/store/temp_dir.h"
#include "game/model/LoaderUtility.h"

namespace game::test {

class TempAssets {
 public:
  TempAssets() {
    fw::SetAssetRoot(dir_.Path());
    LoaderUtility::ClearCacheForTest();
    fw::log::ClearTail();
  }
  ~TempAssets() {
    fw::SetAssetRoot("");
    LoaderUtility::ClearCacheForTest();
  }
  // Writes <root>/<relative path>, making folders as needed.
  std::string Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path p = std::filesystem::path(dir_.Path()) / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  const std::string& Root() const { return dir_.Path(); }

 private:
  fw::test::TempDir dir_;
};

inline bool LoggedError(const std::string& text) { return fw::log::TailContains(text, fw::log::Level::Error); }

}  // namespace game::test
