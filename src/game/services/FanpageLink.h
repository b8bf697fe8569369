// The fan-page button's link: fetched once from the tuned address; the
// button shows only when a document with a good https link arrived.
#pragma once
#include <memory>
#include <string>

#include "engine/net/http_client.h"

namespace game {

class FanpageLink {
 public:
  FanpageLink(fw::net::HttpClient& client, std::string url, int timeoutMs = 10000);
  ~FanpageLink();

  void Start();
  bool ButtonShown() const { return !link_.empty(); }
  const std::string& Link() const { return link_; }
  bool Pending() const { return pending_; }
  int Version() const { return version_; }

 private:
  fw::net::HttpClient& client_;
  std::string url_;
  int timeoutMs_;
  std::shared_ptr<FanpageLink*> self_;
  std::string link_;
  bool pending_ = false;
  int version_ = 0;
};

}  // namespace game
