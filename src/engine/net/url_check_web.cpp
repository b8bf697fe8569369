#include <emscripten.h>

#include "engine/net/url_check.h"

namespace fw::net {

namespace {
// The page's own URL parser judges what the text checks let through.
// clang-format off
EM_JS(int, PageParsesHttps, (const char* text), {
  try {
    var u = new URL(UTF8ToString(text));
    return u.protocol === 'https:' && u.hostname.length > 0 ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
// clang-format on
}  // namespace

bool IsHttpsUrl(const std::string& url) {
  if (url.size() < 9 || url.size() > 2048) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return url.compare(0, 8, "https://") == 0 && PageParsesHttps(url.c_str()) == 1;
}

}  // namespace fw::net
