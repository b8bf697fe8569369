#include "engine/net/url_check.h"

#include <curl/curl.h>

#include <memory>

namespace fw::net {

bool IsHttpsUrl(const std::string& url) {
  if (url.size() < 9 || url.size() > 2048) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), curl_url_cleanup);
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  char* scheme = nullptr;
  char* host = nullptr;
  bool ok = curl_url_get(u.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && scheme && host &&
            std::string(scheme) == "https" && host[0] != '\0';
  curl_free(scheme);
  curl_free(host);
  // The scheme must be written out: curl would guess one for "example.com".
  return ok && url.compare(0, 8, "https://") == 0;
}

}  // namespace fw::net
