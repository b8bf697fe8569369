/*
 * Shows a level's goals and earned stars and starts it, with or without extra moves. Open loads
 * the level file and hands the data to the dialog manager; OnShow unpacks it and LoadLevelData
 * fills the widgets and stores the attempt's shuffled colours. Both play buttons end in
 * StartLevel, which selects the level in the join-game helper and loads the "Game" scene.
 */
#include "game/level/StartGamePopup.h"

#include "engine/base/log.h"
#include "game/level/GoalItem.h"
#include "game/level/GoalSprites.h"
#include "game/meta/JoinGameHelper.h"
#include "game/model/FileUtils.h"
#include "game/model/PrefKeys.h"
#include "game/screens/GameApp.h"
#include "game/services/RandomUtils.h"

namespace game {

bool StartGamePopup::Open(GameApp& app, int level) {
  std::shared_ptr<LevelData> data = FileUtils::LoadLevel(level);
  if (!data) {
    fw::log::Error("StartGamePopup: no level " + std::to_string(level));
    return false;
  }
  return app.Manager().OnShowDialog<StartGamePopup>(Path, data) != nullptr;
}

void StartGamePopup::Build() {
  fw::ui::Widget* p = MakePanel({480, 560}, "Level");
  for (int i = 0; i < 3; ++i) {
    stars[i] = AddSprite(*p, "star_off", {-110.f + 110.f * i, i == 1 ? -170.f : -150.f}, {92, 92});
    stars[i]->name = "Star" + std::to_string(i + 1);
  }
  AddText(*p, "Goals", {0, -82}, {300, 40}, 30);
  goalRow = p->AddChild<fw::ui::Widget>("GoalRow");
  goalRow->size = {420, 120};
  goalRow->position = {0, 10};
  playButton = AddButton(
      *p, "Play", {0, 130}, {260, 96}, "button_green", [this] { OnPlayButtonPressed(); }, 40);
  playAdsButton = AddButton(
      *p, "Play +5 moves", {0, 226}, {300, 80}, "button_blue", [this] { OnAdd5MovesAndPlay(); }, 30);
  AddCloseButton([this] { ClickCloseDialog(); });
}

void StartGamePopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  // The pointer form of any_cast gives null instead of throwing, so a showing with other data, or
  // with a null level, skips the fill.
  if (auto* level = std::any_cast<std::shared_ptr<LevelData>>(&data); level && *level) LoadLevelData(**level);
}

void StartGamePopup::LoadLevelData(const LevelData& level) {
  while (!goalRow->Children().empty()) goalRow->RemoveChild(goalRow->Children().back().get());
  numLevel = level.Number();
  const bool ads = App().Ads().IsRewardedVideoReady() && numLevel > 3;
  playAdsButton->active = ads;
  // Without the ads button, Play moves down a little into the space it leaves.
  playButton->position = {0, ads ? 118.f : 150.f};
  if (ribbonText) ribbonText->text = "Level " + std::to_string(numLevel);
  // Only this level's stars: the popup is reused from level to level.
  const int earned = App().Store().GetInt(LevelStarsKey(numLevel));
  for (int i = 0; i < 3; ++i) stars[i]->SetSprite(R(), i < earned ? "star_on" : "star_off");

  // This attempt's colour order, read by the board's pools and the goals popup.
  std::vector<ColorTileType> colors = level.AvailableColors;
  // Only this copy is shuffled. The goal icons below are looked up with the same copy, so they
  // agree with the stored order.
  ListShuffle::Shuffle(colors);
  fw::KvStore& store = App().Store();
  store.Batch([&] {
    const int old = store.GetInt(NumAvailableColorsKey);
    // Removes what a longer earlier list left behind: after 6 colours, a level with 4 deletes keys
    // 4 and 5. The limit of 64 bounds the loop whatever count was stored.
    for (int i = static_cast<int>(colors.size()); i < old && i < 64; ++i) store.DeleteKey(AvailableColorKey(i));
    store.SetInt(NumAvailableColorsKey, static_cast<int>(colors.size()));
    for (size_t i = 0; i < colors.size(); ++i)
      store.SetInt(AvailableColorKey(static_cast<int>(i)), static_cast<int>(colors[i]));
  });
  const int n = static_cast<int>(level.Goals.size());
  for (int i = 0; i < n; ++i) {
    auto* item = goalRow->AddChild<GoalItem>();
    // Centres the row on 0: two goals sit at -52 and 52, three at -104, 0 and 104.
    item->position = {(static_cast<float>(i) - (n - 1) / 2.f) * 104.f, 0};
    item->Initialize(R(), Font(), GoalSpriteName(level.Goals[i], colors), level.Goals[i].Amount);
  }
}

void StartGamePopup::OnCompleteHide() {
  while (!goalRow->Children().empty()) goalRow->RemoveChild(goalRow->Children().back().get());
  Popup::OnCompleteHide();
}

void StartGamePopup::OnPlayButtonPressed() {
  if (!IsOpen()) return;
  App().Ads().ShowInterstitial();
  StartLevel();
  Click();
}

void StartGamePopup::OnAdd5MovesAndPlay() {
  if (!IsOpen()) return;
  App().Ads().ShowRewardedVideo([this](AdResult r) {
    if (r == AdResult::Earned) {
      // The level must be chosen before the moves are added, as the bonus belongs to the chosen
      // level.
      App().JoinGame().StartLevel(numLevel);
      App().JoinGame().Add5Moves();
    }
    // Runs for every ad result, so a video that earned nothing still starts the level, just
    // without the bonus.
    StartLevel();
  });
  Click();
}

void StartGamePopup::StartLevel() {
  // The bonus is armed for the level being started, so choose it first.
  // The attempt's markers start clear on the game screen the scene makes.
  if (App().JoinGame().level != numLevel) App().JoinGame().StartLevel(numLevel);
  App().Manager().OnLoadScene("Game");
}

}  // namespace game
