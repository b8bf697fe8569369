/*
 * Builds the popup for a lost level and offers two ways back in: a plain replay, or a replay with
 * extra moves for a rewarded video. Build adds its widgets to the panel shared with EndGamePopup,
 * and OnShow sets what can differ from one showing to the next. The rain loop starts when the show
 * completes and stops when the hide completes, so it also covers the hiding itself.
 */
#include "game/level/LosePopup.h"

#include "game/level/GameScreen.h"
#include "game/meta/JoinGameHelper.h"
#include "game/screens/BuyLivesWidget.h"
#include "game/screens/GameApp.h"
#include "game/services/SoundManager.h"

namespace game {

void LosePopup::Build() {
  BuildEndGame({480, 580}, "Level failed", -40, -150);
  AddSprite(*panel, "heart_broken", {-40, 80}, {56, 56});
  livesText = AddText(*panel, "", {30, 80}, {140, 48}, 32, {0.85f, 0.2f, 0.3f, 1});
  livesText->name = "Lives";
  // The lives left and the time to the next one, with the way to buy more,
  // above the title ribbon.
  auto* lives = panel->AddChild<BuyLivesWidget>(App());
  lives->SetAnchor({0.5f, 0});
  lives->position = {0, CounterAboveRibbonY};
  btReplay = AddButton(
      *panel, "Replay", {0, 160}, {240, 88}, "button_green", [this] { OnReplayButtonPressed(); }, 38);
  btWatch = AddButton(
      *panel, "Replay +5 moves", {0, 240}, {300, 70}, "button_blue", [this] { OnClickReplayAddMoves(); }, 28);
}

void LosePopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  // Readiness is read once per showing: a video that becomes ready later does not bring the button
  // up.
  btWatch->active = App().Ads().IsRewardedVideoReady();
  livesText->text = "- 1";
  panel->Find("heart_broken")->active = true;
}

void LosePopup::OnCompleteShow() {
  Popup::OnCompleteShow();
  App().Sound().PlayLoop("Rain", 0);
}

void LosePopup::OnCompleteHide() {
  App().Sound().StopSound("Rain");
  Popup::OnCompleteHide();
}

void LosePopup::OnClickReplayAddMoves() {
  if (!IsOpen()) return;
  // The restart follows whatever the result; only an earned reward adds the moves, and it does so
  // before the restart.
  App().Ads().ShowRewardedVideo([this](AdResult r) {
    if (r == AdResult::Earned) App().JoinGame().Add5Moves();
    if (GameScreen* s = Screen()) s->RestartGame();
  });
  Click();
}

}  // namespace game
