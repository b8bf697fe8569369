/*
 * Lets a developer step to a level, open its start popup or check the level files. The screen's
 * state is the text in input and the results in txtDebug; the widgets only mirror them, so a
 * handler that changes either must call Show afterwards. Buttons and keys share the same step
 * handlers. Play passes the parsed number to SelectLevel, which falls back to an alert when no
 * start popup opens.
 */
#include "game/screens/EditorScreen.h"

#include <algorithm>
#include <charconv>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/StartGamePopup.h"
#include "game/model/Enums.h"
#include "game/model/LevelChecker.h"
#include "game/model/LoaderUtility.h"
#include "game/model/PrefKeys.h"
#include "game/screens/AlertPopup.h"
#include "game/screens/GameApp.h"
#include "game/screens/ScreenWidgets.h"
#include "game/services/SoundManager.h"

namespace game {
namespace {
// Limits the lines on the results panel only; the log receives every problem.
constexpr size_t kProblemsShown = 8;
}

EditorScreen::EditorScreen(GameApp& app) : BaseScreen(app, Scene) {
  levelDir = fw::AssetRoot() + "/levels";
  screenui::AddBackdrop(Content(), app.Renderer());
  screenui::AddTitle(Content(), app, "Level test", {0, -380});
  auto* field = Content().AddChild<fw::ui::Image>("Field");
  field->color = {1, 1, 1, 0.92f};
  field->cornerRadius = 18;
  field->size = {200, 90};
  field->position = {0, -250};
  inputText_ = field->AddChild<fw::ui::Text>("Input");
  inputText_->font = app.Font();
  inputText_->fontSize = 52;
  inputText_->color = {0.35f, 0.18f, 0.45f, 1};
  inputText_->size = {200, 90};
  screenui::AddBigButton(Content(), app, "-", {-170, -250}, {100, 90}, "button_orange", [this] { OnClickSubLevel(); });
  screenui::AddBigButton(Content(), app, "+", {170, -250}, {100, 90}, "button_orange", [this] { OnClickAddLevel(); });
  screenui::AddBigButton(Content(), app, "Play", {0, -130}, {300, 100}, "button_green", [this] { OnClickPlay(); });
  screenui::AddBigButton(Content(), app, "Check all", {0, -10}, {300, 90}, "button_blue",
                         [this] { OnClickCheckAllLevel(); });
  auto* board = Content().AddChild<fw::ui::Image>("Results");
  board->color = {0.12f, 0.06f, 0.2f, 0.7f};
  board->cornerRadius = 16;
  board->size = {500, 330};
  board->position = {0, 230};
  debugText_ = board->AddChild<fw::ui::Text>("Debug");
  debugText_->font = app.Font();
  debugText_->fontSize = 20;
  debugText_->color = {1, 1, 1, 1};
  debugText_->align = fw::render::Align::Left;
  debugText_->size = {470, 310};
  // Show writes to both text widgets, so it has to come after they are created.
  Show();
}

void EditorScreen::Start() {
  BaseScreen::Start();
  // This replaces whatever counts the app's store held for these four powerups.
  for (PowerupType t : {PowerupType::Crusher, PowerupType::Bomb, PowerupType::Swap, PowerupType::ColorBomb})
    App().Store().SetInt(NumBoostersKey(t), PowerupStock);
}

int EditorScreen::ParseLevel(const std::string& sLevel) {
  int n = 0;
  const char* end = sLevel.data() + sLevel.size();
  auto [ptr, ec] = std::from_chars(sLevel.data(), end, n);
  // from_chars does not throw and stops at the first character it cannot use, so "12a" fails the
  // ptr test. A leading plus or space and a number too large for int fail as well. "-3" is a valid
  // number here, so callers must handle values below 1.
  if (ec != std::errc() || ptr != end || sLevel.empty()) {
    fw::log::Error("Level test: not a level number: \"" + sLevel + "\"");
    return 0;
  }
  return n;
}

void EditorScreen::OnClickSubLevel() {
  // Unreadable text parses as 0, and 0 - 1 is raised to 1, so stepping down ends at level 1 at the
  // lowest.
  level = std::max(ParseLevel(input) - 1, 1);
  input = std::to_string(level);
  Show();
}

void EditorScreen::OnClickAddLevel() {
  // Unreadable text steps to 1. The number of existing levels is not checked here, so stepping can
  // go past the last one.
  level = ParseLevel(input) + 1;
  input = std::to_string(level);
  Show();
}

void EditorScreen::OnClickPlay() { SelectLevel(ParseLevel(input)); }

void EditorScreen::SelectLevel(int n) {
  App().Sound().PlayButtonClick();
  // Testing n first keeps the 0 from unreadable text, and negative numbers, away from the popup;
  // they go straight to the alert.
  if (n >= 1 && StartGamePopup::Open(App(), n)) return;
  if (auto* alert = App().Manager().OnShowDialog<AlertPopup>(AlertPopup::Path))
    alert->SetText("This level does not exist.");
}

void EditorScreen::OnClickCheckAllLevel() {
  App().Sound().PlayButtonClick();
  // The count comes from the resources under "Levels", while the problems come from the files in
  // levelDir. Pointing levelDir elsewhere therefore changes the problems but not the count.
  const size_t count = LoaderUtility::ResourcesUnder("Levels").size();
  if (count == 0) {
    txtDebug = "Debug: Null all levels";
  } else {
    // The same checks as `fruitweave --check-levels`.
    const std::vector<std::string> problems = CheckAllLevels(levelDir);
    if (problems.empty()) {
      txtDebug = "Debug: Done load: " + std::to_string(count) + " levels";
    } else {
      txtDebug = "Debug: " + std::to_string(problems.size()) + " problem(s)";
      // With 11 problems the panel shows the total, the first 8 and "... and 3 more". The
      // subtraction is done only when there are more than 8, since an unsigned size would wrap
      // below zero.
      for (size_t i = 0; i < std::min(problems.size(), kProblemsShown); ++i) txtDebug += "\n" + problems[i];
      if (problems.size() > kProblemsShown)
        txtDebug += "\n... and " + std::to_string(problems.size() - kProblemsShown) + " more";
      for (const auto& p : problems) fw::log::Error("Level test: " + p);
    }
  }
  Show();
}

void EditorScreen::OnKey(fw::input::Key key) {
  using fw::input::Key;
  // While a popup is open, the keys must not change the level number behind it.
  if (!App().Manager().Popups().empty()) return;
  if (key == Key::Left || key == Key::Down) OnClickSubLevel();
  if (key == Key::Right || key == Key::Up) OnClickAddLevel();
}

void EditorScreen::Show() {
  inputText_->text = input;
  debugText_->text = txtDebug;
}

}  // namespace game
