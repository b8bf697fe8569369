// The level test screen of development builds: type or step a level
// number, open its start popup (with 999 of every powerup and no lives
// asked), or check every level file as `--check-levels` does and read the
// results on screen. The shipped game never registers it.
#pragma once
#include <string>

#include "engine/ui/text.h"
#include "game/screens/BaseScreen.h"

namespace game {

class EditorScreen : public BaseScreen {
 public:
  static constexpr const char* Scene = "Editor";
  static constexpr int PowerupStock = 999;

  explicit EditorScreen(GameApp& app);
  void Start() override;
  void OnKey(fw::input::Key key) override;
  std::string StatusLine() override { return "editor: level " + input + (txtDebug.empty() ? "" : ", " + txtDebug); }

  // The decimal number in `sLevel`, or 0 (logged) when it is not one.
  static int ParseLevel(const std::string& sLevel);
  void OnClickSubLevel();
  void OnClickAddLevel();
  void OnClickPlay();
  void SelectLevel(int level);
  void OnClickCheckAllLevel();
  // Where the check looks; the shipped levels unless a test says otherwise.
  std::string levelDir;

  std::string input = "1";  // the level field
  std::string txtDebug;     // results
  int level = 1;

 private:
  void Show();
  fw::ui::Text* inputText_ = nullptr;
  fw::ui::Text* debugText_ = nullptr;
};

}  // namespace game
