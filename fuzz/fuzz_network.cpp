// The network documents: the cross-promotion list and the fan-page link.
#include <cstdint>
#include <string>

#include "engine/base/log.h"
#include "game/services/PromotionDocuments.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fw::log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  game::PromotionDocuments::ParseList(text, "fuzz");
  game::PromotionDocuments::ParseFanpage(text, "fuzz");
  return 0;
}
