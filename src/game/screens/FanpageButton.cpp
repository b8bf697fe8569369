/*
 * Shows a button while the link object says it has something to open. The state is polled on each
 * Update, because the link may arrive from the network long after the button is built.
 */
#include "game/screens/FanpageButton.h"

#include "engine/ui/text.h"
#include "game/screens/GameApp.h"

namespace game {

FanpageButton::FanpageButton(GameApp& app, const FanpageLink& link) : Widget("FanPage"), app_(app), link_(link) {
  size = {150, 56};
  button = AddChild<fw::ui::Button>("Fan page");
  button->Stretch();
  button->SetSprite(app.Renderer(), "button_blue");
  button->slice = {40, 40, 40, 40};
  auto* t = button->AddChild<fw::ui::Text>("Label");
  t->text = "Fan page";
  t->font = app.Font();
  t->fontSize = 22;
  t->color = {1, 1, 1, 1};
  t->Stretch();
  button->onClick = [this] { OnClickFanpage(); };
  button->active = false;
}

void FanpageButton::Update(float dt) {
  button->active = link_.ButtonShown();
  Widget::Update(dt);
}

void FanpageButton::OnClickFanpage() {
  // The link is asked again at the press, since the visible state dates from the last Update.
  if (link_.ButtonShown()) app_.Links().Open(link_.Link());
}

}  // namespace game
