#include "engine/net/url_check.h"

#include <memory>

#include "engine/net/curl_api.h"

namespace fw::net {

bool IsHttpsUrl(const std::string& url) {
  if (url.size() < 9 || url.size() > 2048) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  const CurlApi* curl = Curl();
  if (!curl) return false;  // no parser to trust, so no address passes
  std::unique_ptr<CURLU, void (*)(CURLU*)> u(curl->url(), curl->url_cleanup);
  if (!u || curl->url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  char* scheme = nullptr;
  char* host = nullptr;
  bool ok = curl->url_get(u.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl->url_get(u.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && scheme && host &&
            std::string(scheme) == "https" && host[0] != '\0';
  curl->free(scheme);
  curl->free(host);
  // The scheme must be written out: curl would guess one for "example.com".
  return ok && url.compare(0, 8, "https://") == 0;
}

}  // namespace fw::net
