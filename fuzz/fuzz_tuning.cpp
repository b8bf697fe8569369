// The tuning document: read, range-checked, refused or taken.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "game/model/GameConfiguration.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fw::log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nlohmann::json doc = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
  if (doc.is_discarded()) return 0;
  if (auto c = game::GameConfiguration::FromJson(doc, "Config/GameConfiguration", "fuzz.json")) {
    // A file taken must give sums that cannot overflow.
    volatile long long score = static_cast<long long>(c->DefaultTileScore) * 144 * 1000;
    (void)score;
    (void)c->GetZoomLevel(1080, 1920);
  }
  return 0;
}
