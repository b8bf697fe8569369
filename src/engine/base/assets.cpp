/*
 * Builds file names from an asset root and a resource path. The root is looked up on each call, in
 * the order override, environment variable, build default, so a later SetAssetRoot affects the
 * next path.
 */
#include "engine/base/assets.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef FW_ASSET_DIR
#define FW_ASSET_DIR "assets"
#endif

namespace fw {
namespace {
std::string& RootOverride() {
  static std::string root;
  return root;
}
}  // namespace

std::string AssetRoot() {
  if (!RootOverride().empty()) return RootOverride();
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("FRUITWEAVE_ASSETS"); env && *env) return env;
  return FW_ASSET_DIR;
}

void SetAssetRoot(const std::string& root) { RootOverride() = root; }

std::string AssetPath(const std::string& resourcePath, const std::string& ext) {
  std::string rel = resourcePath;
  size_t lastSlash = rel.rfind('/');
  if (lastSlash != std::string::npos)
    for (size_t i = 0; i < lastSlash; ++i) rel[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(rel[i])));
  return AssetRoot() + "/" + rel + ext;
}

bool ReadTextFile(const std::string& file, std::string& out) {
  // Binary mode keeps line endings exactly as stored.
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

}  // namespace fw
