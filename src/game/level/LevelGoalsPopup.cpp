/*
 * Fills a row with one GoalItem per goal each time the popup is shown and empties it again once
 * hidden. The row is built once and reused, so old items have to go before new ones are added.
 */
#include "game/level/LevelGoalsPopup.h"

#include "game/level/GoalItem.h"
#include "game/level/GoalSprites.h"
#include "game/model/PrefKeys.h"
#include "game/screens/GameApp.h"

namespace game {

void LevelGoalsPopup::Build() {
  fw::ui::Widget* p = MakePanel({460, 300}, "Goals");
  goalRow = p->AddChild<fw::ui::Widget>("GoalRow");
  goalRow->size = {420, 130};
  goalRow->position = {0, 20};
}

void LevelGoalsPopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  while (!goalRow->Children().empty()) goalRow->RemoveChild(goalRow->Children().back().get());
  const LevelData* level = nullptr;
  if (auto* l = std::any_cast<LevelData*>(&data)) level = *l;
  // The level may come as a raw or a shared pointer. any_cast on a pointer gives null for another
  // type, so other data leaves the row empty.
  if (auto* l = std::any_cast<std::shared_ptr<LevelData>>(&data)) level = l->get();
  if (level) SetGoals(*level);
  jingle.Start();
  After(ShowTime, [this] { OnCloseDialog(); });
}

void LevelGoalsPopup::SetGoals(const LevelData& level) {
  fw::KvStore& store = App().Store();
  std::vector<ColorTileType> colors;
  const int count = store.GetInt(NumAvailableColorsKey);
  for (int i = 0; i < count && i < 64; ++i)
    colors.push_back(static_cast<ColorTileType>(store.GetInt(AvailableColorKey(i))));
  store.Batch([&] {
    store.DeleteKey(NumAvailableColorsKey);
    for (int i = 0; i < count && i < 64; ++i) store.DeleteKey(AvailableColorKey(i));
  });
  // With no stored order, the colours listed in the level itself are used.
  if (colors.empty()) colors = level.AvailableColors;
  const int n = static_cast<int>(level.Goals.size());
  for (int i = 0; i < n; ++i) {
    auto* item = goalRow->AddChild<GoalItem>();
    // Centres the row at 104 units per item: three goals sit at -104, 0 and 104, two at -52 and
    // 52.
    item->position = {(static_cast<float>(i) - (n - 1) / 2.f) * 104.f, 0};
    item->Initialize(R(), Font(), GoalSpriteName(level.Goals[i], colors), level.Goals[i].Amount);
  }
}

void LevelGoalsPopup::OnCompleteHide() {
  while (!goalRow->Children().empty()) goalRow->RemoveChild(goalRow->Children().back().get());
  Popup::OnCompleteHide();
}

}  // namespace game
