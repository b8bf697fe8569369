/*
 * Builds a ribbon with one line of text, and on showing picks the words by the path the popup was
 * opened under, then starts the timer that closes it.
 */
#include "game/level/EndGameAwardPopup.h"

namespace game {

void EndGameAwardPopup::Build() {
  dim->color = {0.08f, 0.03f, 0.16f, 0.3f};
  auto* ribbon = AddChild<fw::ui::Image>("Banner");
  ribbon->SetSprite(R(), "popup_ribbon");
  // Without the ribbon picture, a plain rounded pink box takes its place.
  if (!ribbon->sprite.Valid()) ribbon->color = {0.85f, 0.25f, 0.45f, 1}, ribbon->cornerRadius = 24;
  ribbon->slice = {60, 0, 60, 0};
  ribbon->size = {500, 120};
  panel = ribbon;
  message_ = AddText(*ribbon, "", {0, -8}, {440, 80}, 40, {1, 1, 1, 1});
  message_->name = "Message";
}

void EndGameAwardPopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  message_->text = Path() == NoMoreMovesPath ? "No more moves - shuffling!" : "Bonus moves!";
  message_->fontSize = Path() == NoMoreMovesPath ? 32 : 44;
  After(ShowTime, [this] { OnCloseDialog(); });
}

}  // namespace game
