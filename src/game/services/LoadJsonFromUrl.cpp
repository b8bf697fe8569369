/*
 * Fetches the list, then an icon for each entry that names one, as a chain of client callbacks:
 * Start() requests the document, Processjson() fills entries_ and LoadIcon() stores each decoded
 * image by index. A request raises pending_ and its callback lowers it. A raised version_ tells
 * the panel to redraw.
 */
#include "game/services/LoadJsonFromUrl.h"

#include "engine/base/log.h"
#include "engine/net/url_check.h"

namespace game {

LoadJsonFromUrl::LoadJsonFromUrl(fw::net::HttpClient& client, std::string url, int timeoutMs)
    : client_(client), url_(std::move(url)), timeoutMs_(timeoutMs), self_(std::make_shared<LoadJsonFromUrl*>(this)) {}

LoadJsonFromUrl::~LoadJsonFromUrl() { *self_ = nullptr; }

void LoadJsonFromUrl::Start() {
  panelShown_ = false;
  entries_.clear();
  if (url_.empty()) return;
  if (!fw::net::IsHttpsUrl(url_)) {
    fw::log::Error("cross-promotion list: address refused, not https: " + url_);
    return;
  }
  ++pending_;
  // The request can outlive this object, so the callback holds only a weak pointer and returns at
  // once when the object is gone.
  std::weak_ptr<LoadJsonFromUrl*> weak = self_;
  client_.Get({url_, PromotionDocuments::MaxDocumentBytes, timeoutMs_}, [weak](const fw::net::HttpResponse& r) {
    auto s = weak.lock();
    if (!s || !*s) return;
    LoadJsonFromUrl& me = **s;
    --me.pending_;
    if (!r.ok) {
      me.panelShown_ = false;
      fw::log::Error("ERROR: " + r.error + " (" + me.url_ + ")");
      ++me.version_;
      return;
    }
    me.Processjson(r.body);
  });
}

void LoadJsonFromUrl::Processjson(const std::string& text) {
  auto list = PromotionDocuments::ParseList(text, url_);
  // Raised before the result is checked, so a refused list redraws the panel too.
  ++version_;
  if (!list) {
    panelShown_ = false;
    return;
  }
  panelShown_ = true;
  for (auto& m : *list) entries_.push_back({std::move(m), {}});
  for (size_t i = 0; i < entries_.size(); ++i) LoadIcon(i);
}

void LoadJsonFromUrl::LoadIcon(size_t index) {
  const std::string address = entries_[index].model.icon;
  if (address.empty()) return;
  ++pending_;
  std::weak_ptr<LoadJsonFromUrl*> weak = self_;
  client_.Get({address, PromotionDocuments::MaxIconBytes, timeoutMs_},
              [weak, index, address](const fw::net::HttpResponse& r) {
                auto s = weak.lock();
                if (!s || !*s) return;
                LoadJsonFromUrl& me = **s;
                --me.pending_;
                // Start() empties entries_, so an index taken before it may no longer exist.
                if (index >= me.entries_.size()) return;
                // A failed icon leaves version_ alone: the entry already shows its placeholder.
                if (!r.ok) {
                  fw::log::Error("ERROR: icon " + address + ": " + r.error);
                  return;
                }
                fw::render::Image img;
                if (fw::render::DecodeUntrustedImage(reinterpret_cast<const uint8_t*>(r.body.data()), r.body.size(),
                                                     PromotionDocuments::MaxIconSide, img, address)) {
                  me.entries_[index].icon = std::move(img);
                  ++me.version_;
                }
              });
}

}  // namespace game
