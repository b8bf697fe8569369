// The promoted-games list of the home screen: fetched once from the tuned
// address on the network thread, read through PromotionDocuments, then
// each entry's icon fetched and checked. Everything arrives through the
// client's Poll(); nothing here ever waits. The panel shows only once a
// usable list has arrived.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/render/image.h"
#include "game/services/PromotionDocuments.h"

namespace game {

class LoadJsonFromUrl {
 public:
  struct Entry {
    PromotionEntry model;
    fw::render::Image icon;  // empty until a good icon arrived: draw the placeholder
  };

  LoadJsonFromUrl(fw::net::HttpClient& client, std::string url, int timeoutMs = 10000);
  ~LoadJsonFromUrl();

  // Requests the list; an empty or unsafe address requests nothing and
  // leaves the panel hidden.
  void Start();
  bool PanelShown() const { return panelShown_; }
  bool Pending() const { return pending_ > 0; }
  const std::vector<Entry>& Entries() const { return entries_; }
  // Grows with every change the panel should redraw for.
  int Version() const { return version_; }

 private:
  void Processjson(const std::string& text);
  void LoadIcon(size_t index);

  fw::net::HttpClient& client_;
  std::string url_;
  int timeoutMs_;
  std::shared_ptr<LoadJsonFromUrl*> self_;  // callbacks reach this only while it lives
  bool panelShown_ = false;
  int pending_ = 0;
  int version_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace game
