/*
 * Switches between a due badge and a claimed marker according to the economy's daily reward state.
 * The state is read when the button is built and whenever LoadCanReward is called; nothing here
 * polls it, so a caller must ask again after it changes.
 */
#include "game/screens/DailyRewardButton.h"

#include "engine/ui/text.h"
#include "game/screens/DailyRewardPopup.h"
#include "game/screens/GameApp.h"
#include "game/services/SoundManager.h"

namespace game {

DailyRewardButton::DailyRewardButton(GameApp& app) : Button("Daily reward"), app_(app) {
  size = {84, 84};
  SetSprite(app.Renderer(), "gift");
  auto* badge = AddChild<fw::ui::Image>("Due");
  badge->SetSprite(app.Renderer(), "bubble");
  badge->size = {36, 30};
  badge->SetAnchor({1, 0});
  badge->position = {-8, 8};
  auto* mark = badge->AddChild<fw::ui::Text>("Mark");
  mark->text = "!";
  mark->font = app.Font();
  mark->fontSize = 22;
  mark->color = {1, 1, 1, 1};
  mark->size = {30, 30};
  tranDaily = badge;
  tranRewared = AddChild<fw::ui::Widget>("Claimed");
  onClick = [this] { OnDailyButton(); };
  // Must follow the creation of both markers, since it writes to them.
  LoadCanReward();
}

void DailyRewardButton::LoadCanReward() {
  const bool due = app_.Econ().Daily().IsDailyReward(index);
  tranDaily->active = due;
  tranRewared->active = !due;
}

void DailyRewardButton::OnDailyButton() {
  app_.Manager().ShowDialog(DailyRewardPopup::Path);
  app_.Sound().Play("Button");
}

DailyRewardButton* DailyRewardButton::In(fw::ui::Widget& root) {
  // Tests the widget itself before its children and goes depth first, so a match deep in an early
  // branch wins over one in a later branch.
  if (auto* b = dynamic_cast<DailyRewardButton*>(&root)) return b;
  for (auto& c : root.Children())
    if (auto* b = In(*c)) return b;
  return nullptr;
}

}  // namespace game
