/*
 * Restarts the game scene on a neighbouring level. Each handler first tells the join helper which
 * level to start, counted from its current one, and then loads the "Game" scene, so the level is
 * already chosen when loading begins.
 */
#include "game/screens/CheatPanel.h"

#include "engine/ui/text.h"
#include "game/meta/JoinGameHelper.h"
#include "game/screens/GameApp.h"
#include "game/screens/ScreenWidgets.h"

namespace game {

CheatPanel::CheatPanel(GameApp& app) : Widget("CheatPanel"), app_(app) {
  // Bottom left, clear of the powerup bar's middle.
  anchorMin = anchorMax = {0, 1};
  pivot = {0, 1};
  size = {150, 60};
  position = {8, -118};
  screenui::AddBigButton(*this, app, "Prev level", {-38, 0}, {70, 56}, "button_blue", [this] { _OnClickPrev(); });
  screenui::AddBigButton(*this, app, "Next level", {38, 0}, {70, 56}, "button_blue", [this] { _OnClickNext(); });
  // Only the captions change; the widgets keep their full names, which this loop uses to tell them
  // apart. The cast relies on a child named "Label" being a Text.
  for (const auto& c : Children())
    if (auto* label = c->Find("Label")) static_cast<fw::ui::Text*>(label)->text = c->name == "Prev level" ? "<" : ">";
}

void CheatPanel::_OnClickPrev() {
  app_.JoinGame().StartLevel(app_.JoinGame().GetLevel() - 1);
  app_.Manager().OnLoadScene("Game");
}

void CheatPanel::_OnClickNext() {
  app_.JoinGame().StartLevel(app_.JoinGame().GetLevel() + 1);
  app_.Manager().OnLoadScene("Game");
}

}  // namespace game
