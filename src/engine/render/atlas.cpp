/*
 * Turns a JSON description into an Atlas and picks which density of a file to use. LoadAtlasFile
 * reads the text and hands it to ParseAtlas, which takes the page size before the sprites because
 * ParseSprite checks the rects against it. Faults in the document as a whole give nullopt, while a
 * bad sprite entry or 'onDemand' name is logged and left out. The two path functions look at the
 * disk and keep no state.
 */
#include "engine/render/atlas.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace fw::render {
namespace {
using nlohmann::json;

bool ReadInt(const json& obj, const char* key, int& out) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number()) return false;
  double v = it->get<double>();
  // The range is tested before the cast, so the cast cannot overflow, and the comparison then
  // refuses fractions: 64.0 passes, 64.5 does not. The cap of 1e6 also keeps sums such as x + w
  // well inside an int.
  if (v < 0 || v > 1e6 || v != static_cast<int>(v)) return false;
  out = static_cast<int>(v);
  return true;
}

bool ReadPair(const json& v, float& a, float& b) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  a = v[0].get<float>();
  b = v[1].get<float>();
  return true;
}

std::optional<AtlasSprite> ParseSprite(const std::string& name, const json& s, const Atlas& atlas,
                                       const std::string& file) {
  auto fail = [&](const std::string& field, const std::string& why) {
    log::Error(file + ": sprites." + name + field + " " + why + "; sprite skipped");
    return std::nullopt;
  };
  if (!s.is_object()) return fail("", "is not an object");
  AtlasSprite sp;
  sp.name = name;
  for (auto [key, dst] : {std::pair{"x", &sp.x}, {"y", &sp.y}, {"w", &sp.w}, {"h", &sp.h}})
    if (!ReadInt(s, key, *dst)) return fail(std::string(".") + key, "is missing or not a whole number >= 0");
  if (sp.w == 0 || sp.h == 0) return fail(sp.w == 0 ? ".w" : ".h", "is zero");
  // A rect may touch the page edge: on a page 256 wide, x 192 with w 64 fits and x 193 does not.
  if (sp.x + sp.w > atlas.width || sp.y + sp.h > atlas.height)
    return fail(
        "", "lies outside the page (size " + std::to_string(atlas.width) + "x" + std::to_string(atlas.height) + ")");
  if (auto it = s.find("pivot"); it != s.end()) {
    if (!ReadPair(*it, sp.pivot.x, sp.pivot.y)) return fail(".pivot", "is not an array of two numbers");
  }
  return sp;
}
}  // namespace

std::optional<Atlas> ParseAtlas(const std::string& text, const std::string& file) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    log::Error(file + ": not valid JSON");
    return std::nullopt;
  }
  if (!doc.is_object()) {
    log::Error(file + ": top level is not an object");
    return std::nullopt;
  }
  Atlas atlas;
  if (auto it = doc.find("scale"); it != doc.end()) {
    if (!it->is_number() || it->get<float>() <= 0) {
      log::Error(file + ": field 'scale' must be a positive number");
      return std::nullopt;
    }
    atlas.scale = it->get<float>();
  }
  float w = 0, h = 0;
  auto size = doc.find("size");
  // The casts below cut off fractions, so anything under 1 is refused here before it could become
  // 0.
  if (size == doc.end() || !ReadPair(*size, w, h) || w < 1 || h < 1 || w > 16384 || h > 16384) {
    log::Error(file + ": field 'size' must be [width, height] in pixels");
    return std::nullopt;
  }
  atlas.width = static_cast<int>(w);
  atlas.height = static_cast<int>(h);
  auto sprites = doc.find("sprites");
  if (sprites == doc.end() || !sprites->is_object()) {
    log::Error(file + ": field 'sprites' is missing or not an object");
    return std::nullopt;
  }
  for (auto it = sprites->begin(); it != sprites->end(); ++it)
    if (auto sp = ParseSprite(it.key(), it.value(), atlas, file)) atlas.sprites.push_back(std::move(*sp));
  if (auto it = doc.find("onDemand"); it != doc.end()) {
    // Only a file beside this one: a document must not name paths elsewhere.
    const std::string name = it->is_string() ? it->get<std::string>() : "";
    // The length test comes first, so front() has a character to read and a bare ".json" (5
    // characters) fails. A value that is not a string became "" above and fails here too.
    if (name.size() > 5 && name.size() < 256 && name.ends_with(".json") && name.front() != '.' &&
        name.find_first_of("/\\") == std::string::npos)
      atlas.onDemand = name;
    else
      log::Error(file + ": field 'onDemand' must be the name of a .json file in the same folder; ignored");
  }
  return atlas;
}

std::optional<Atlas> LoadAtlasFile(const std::string& jsonPath) {
  std::string text;
  if (!ReadTextFile(jsonPath, text)) {
    log::Error("Cannot read atlas " + jsonPath);
    return std::nullopt;
  }
  return ParseAtlas(text, jsonPath);
}

// A build may ship one density only (the browser's has the sharp one): the
// other is taken when the wanted one is missing.
std::string AtlasPathForDensity(const std::string& dir, float pixelDensity) {
  std::string hi = dir + "/atlas@2x.json", lo = dir + "/atlas@1x.json";
  std::error_code ec;
  // With the error_code form of exists(), a failed look-up counts as missing instead of throwing.
  // When neither file exists the @1x path is still returned.
  if (pixelDensity >= 1.5f && std::filesystem::exists(hi, ec)) return hi;
  if (!std::filesystem::exists(lo, ec) && std::filesystem::exists(hi, ec)) return hi;
  return lo;
}

std::string ImagePathForDensity(const std::string& base, float pixelDensity, float& scale) {
  std::string hi = base + "@2x.png";
  std::error_code ec;
  // `scale` is set together with the path so the two agree: density 2 with just the @1x picture on
  // disk gives scale 1.
  if ((pixelDensity >= 1.5f || !std::filesystem::exists(base + "@1x.png", ec)) && std::filesystem::exists(hi, ec)) {
    scale = 2;
    return hi;
  }
  scale = 1;
  return base + "@1x.png";
}

}  // namespace fw::render
