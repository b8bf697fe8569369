/*
 * Shows the sample adverts on a canvas of its own. The constructor builds the banner and the card
 * once, both hidden, and Sync then copies the ad service's state into them. HandlePointer, Update
 * and Draw each begin with Sync, so the widgets follow the service and hold no state of their own
 * to keep in step. Closing goes the other way: the button calls the service.
 */
#include "game/screens/SampleAdLayer.h"

#include <cmath>

#include "engine/ui/image.h"

namespace game {

namespace {
fw::ui::Text* AddText(fw::ui::Widget& parent, fw::render::FontId font, const std::string& s, fw::Vec2 pos,
                      fw::Vec2 size, float px, fw::Color c) {
  auto* t = parent.AddChild<fw::ui::Text>("Text");
  t->text = s;
  t->font = font;
  t->fontSize = px;
  t->color = c;
  t->size = size;
  t->position = pos;
  return t;
}
}  // namespace

// The service is kept by reference, also for the close button, so it must outlive this layer.
SampleAdLayer::SampleAdLayer(SampleAdService& ads, const fw::render::Renderer& r, fw::render::FontId font) : ads_(ads) {
  fw::ui::Widget& root = canvas_.Root();
  banner_ = root.AddChild<fw::ui::Image>("Banner");
  auto* strip = static_cast<fw::ui::Image*>(banner_);
  strip->color = {0.16f, 0.16f, 0.2f, 0.96f};
  strip->anchorMin = {0, 0};
  strip->anchorMax = {1, 0};
  strip->pivot = {0.5f, 0};
  // The anchors already span the parent from left to right, so a width of 0 means no extra width;
  // only the height is fixed.
  strip->size = {0, AdService::BannerHeight};
  strip->raycastTarget = true;
  auto* mark = strip->AddChild<fw::ui::Image>("AdMark");
  mark->SetSprite(r, "ad_mark");
  mark->size = {60, 30};
  mark->SetAnchor({0, 0.5f});
  mark->position = {44, 0};
  AddText(*strip, font, "Sample banner advert", {20, 0}, {360, 40}, 24, {0.92f, 0.92f, 0.96f, 1});
  banner_->active = false;

  card_ = root.AddChild<fw::ui::CanvasGroup>("SampleAdvert");
  auto* shade = card_->AddChild<fw::ui::Image>("Backdrop");
  shade->Stretch();
  shade->color = {0.06f, 0.06f, 0.09f, 0.94f};
  shade->raycastTarget = true;
  auto* panel = card_->AddChild<fw::ui::Image>("Card");
  panel->size = {470, 700};
  panel->color = {0.95f, 0.95f, 0.97f, 1};
  panel->cornerRadius = 28;
  panel->raycastTarget = true;
  auto* tag = panel->AddChild<fw::ui::Image>("AdMark");
  tag->SetSprite(r, "ad_mark");
  tag->size = {80, 40};
  tag->SetAnchor({0, 0});
  tag->position = {60, 40};
  AddText(*panel, font, "SAMPLE ADVERT", {0, -250}, {440, 60}, 44, {0.2f, 0.2f, 0.28f, 1});
  kind_ = AddText(*panel, font, "", {0, -190}, {440, 40}, 24, {0.4f, 0.4f, 0.5f, 1});
  auto* art = panel->AddChild<fw::ui::Image>("Picture");
  art->SetSprite(r, "video_badge");
  art->size = {180, 180};
  art->position = {0, -30};
  AddText(*panel, font, "A stand-in for a real advert.", {0, 110}, {440, 36}, 24, {0.3f, 0.3f, 0.38f, 1});
  AddText(*panel, font, "Nothing is fetched or tracked.", {0, 148}, {440, 36}, 24, {0.3f, 0.3f, 0.38f, 1});
  countdown_ = AddText(*panel, font, "", {0, 240}, {440, 50}, 32, {0.55f, 0.2f, 0.5f, 1});
  close_ = panel->AddChild<fw::ui::Button>("Close ad");
  close_->SetSprite(r, "close");
  close_->size = {72, 72};
  close_->SetAnchor({1, 0});
  close_->position = {-24, 24};
  // Does not hide the card itself: that happens in the next Sync that finds nothing showing.
  close_->onClick = [this] { ads_.Close(); };
  card_->active = false;
}

void SampleAdLayer::Sync() {
  banner_->active = ads_.BannerShown();
  const auto showing = ads_.Current();
  card_->active = showing != SampleAdService::Showing::None;
  // The texts keep their last words while the card is hidden, which is why StatusText checks
  // active first.
  if (!card_->active) return;
  // Rounds up, so 4.2 seconds left reads as 5, and "Reward earned" appears only once no time
  // remains.
  const int left = static_cast<int>(std::ceil(ads_.SecondsLeft()));
  if (showing == SampleAdService::Showing::Video) {
    kind_->text = "Rewarded video";
    countdown_->text = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned: close to collect";
  } else {
    kind_->text = "Interstitial";
    countdown_->text = "Closes in " + std::to_string(left) + " s";
  }
}

// Returns true only for the card. With the banner alone the canvas still gets the events, but the
// caller is told the frame was not taken.
bool SampleAdLayer::HandlePointer(fw::input::PointerInput& input) {
  Sync();
  if (!card_->active && !banner_->active) return false;
  // The canvas goes first, so the close button sees its press before the loop below marks every
  // event consumed.
  canvas_.HandlePointer(input);
  // Still the value from the Sync above, since closing the advert does not touch it. The press
  // that closes the card is therefore swallowed too.
  if (!card_->active) return false;
  for (auto& e : input.Events()) e.consumed = true;  // nothing reaches the game behind it
  // Takes the card down in the same call if that press closed the advert.
  Sync();
  return true;
}

void SampleAdLayer::Update(float dt) {
  Sync();
  canvas_.Update(dt);
}

void SampleAdLayer::Draw(fw::render::Renderer& r) {
  Sync();
  if (card_->active || banner_->active) canvas_.Draw(r, 1000);
}

std::string SampleAdLayer::StatusText() const {
  if (!card_->active) return "";
  return "sample advert: " + kind_->text + ", " + countdown_->text;
}

}  // namespace game
