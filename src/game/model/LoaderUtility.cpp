/*
 * Holds the process-wide asset cache and the path and file helpers that loading rests on. The
 * cache is one list searched from the front, guarded by one recursive mutex. The GetAsset template
 * in the header looks an asset up with Find, loads it on a miss and records the result through
 * Store, empty or not. The path helpers and LoadJson touch neither the list nor the mutex.
 */
#include "game/model/LoaderUtility.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

namespace game {
namespace {
std::vector<AssetData>& Loadeds() {
  static std::vector<AssetData> loadeds;  // in first-load order
  return loadeds;
}
}  // namespace

// Recursive because GetAsset holds it while calling TryGetAsset, which locks again, and a
// resource's own loader may ask for further assets on the same thread.
std::recursive_mutex& LoaderUtility::Mutex() {
  static std::recursive_mutex m;
  return m;
}

// Takes no lock itself, so the caller must hold Mutex(). The pointer aims into the vector and is
// good only until the list next changes; TryGetAsset copies the shared_ptr out before unlocking.
const AssetData* LoaderUtility::Find(const std::string& scene, const std::string& path) {
  const AssetData* empty = nullptr;
  for (const AssetData& e : Loadeds()) {
    if (!e.IsMatch(scene, path)) continue;
    if (e.asset) return &e;
    if (!empty) empty = &e;
  }
  return empty;
}

// Runs under the lock GetAsset already holds. `asset` may be null, which records a failed load.
void LoaderUtility::Store(const std::string& scene, const std::string& path, std::shared_ptr<void> asset,
                          std::type_index type) {
  // A retried path reuses its empty entry, so a resource that keeps failing
  // does not grow the cache on every request.
  for (AssetData& e : Loadeds()) {
    if (e.IsMatch(scene, path) && !e.asset) {
      e.asset = std::move(asset);
      e.type = type;
      return;
    }
  }
  Loadeds().push_back({scene, path, std::move(asset), type});
}

// Replaces the first match even when it holds an asset, where Store fills only empty entries. Code
// that already holds the old asset keeps it alive through its own shared_ptr.
void LoaderUtility::PutRaw(const std::string& scene, const std::string& path, std::shared_ptr<void> asset,
                           std::type_index type) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  for (AssetData& e : Loadeds())
    if (e.IsMatch(scene, path)) {
      e.asset = std::move(asset);
      e.type = type;
      return;
    }
  Loadeds().push_back({scene, path, std::move(asset), type});
}

// Matches the path in any group. An entry left by a failed load counts too, so true does not
// promise a usable asset.
bool LoaderUtility::HasAsset(const std::string& fileName) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  return std::any_of(Loadeds().begin(), Loadeds().end(), [&](const AssetData& e) { return e.IsMatch(fileName); });
}

bool LoaderUtility::HasAsset(const std::string& scene, const std::string& fileName) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  return std::any_of(Loadeds().begin(), Loadeds().end(),
                     [&](const AssetData& e) { return e.IsMatch(scene, fileName); });
}

size_t LoaderUtility::CacheSize() {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  return Loadeds().size();
}

void LoaderUtility::ClearCacheForTest() {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Loadeds().clear();
}

std::string LoaderUtility::ResourceName(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder name, so "maps.v2/3" comes back whole.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

std::string LoaderUtility::FileOf(const std::string& path) { return fw::AssetPath(ResourceName(path), ".json"); }

std::string LoaderUtility::Label(const std::string& file) {
  std::string root = fw::AssetRoot() + "/";
  // rfind with position 0 can match only at the start, which makes this a prefix test; a file
  // outside the asset folder keeps its full name.
  return file.rfind(root, 0) == 0 ? file.substr(root.size()) : file;
}

bool LoaderUtility::ResourceExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(FileOf(path), ec);
}

std::vector<std::string> LoaderUtility::ResourcesUnder(const std::string& folder) {
  std::string base = folder;
  while (!base.empty() && base.back() == '/') base.pop_back();
  std::string dir = fw::AssetPath(base + "/", "");
  std::vector<std::string> stems;
  std::error_code ec;
  // With the error code passed in, a folder that cannot be opened yields an empty list instead of
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") stems.push_back(entry.path().stem().string());
  auto numeric = [](const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
  };
  std::sort(stems.begin(), stems.end(), [&](const std::string& a, const std::string& b) {
    bool na = numeric(a), nb = numeric(b);
    // Among digit-only names the shorter is the smaller number, so nothing is converted and long
    // names cannot overflow. Numbers come before other names: 10, boss, 9, 2 sorts to 2, 9, 10,
    // boss.
    if (na && nb && a.size() != b.size()) return a.size() < b.size();
    if (na != nb) return na;
    return a < b;
  });
  std::vector<std::string> out;
  for (const auto& s : stems) out.push_back(base + "/" + s);
  return out;
}

std::shared_ptr<nlohmann::json> LoaderUtility::LoadJson(const std::string& path) {
  std::string file = FileOf(path);
  std::string text;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    fw::log::Error(Label(file) + ": file not found");
    return nullptr;
  }
  // Game data files are small; a huge one is refused before it is read.
  constexpr std::uintmax_t kMaxBytes = 1u << 20;
  // Exactly 1048576 bytes still passes. If the size cannot be read, the check is skipped and the
  // read below decides.
  if (const std::uintmax_t size = std::filesystem::file_size(file, ec); !ec && size > kMaxBytes) {
    fw::log::Error(Label(file) + ": file of " + std::to_string(size) + " bytes is over the limit of " +
                   std::to_string(kMaxBytes));
    return nullptr;
  }
  if (!fw::ReadTextFile(file, text)) {
    fw::log::Error(Label(file) + ": file not found");
    return nullptr;
  }
  try {
    return std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
  } catch (const nlohmann::json::parse_error& e) {
    fw::log::Error(Label(file) + ": not valid JSON: " + e.what());
    return nullptr;
  }
}

}  // namespace game
