/*
 * Asks for a star rating and remembers that it was given. A tap lights the stars up to the one
 * pressed and goes to one of two handlers, which both store the answer and close the popup.
 * "Later" and the close button only close it, so IsShowRate goes on returning true.
 */
#include "game/screens/RatePopup.h"

#include "engine/base/log.h"
#include "game/model/PrefKeys.h"
#include "game/screens/GameApp.h"
#include "game/screens/HomeScreen.h"

namespace game {

bool RatePopup::IsShowRate(fw::KvStore& store) { return store.GetInt(ShowRateKey) != 1; }
void RatePopup::OnShowRate(fw::KvStore& store) { store.SetInt(ShowRateKey, 1); }

void RatePopup::Build() {
  fw::ui::Widget* p = MakePanel({480, 440}, "Rate us");
  AddText(*p, "Enjoying Fruit Weave?", {0, -90}, {420, 50}, 34);
  AddText(*p, "Tap a star to tell us.", {0, -45}, {420, 44}, 26);
  for (int i = 1; i <= 5; ++i) {
    auto* b = p->AddChild<fw::ui::Button>(i == 1 ? "1 star" : std::to_string(i) + " stars");
    b->SetSprite(R(), "star_off");
    b->size = {72, 72};
    // Star 3 sits in the middle: the centres run from (1 - 3) * 80 = -160 to 160.
    b->position = {(i - 3) * 80.f, 40};
    b->onClick = [this, i] {
      Light(i);
      if (i == 5)
        OnClick5Stars();
      else
        OnClick4Stars();
    };
    stars_.push_back(b);
  }
  AddButton(
      *p, "Later", {0, 140}, {220, 80}, "button_blue", [this] { ClickCloseDialog(); }, 30);
  AddCloseButton([this] { ClickCloseDialog(); });
}

void RatePopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(std::move(showData), std::move(callback));
  // The popup is reused, so stars lit in an earlier show must be put out.
  Light(0);
}

void RatePopup::Light(int stars) {
  for (size_t i = 0; i < stars_.size(); ++i)
    stars_[i]->SetSprite(R(), static_cast<int>(i) < stars ? "star_on" : "star_off");
}

void RatePopup::OnClick5Stars() {
  fw::log::Info("click 5 stars");
  App().Links().Open(HomeScreen::StoreUrl());
  // Paid only for the first answer: a reopened prompt pays nothing.
  if (IsShowRate(App().Store())) App().Coins().BuyCoins(RewardCoins);
  // Must follow the payment: once the flag is stored, IsShowRate returns false and the coins would
  // not be paid.
  OnShowRate(App().Store());
  OnCloseDialog();
  Click();
}

void RatePopup::OnClick4Stars() {
  fw::log::Info("click 4 stars");
  OnShowRate(App().Store());
  OnCloseDialog();
  Click();
}

}  // namespace game
