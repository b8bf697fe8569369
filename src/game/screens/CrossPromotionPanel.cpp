/*
 * Shows entries of a downloaded list in a fixed row of slots made once by the constructor. Update
 * watches the list's version and calls Rebuild when it changes, which refreshes links, titles and
 * visibility. Pictures take a separate path: DrawSelf has the renderer at hand, so it uploads each
 * icon there once its data is present.
 */
#include "game/screens/CrossPromotionPanel.h"

#include "engine/render/atlas.h"
#include "game/screens/GameApp.h"

namespace game {

CrossPromotionPanel::CrossPromotionPanel(GameApp& app, const LoadJsonFromUrl& list)
    : Widget("MoreGames"), app_(app), list_(list) {
  size = {500, 130};
  body_ = AddChild<fw::ui::Widget>("Body");
  body_->Stretch();
  body_->active = false;
  auto* plate = body_->AddChild<fw::ui::Image>("Plate");
  plate->Stretch();
  plate->color = {0.2f, 0.08f, 0.3f, 0.5f};
  plate->cornerRadius = 22;
  for (int i = 0; i < Shown; ++i) {
    Slot s;
    s.button = body_->AddChild<fw::ui::Button>("Promoted " + std::to_string(i + 1));
    s.button->size = {112, 116};
    // The four centres are -180, -60, 60 and 180.
    s.button->position = {-180.f + 120 * i, 0};
    s.button->color = {1, 1, 1, 0};
    s.icon = s.button->AddChild<fw::ui::Image>("Icon");
    s.icon->size = {72, 72};
    s.icon->position = {0, -14};
    s.icon->cornerRadius = 14;
    s.title = s.button->AddChild<fw::ui::Text>("Title");
    s.title->font = app.Font();
    s.title->fontSize = 15;
    s.title->color = {1, 1, 1, 1};
    s.title->size = {110, 30};
    s.title->position = {0, 40};
    // The handler keeps an index because s is a local copy and slots_ may move its elements as it
    // grows. The link is thus looked up at press time, after Rebuild has filled it.
    const size_t index = slots_.size();
    s.button->onClick = [this, index] {
      if (index < slots_.size() && !slots_[index].url.empty()) app_.Links().Open(slots_[index].url);
    };
    slots_.push_back(s);
  }
}

void CrossPromotionPanel::Rebuild() {
  // The field starts at -1, so the first Update rebuilds for any other version number.
  version_ = list_.Version();
  body_->active = list_.PanelShown();
  const auto& entries = list_.Entries();
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    const bool has = i < entries.size();
    // With two entries, the first two slots show and the other two are hidden.
    s.button->active = has;
    if (!has) continue;
    s.url = entries[i].model.url;
    // Long titles are cut further to fit the tile; always plain text.
    std::string t = entries[i].model.title;
    // The size counts bytes, not letters: a title of 14 bytes stays whole, one of 15 is shortened
    // and gets the dots.
    s.title->text = t.size() > 14 ? PromotionDocuments::CleanText(t, 13) + "..." : t;
    if (!s.iconUploaded) {
      s.icon->sprite = {};
      s.icon->color = {0.85f, 0.8f, 0.95f, 1};  // placeholder until a good icon arrives
    }
  }
}

void CrossPromotionPanel::Update(float dt) {
  Widget::Update(dt);
  if (list_.Version() != version_) Rebuild();
}

void CrossPromotionPanel::DrawSelf(fw::render::Renderer& r, const fw::ui::DrawContext& ctx) {
  (void)ctx;
  const auto& entries = list_.Entries();
  for (size_t i = 0; i < slots_.size() && i < entries.size(); ++i) {
    Slot& s = slots_[i];
    const fw::render::Image& img = entries[i].icon;
    // An icon that is still empty is skipped and looked at again on the next draw.
    if (s.iconUploaded || img.Empty()) continue;
    // Pictures from the network become sprites the first time they are drawn.
    fw::render::Atlas atlas;
    atlas.width = img.width;
    atlas.height = img.height;
    // The serial number gives each upload its own sprite name, so FindSprite cannot return another
    // slot's picture.
    const std::string name = "promo_icon_" + std::to_string(++serial_);
    atlas.sprites.push_back({name, 0, 0, img.width, img.height, {0.5f, 0.5f}});
    if (r.AddAtlas(atlas, &img, name)) {
      s.icon->sprite = r.FindSprite(name);
      s.icon->color = {1, 1, 1, 1};
    }
    // Set even when the upload fails, so a bad picture is not tried again on every draw and its
    // placeholder stays.
    s.iconUploaded = true;
  }
}

std::vector<std::string> CrossPromotionPanel::Titles() const {
  std::vector<std::string> out;
  // The slots keep their own active flags while the body is hidden, so the body has to be tested
  // first.
  if (!body_->active) return out;
  for (const Slot& s : slots_)
    if (s.button->active) out.push_back(s.title->text);
  return out;
}

}  // namespace game
