/*
 * Fetches the fan page document over https and keeps the link parsed from it, with a version that
 * goes up on each answer, failed ones included.
 */
#include "game/services/FanpageLink.h"

#include "engine/base/log.h"
#include "engine/net/url_check.h"
#include "game/services/PromotionDocuments.h"

namespace game {

FanpageLink::FanpageLink(fw::net::HttpClient& client, std::string url, int timeoutMs)
    : client_(client), url_(std::move(url)), timeoutMs_(timeoutMs), self_(std::make_shared<FanpageLink*>(this)) {}

// Clearing the shared pointer tells an answer still on its way that this object is gone.
FanpageLink::~FanpageLink() { *self_ = nullptr; }

void FanpageLink::Start() {
  link_.clear();
  if (url_.empty()) return;
  if (!fw::net::IsHttpsUrl(url_)) {
    fw::log::Error("fan page: address refused, not https: " + url_);
    return;
  }
  pending_ = true;
  // The request holds only this weak pointer, since a plain this could dangle by the time the
  // answer comes.
  std::weak_ptr<FanpageLink*> weak = self_;
  client_.Get({url_, PromotionDocuments::MaxDocumentBytes, timeoutMs_}, [weak](const fw::net::HttpResponse& r) {
    auto s = weak.lock();
    if (!s || !*s) return;
    FanpageLink& me = **s;
    me.pending_ = false;
    ++me.version_;
    if (!r.ok) {
      fw::log::Error("ERROR: " + r.error + " (" + me.url_ + ")");
      return;
    }
    if (auto link = PromotionDocuments::ParseFanpage(r.body, me.url_)) me.link_ = *link;
  });
}

}  // namespace game
