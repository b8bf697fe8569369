/*
 * Takes a popup from building to closing. Bind stores the app and lets Build make the widgets,
 * OnShow tweens the popup in, OnCloseDialog passes a close to the manager, and OnHide tweens it
 * out until OnCompleteHide switches it off and reports back. The flags active and hiding_ together
 * tell whether it is open, closing or shut. The tweens and timers started here carry the popup as
 * their target, so one KillTarget call reaches them all.
 */
#include "game/screens/Popup.h"

#include "engine/base/log.h"
#include "game/screens/BaseScreen.h"
#include "game/screens/GameApp.h"
#include "game/services/PlaySound.h"
#include "game/services/SoundManager.h"

namespace game {

namespace {
const fw::Color kDim{0.08f, 0.03f, 0.16f, 0.62f};
}

Popup::Popup(std::string name) : fw::ui::CanvasGroup(std::move(name)) { active = false; }

// The tween callbacks hold this popup and its panel as raw pointers, so they must go before it
// does. app_ is still null if Bind was never called.
Popup::~Popup() {
  if (app_) app_->UiTweens().KillTarget(this);
}

void Popup::Bind(GameApp& app, std::string path) {
  app_ = &app;
  path_ = std::move(path);
  Stretch();
  dim = AddChild<fw::ui::Image>("Dim");
  dim->Stretch(-400);  // past the canvas edges on any screen shape
  dim->color = kDim;
  dim->raycastTarget = true;  // nothing under a popup takes a press
  Build();
  // Build normally makes its own panel. One that did not gets a plain panel here, because both
  // animations use the pointer unchecked.
  if (!panel) panel = MakePanel({440, 360});
}

std::string Popup::ShortName() const {
  const size_t slash = path_.rfind('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

BaseScreen* Popup::ParentScreen() const { return app_ ? app_->Manager().GetScene() : nullptr; }

const fw::render::Renderer& Popup::R() const { return app_->Renderer(); }
fw::render::FontId Popup::Font() const { return app_->Font(); }

void Popup::PlaySound(const std::string& name) const { game::PlaySound::Play(name); }

// The list is emptied before the first callback runs. A callback may therefore add to the same
// list without disturbing the loop, and what it adds waits for the next firing.
void Popup::FireOnce(std::vector<std::function<void()>>& list) {
  auto fire = std::move(list);
  list.clear();
  for (auto& f : fire)
    if (f) f();
}

void Popup::OnShow(std::any showData, std::function<void()> callback) {
  active = true;
  hiding_ = false;
  // Gives each show its own number, which After compares to drop a callback left over from an
  // earlier show.
  ++showSerial_;
  data = std::move(showData);
  callbackShow_ = std::move(callback);
  // One "PopupOpen" per show (the animation does not start it a second time).
  PlaySound("PopupOpen");
  AnimationShow();
}

void Popup::AnimationShow() {
  fw::tween::TweenManager& t = app_->UiTweens();
  // Stops a hide still under way, whose completion would otherwise switch the popup off while it
  // opens. Timers from After share this target, so an override of OnShow should start them after
  // calling the base.
  t.KillTarget(this);
  panel->scale = {0, 0};
  alpha = 0;
  fw::ui::Widget* p = panel;
  const float from = 0;
  t.To(
      this, [this](float v) { alpha = v; }, transitionTime, fw::tween::Ease::Linear);
  fw::tween::Handle h = t.To(
      this,
      [p, from](float v) {
        p->scale = {from + v, from + v};
      },
      transitionTime, fw::tween::Ease::OutBack);
  t.OnComplete(h, [this] { OnCompleteShow(); });
}

// The callback is moved out and the member cleared before the call, so a callback that shows the
// popup again can store a new one without losing it.
void Popup::OnCompleteShow() {
  auto cb = std::move(callbackShow_);
  callbackShow_ = nullptr;
  if (cb) cb();
}

void Popup::OnHide() {
  PlaySound("PopupClose");
  AnimationHide();
}

void Popup::AnimationHide() {
  hiding_ = true;
  fw::tween::TweenManager& t = app_->UiTweens();
  t.KillTarget(this);
  fw::ui::Widget* p = panel;
  // Starts from the present values, so a popup closed while still opening shrinks from where it
  // stands: from scale 0.6, halfway through gives 0.3.
  const float startScale = p->scale.x, startAlpha = alpha;
  t.To(
      this, [this, startAlpha](float v) { alpha = startAlpha * (1 - v); }, transitionTime, fw::tween::Ease::Linear);
  fw::tween::Handle h = t.To(
      this,
      [p, startScale](float v) {
        p->scale = {startScale * (1 - v), startScale * (1 - v)};
      },
      transitionTime, fw::tween::Ease::Linear);
  t.OnComplete(h, [this] { OnCompleteHide(); });
}

// Both flags are cleared first, so the closed callbacks already see the popup as shut. The manager
// hears of it only after they have run.
void Popup::OnCompleteHide() {
  hiding_ = false;
  active = false;
  FireOnce(onClosed_);
  if (app_) app_->Manager().NotifyClosed(this);
}

void Popup::OnCloseDialog() {
  if (!active || hiding_) return;  // a second close of the same show does nothing
  // Runs while IsOpen still returns true, before the manager is asked to hide the popup.
  FireOnce(onClosing_);
  app_->Manager().OnHideDialog(this);
}

void Popup::ClickCloseDialog() {
  PlaySound("PopupCloseButton");
  OnCloseDialog();
}

// Drops callbacks given through AddOnClosed as well, so order matters: an AddOnClosed before this
// call is lost, one after it is kept alongside.
void Popup::SetActionClose(std::function<void()> callback) {
  onClosed_.clear();
  onClosed_.push_back(std::move(callback));
}

// The delay is a sequence targeted at the popup, so hiding or showing it again kills the wait. The
// test on firing also demands that it is open and in the same show.
void Popup::After(float seconds, std::function<void()> f) {
  const int serial = showSerial_;
  app_->UiTweens().Sequence().SetTarget(this).AppendInterval(seconds).AppendCallback([this, serial, f] {
    if (active && !hiding_ && serial == showSerial_) f();
  });
}

// Sets panel, and ribbonText when a title is given, so call it before helpers such as
// AddCloseButton that rely on panel.
fw::ui::Widget* Popup::MakePanel(fw::Vec2 size, const std::string& ribbonTitle) {
  auto* img = AddChild<fw::ui::Image>("Panel");
  img->SetSprite(R(), "popup_panel");
  if (!img->sprite.Valid()) img->SetSprite(R(), "panel");
  img->slice = {44, 44, 44, 44};
  img->size = size;
  img->raycastTarget = true;
  panel = img;
  if (!ribbonTitle.empty()) {
    auto* ribbon = img->AddChild<fw::ui::Image>("Ribbon");
    ribbon->SetSprite(R(), "popup_ribbon");
    if (!ribbon->sprite.Valid()) ribbon->color = {0.85f, 0.25f, 0.45f, 1}, ribbon->cornerRadius = 20;
    ribbon->slice = {60, 0, 60, 0};
    ribbon->SetAnchor({0.5f, 0});
    // The ribbon is 40 units wider than the panel but at most 480: a 420 panel gets 460, a 460
    // panel gets 480.
    ribbon->size = {std::min(size.x + 40, 480.f), 86};
    // The position is the ribbon's centre, so half its height is added: -39 + 43 = 4, and 86 units
    // around that run from -39 to 47.
    ribbon->position = {0, RibbonTop + 43};
    ribbonText = AddText(*ribbon, ribbonTitle, {0, -6}, {ribbon->size.x - 80, 60}, 38, {1, 1, 1, 1});
    ribbonText->name = "Title";
  }
  return img;
}

fw::ui::Text* Popup::LabelOf(fw::ui::Widget* b) {
  if (!b) return nullptr;
  for (auto& c : b->Children())
    if (auto* t = dynamic_cast<fw::ui::Text*>(c.get()); t && t->name == "Label") return t;
  return nullptr;
}

// Writes the label twice, the dark copy 4 units lower (1 against -3) as a shadow. The names
// "Label" and "Shadow" matter, since LabelOf and SetLabel find the texts by them.
fw::ui::Button* Popup::AddButton(fw::ui::Widget& parent, const std::string& label, fw::Vec2 center, fw::Vec2 size,
                                 std::string_view sprite, std::function<void()> onClick, float fontSize) {
  auto* b = parent.AddChild<fw::ui::Button>(label);
  b->SetSprite(R(), sprite);
  b->slice = {40, 40, 40, 40};
  b->size = size;
  b->position = center;
  b->onClick = std::move(onClick);
  auto* shadow = AddText(*b, label, {0, -2 + 3}, {size.x - 20, size.y}, fontSize, {0, 0, 0, 0.28f});
  shadow->name = "Shadow";
  auto* t = AddText(*b, label, {0, -3}, {size.x - 20, size.y}, fontSize, {1, 1, 1, 1});
  t->name = "Label";
  return b;
}

// Changes both text copies, or the shadow would keep the old words, and renames the button to
// match its label as AddButton did.
void Popup::SetLabel(fw::ui::Button* b, const std::string& label) {
  if (!b) return;
  b->name = label;
  for (auto& c : b->Children())
    if (auto* t = dynamic_cast<fw::ui::Text*>(c.get()); t && (t->name == "Label" || t->name == "Shadow"))
      t->text = label;
}

fw::ui::Button* Popup::AddCloseButton(std::function<void()> onClick) {
  auto* b = panel->AddChild<fw::ui::Button>("Close");
  b->SetSprite(R(), "close");
  b->size = {64, 64};
  b->SetAnchor({1, 0});
  b->position = {-18, 18};
  b->onClick = std::move(onClick);
  return b;
}

fw::ui::Text* Popup::AddText(fw::ui::Widget& parent, const std::string& text, fw::Vec2 center, fw::Vec2 size,
                             float fontSize, fw::Color color) {
  auto* t = parent.AddChild<fw::ui::Text>("Text");
  t->text = text;
  t->font = Font();
  t->fontSize = fontSize;
  t->color = color;
  t->size = size;
  t->position = center;
  t->shrinkToFit = true;
  return t;
}

fw::ui::Image* Popup::AddSprite(fw::ui::Widget& parent, std::string_view sprite, fw::Vec2 center, fw::Vec2 size) {
  auto* img = parent.AddChild<fw::ui::Image>(std::string(sprite));
  img->SetSprite(R(), sprite);
  img->preserveAspect = true;
  img->size = size;
  img->position = center;
  return img;
}

}  // namespace game
