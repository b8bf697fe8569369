// The "Level" scene: levels 1..600 as buttons on pages of forty that the
// finger scrolls (a page view with snapping and flicks, the arrow buttons
// and the arrow keys), with the coins and lives on top, page dots below and
// the coin video button when a video is ready. It opens on the page of the
// level to play; on the way back from a win the next level's start popup
// opens by itself a second later (after the daily reward, when one is due).
#pragma once
#include <memory>
#include <vector>

#include "engine/ui/page_view.h"
#include "game/screens/BaseScreen.h"
#include "game/screens/LevelMapModel.h"
#include "game/screens/LevelNoMapButton.h"

namespace game {

class LevelNoMapScreen : public BaseScreen {
 public:
  static constexpr float DailyRewardDelay = 0.7f;  // after the map appears
  static constexpr float NextLevelDelay = 1.0f;    // after the daily reward

  // `levelExists` null: the shipped level files.
  explicit LevelNoMapScreen(GameApp& app, std::function<bool(int)> levelExists = {});
  ~LevelNoMapScreen() override;

  void Start() override;
  void Simulate(float dt) override;
  bool AtRest() override;
  double NextChangeIn() override;
  void OnKey(fw::input::Key key) override;
  std::string StatusLine() override;

  void OnPageView(int idPage);
  void SelectLevel(int level);
  void OnClickBack();
  void LerpToPage(int page) { pageView->LerpToPage(page); }

  fw::ui::PageView* pageView = nullptr;
  fw::ui::Button* btWatchAd = nullptr;
  std::vector<LevelNoMapButton*> levelBtns;  // button i shows level i + 1
  LevelMapModel& Model() { return *model_; }
  int ShownPage() const { return shownPage_; }

 private:
  void BuildPage(int page);
  void DailyReward();
  void AutoNextLevel();

  std::unique_ptr<LevelMapModel> model_;
  fw::ui::Text* pageTitle_ = nullptr;
  std::vector<fw::ui::Image*> dots_;
  fw::ui::Button* prev_ = nullptr;
  fw::ui::Button* next_ = nullptr;
  int shownPage_ = -1;
  bool fromWin_ = false;
  float dailyIn_ = -1;  // > 0: waiting for the daily reward step
  float nextIn_ = -1;   // > 0: waiting to open the next level
  bool dailyOpen_ = false;
};

}  // namespace game
