/*
 * Keeps a heart counter in step with the free-lives service by subscription instead of asking it
 * each frame. The constructor builds the children and subscribes last, because both callbacks end
 * in Show, which writes through the child pointers. The destructor ends the subscription.
 */
#include "game/screens/BuyLivesWidget.h"

#include "game/meta/CheckForFreeLives.h"
#include "game/screens/BuyLivesPopup.h"
#include "game/screens/GameApp.h"
#include "game/services/SoundManager.h"

namespace game {

BuyLivesWidget::BuyLivesWidget(GameApp& app) : Widget("Lives"), app_(app) {
  size = {190, 60};
  auto* plate = AddChild<fw::ui::Image>("Plate");
  plate->Stretch();
  plate->color = {0.2f, 0.08f, 0.3f, 0.55f};
  plate->cornerRadius = 30;
  auto* heart = AddChild<fw::ui::Image>("Heart");
  heart->SetSprite(app.Renderer(), "heart");
  heart->size = {62, 62};
  heart->SetAnchor({0, 0.5f});
  heart->position = {20, 0};
  numLivesText = heart->AddChild<fw::ui::Text>("heartCount");
  numLivesText->font = app.Font();
  numLivesText->fontSize = 28;
  numLivesText->color = {1, 1, 1, 1};
  numLivesText->size = {60, 40};
  timeToNextLifeText = AddChild<fw::ui::Text>("Time");
  timeToNextLifeText->font = app.Font();
  timeToNextLifeText->fontSize = 26;
  timeToNextLifeText->color = {1, 1, 1, 1};
  timeToNextLifeText->size = {100, 40};
  timeToNextLifeText->position = {10, 0};
  buttonImage = AddChild<fw::ui::Button>("Buy lives");
  buttonImage->SetSprite(app.Renderer(), "plus");
  buttonImage->size = {46, 46};
  buttonImage->SetAnchor({1, 0.5f});
  buttonImage->position = {-16, 0};
  buttonImage->onClick = [this] { OnBuyButtonPressed(); };
  // Both callbacks capture this, so the subscription must not outlive the widget. The first turns
  // its time value into text, the second has no time to show and passes "Full".
  subscription_ = app_.FreeLives().Subscribe([this](int s, int l) { Show(l, CheckForFreeLives::FormatTimeLeft(s)); },
                                             [this](int l) { Show(l, "Full"); });
}

BuyLivesWidget::~BuyLivesWidget() {
  // Zero means no subscription is held.
  if (subscription_) app_.FreeLives().Unsubscribe(subscription_);
}

void BuyLivesWidget::Show(int lives, const std::string& time) {
  numLivesText->text = std::to_string(lives);
  timeToNextLifeText->text = time;
  // If MaxLives were 5, the button would show at 4 lives and hide at 5.
  buttonImage->active = lives < app_.Config().MaxLives;
}

void BuyLivesWidget::OnBuyButtonPressed() {
  // The count is read again here instead of relying on the button being hidden. The sound plays
  // either way.
  if (app_.FreeLives().Lives() < app_.Config().MaxLives) app_.Manager().ShowDialog(BuyLivesPopup::Path);
  app_.Sound().Play("Button");
}

}  // namespace game
