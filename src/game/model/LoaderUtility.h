// The asset cache. Assets are loaded by resource path ("Levels/7",
// "Config/GameConfiguration"; an extension such as ".json" names the same
// resource) and kept for the whole process, shared by everyone who asks for
// the same path and group. Safe to call from several threads.
//
// A type T is loadable when it has either
//   static std::shared_ptr<T> LoadResource(const std::string& resource)
// or, for JSON files,
//   static std::shared_ptr<T> FromJson(const nlohmann::json& doc,
//                                      const std::string& resource, const std::string& file)
// (`file` is the name to put in error messages); nlohmann::json itself loads
// as the parsed document.
#pragma once
#include <concepts>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/log.h"
#include "game/model/SceneSingleton.h"

namespace game {

// One cache entry; `asset` is null when the load failed.
struct AssetData {
  std::string scene;
  std::string path;
  std::shared_ptr<void> asset;
  std::type_index type = typeid(void);
  bool IsMatch(const std::string& p) const { return path == p; }
  bool IsMatch(const std::string& s, const std::string& p) const { return scene == s && path == p; }
};

template <class T>
concept LoadableResource = requires(const std::string& resource) {
  { T::LoadResource(resource) } -> std::convertible_to<std::shared_ptr<T>>;
};
template <class T>
concept JsonResource = requires(const nlohmann::json& doc, const std::string& s) {
  { T::FromJson(doc, s, s) } -> std::convertible_to<std::shared_ptr<T>>;
};

class LoaderUtility : public SceneSingleton<LoaderUtility> {
 public:
  static constexpr const char* DefaultScene = "Application";

  template <class T>
  static std::shared_ptr<T> GetAsset(const std::string& fileName) {
    return GetAsset<T>(DefaultScene, fileName);
  }
  // The cached asset, or the result of a first load, which is cached (a
  // failed load is tried again by the next request).
  template <class T>
  static std::shared_ptr<T> GetAsset(const std::string& scene, const std::string& fileName) {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    if (std::shared_ptr<T> hit = TryGetAsset<T>(scene, fileName)) return hit;
    std::shared_ptr<T> loaded;
    try {
      loaded = Load<T>(fileName);
    } catch (const std::exception& e) {
      fw::log::Error(Label(FileOf(fileName)) + ": " + e.what());
    }
    Store(scene, fileName, loaded, typeid(T));
    if (!loaded) fw::log::Error("CAN NOT LOAD DATA BY PATH: " + fileName);
    return loaded;
  }
  // Only the cache: null when nothing is loaded under this group and path.
  template <class T>
  static std::shared_ptr<T> TryGetAsset(const std::string& scene, const std::string& fileName) {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    const AssetData* entry = Find(scene, fileName);
    if (!entry || !entry->asset) return nullptr;
    if (entry->type != typeid(T)) {
      fw::log::Error("LoaderUtility: " + fileName + " is cached as another type than the one asked for");
      return nullptr;
    }
    return std::static_pointer_cast<T>(entry->asset);
  }
  // Loads without the cache.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
      return LoadJson(path);
    } else if constexpr (LoadableResource<T>) {
      return T::LoadResource(ResourceName(path));
    } else {
      static_assert(JsonResource<T>, "T needs LoadResource or FromJson");
      std::shared_ptr<nlohmann::json> doc = LoadJson(path);
      if (!doc) return nullptr;
      return T::FromJson(*doc, ResourceName(path), Label(FileOf(path)));
    }
  }

  // Puts an asset made in memory under a path, as if it had been loaded
  // (tools and tests that play boards that are not files).
  template <class T>
  static void Put(const std::string& fileName, std::shared_ptr<T> asset) {
    PutRaw(DefaultScene, fileName, std::move(asset), typeid(T));
  }

  static bool HasAsset(const std::string& fileName);
  static bool HasAsset(const std::string& scene, const std::string& fileName);
  static size_t CacheSize();
  static void ClearCacheForTest();

  // "Levels/7.json" -> "Levels/7".
  static std::string ResourceName(const std::string& path);
  // The file behind a resource path: <assets>/levels/7.json.
  static std::string FileOf(const std::string& path);
  // A file as error messages name it: relative to the asset folder.
  static std::string Label(const std::string& file);
  static bool ResourceExists(const std::string& path);
  // Resource paths of the JSON files in a folder ("Levels" ->
  // "Levels/1", "Levels/2", ...), numbers in numeric order.
  static std::vector<std::string> ResourcesUnder(const std::string& folder);
  // The parsed document; null, with the reason logged, when the file is
  // missing or not JSON.
  static std::shared_ptr<nlohmann::json> LoadJson(const std::string& path);

 private:
  static std::recursive_mutex& Mutex();
  // The first entry for this group and path that holds an asset, else the
  // first empty one.
  static const AssetData* Find(const std::string& scene, const std::string& path);
  static void Store(const std::string& scene, const std::string& path, std::shared_ptr<void> asset,
                    std::type_index type);
  static void PutRaw(const std::string& scene, const std::string& path, std::shared_ptr<void> asset,
                     std::type_index type);
};

}  // namespace game
