/*
 * Shows the level map as pages of buttons and decides what a press, a key or the way back from a
 * win leads to. The constructor builds the widgets from the model, one page at a time; Start then
 * selects the player's page and begins a countdown. OnPageView brings buttons, title, dots and
 * arrows in line with the page shown. Simulate runs two countdowns in turn, first to DailyReward
 * and then, after a win, to AutoNextLevel. A button press and the automatic step both end in
 * SelectLevel, which checks lives before it opens the start popup.
 */
#include "game/screens/LevelNoMapScreen.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/StartGamePopup.h"
#include "game/meta/JoinGameHelper.h"
#include "game/screens/AlertPopup.h"
#include "game/screens/GameApp.h"
#include "game/screens/MetaCounters.h"
#include "game/screens/ScreenWidgets.h"
#include "game/services/SoundManager.h"

namespace game {
namespace {
constexpr const char* kMapMusic = "MenuBGM";
// Five times eight gives the forty cells of a page. BuildPage loops over
// LevelMapModel::LevelsPerPage, so a change there needs a change here, or buttons would run past
// the grid.
constexpr int kColumns = 5, kRows = 8;
constexpr float kPitchX = 98, kPitchY = 86;
constexpr float kHeader = 150, kFooter = 110;  // canvas units above and below the pages
}  // namespace

LevelNoMapScreen::LevelNoMapScreen(GameApp& app, std::function<bool(int)> levelExists) : BaseScreen(app, "Level") {
  // The model comes first because the number of pages, their buttons and the dots are all taken
  // from it.
  model_ = std::make_unique<LevelMapModel>(app.Store(), JoinGameHelper::LEVEL_MAX,
                                           levelExists ? std::move(levelExists) : LevelMapModel::ShippedLevels());
  const fw::render::Renderer& r = app.Renderer();
  screenui::AddBackdrop(Content(), r);

  pageView = Content().AddChild<fw::ui::PageView>("Pages");
  pageView->Stretch();
  // The size is relative to the stretched area: 260 units shorter, with the centre moved down by
  // 20. On a content height of 960 the pages run from 150 to 850, clear of header and footer.
  pageView->size = {0, -(kHeader + kFooter)};
  pageView->position = {0, (kHeader - kFooter) / 2};
  for (int page = 0; page < model_->PageCount(); ++page) BuildPage(page);
  // OnPageView uses the title, arrows and dots made further down, so no page may be selected
  // before the constructor is done; Start makes the first selection.
  pageView->callbackSelect = [this](int page) { OnPageView(page); };

  auto* header = Content().AddChild<fw::ui::Widget>("Header");
  header->anchorMin = {0, 0};
  header->anchorMax = {1, 0};
  header->pivot = {0.5f, 0};
  header->size = {0, 96};
  screenui::AddIconButton(*header, app, "Back", "icon_back", {0, 0.5f}, {52, 4}, {76, 76}, [this] { OnClickBack(); });
  if (app.MapHooks().placeCounters) {
    app.MapHooks().placeCounters(*header);
  } else {
    auto* counters = header->AddChild<MetaCounters>(app);
    counters->position = {230, 4};
  }
  // Hidden until Start finds a video ready. The hook is looked up at the press, not captured here.
  btWatchAd = screenui::AddIconButton(*header, app, "Free coins", "coin", {1, 1}, {-50, 40}, {64, 64}, [this] {
    App().Sound().PlayButtonClick();
    if (App().MapHooks().watchAdForCoins) App().MapHooks().watchAdForCoins();
  });
  btWatchAd->active = false;

  auto* titleShadow = Content().AddChild<fw::ui::Text>("PageTitleShadow");
  pageTitle_ = Content().AddChild<fw::ui::Text>("PageTitle");
  for (fw::ui::Text* t : {titleShadow, pageTitle_}) {
    t->anchorMin = t->anchorMax = {0.5f, 0};
    t->size = {500, 56};
    t->font = app.Font();
    t->fontSize = 40;
  }
  pageTitle_->position = {0, 122};
  titleShadow->position = {2, 126};
  pageTitle_->color = {1, 1, 1, 1};
  titleShadow->color = {0.25f, 0.1f, 0.4f, 0.55f};
  titleShadow->text = pageTitle_->text = "";

  auto* footer = Content().AddChild<fw::ui::Widget>("Footer");
  footer->anchorMin = {0, 1};
  footer->anchorMax = {1, 1};
  footer->pivot = {0.5f, 1};
  footer->size = {0, kFooter};
  prev_ =
      screenui::AddIconButton(*footer, app, "Previous page", "arrow_page_left", {0, 0.5f}, {50, 0}, {72, 72}, [this] {
        App().Sound().PlayButtonClick();
        pageView->PreviousScreen();
      });
  next_ = screenui::AddIconButton(*footer, app, "Next page", "arrow_page_right", {1, 0.5f}, {-50, 0}, {72, 72}, [this] {
    App().Sound().PlayButtonClick();
    pageView->NextScreen();
  });
  const int pages = model_->PageCount();
  for (int i = 0; i < pages; ++i) {
    auto* dot = footer->AddChild<fw::ui::Image>("Dot" + std::to_string(i));
    dot->SetAnchor({0.5f, 0.5f});
    dot->size = {22, 22};
    // Centres the row whatever the page count: with 15 pages the first dot sits at -168, the
    // eighth at 0 and the last at 168.
    dot->position = {(i - (pages - 1) / 2.f) * 24.f, 0};
    dot->SetSprite(r, "page_dot_off");
    dots_.push_back(dot);
  }
}

LevelNoMapScreen::~LevelNoMapScreen() { App().Sound().StopMusic(kMapMusic); }

// Pages have to be built in rising order, because levelBtns is filled by push_back and OnPageView
// finds level n at index n - 1. The last page may stay partly empty, as the loop stops after the
// model's last level.
void LevelNoMapScreen::BuildPage(int page) {
  fw::ui::Widget* p = pageView->AddPage<fw::ui::Widget>("Page" + std::to_string(page + 1));
  auto* grid = p->AddChild<fw::ui::Widget>("Grid");
  grid->size = {kColumns * kPitchX, kRows * kPitchY};
  const fw::render::Renderer& r = App().Renderer();
  for (int i = 0; i < LevelMapModel::LevelsPerPage; ++i) {
    const int level = LevelMapModel::FirstLevelOf(page) + i;
    if (level > model_->LevelCount()) break;
    auto* b = grid->AddChild<LevelNoMapButton>(r, App().Font());
    b->name = "Level " + std::to_string(level);
    b->txtLevel->name = "Label";  // `tap 7` finds the button by its number too
    // The remainder picks the column and the whole division the row: i = 6 is column 1, row 1, so
    // its centre is x 147, y 125.
    b->SetHome({(i % kColumns + 0.5f) * kPitchX, (i / kColumns + 0.5f) * kPitchY - 4});
    b->onOpenLevel = [this](int n) { SelectLevel(n); };
    // Without the hook the callback stays empty, and a press on a gift level goes on to open the
    // level. With it, the model records the gift before the hook hands it out.
    if (App().MapHooks().openGift)
      b->onOpenGift = [this](int n) {
        model_->GiftOpened(n);
        App().MapHooks().openGift(n);
      };
    // Drawn as stored now; the page's first showing also offers its gifts.
    b->Apply(model_->Button(level));
    levelBtns.push_back(b);
  }
}

void LevelNoMapScreen::Start() {
  BaseScreen::Start();
  App().Sound().PlayMusic(kMapMusic);
  App().Ads().HideBanner();
  btWatchAd->active = App().MapHooks().rewardedVideoReady && App().MapHooks().rewardedVideoReady();
  // On the way back from a win (its popup closed, or "Next").
  fromWin_ = App().lastWonLevel > 0;
  // Taken once and cleared, so a later visit without a new win does not open a level by itself.
  App().lastWonLevel = 0;
  // Straight on the player's page: scrolling there past hundreds of levels
  // would only make them wait.
  pageView->SetPageAndSelection(model_->StartPage());
  dailyIn_ = DailyRewardDelay;
}

void LevelNoMapScreen::OnPageView(int idPage) {
  // The model supplies fresh states for this page only; the range check guards the index into
  // levelBtns.
  for (const LevelButtonState& s : model_->ViewPage(idPage))
    if (s.level >= 1 && s.level <= static_cast<int>(levelBtns.size()))
      levelBtns[static_cast<size_t>(s.level - 1)]->Apply(s);
  const int first = LevelMapModel::FirstLevelOf(idPage);
  const int last = std::min(first + LevelMapModel::LevelsPerPage - 1, model_->LevelCount());
  pageTitle_->text = "Levels " + std::to_string(first) + " - " + std::to_string(last);
  if (auto* shadow = Content().Find("PageTitleShadow")) static_cast<fw::ui::Text*>(shadow)->text = pageTitle_->text;
  for (size_t i = 0; i < dots_.size(); ++i)
    dots_[i]->SetSprite(App().Renderer(), static_cast<int>(i) == idPage ? "page_dot_on" : "page_dot_off");
  prev_->interactable = idPage > 0;
  next_->interactable = idPage < model_->PageCount() - 1;
  // The same page can be reported again; only a real change is announced.
  if (idPage != shownPage_) {
    shownPage_ = idPage;
    App().Announce("page " + std::to_string(idPage + 1));
  }
}

void LevelNoMapScreen::Simulate(float dt) {
  BaseScreen::Simulate(dt);
  // Counts down only while positive, and -1 marks it as idle, so each countdown fires once. After
  // a win with no reward due, the next level follows about 0.7 + 1.0 = 1.7 s after Start.
  if (dailyIn_ > 0 && (dailyIn_ -= dt) <= 0) {
    dailyIn_ = -1;
    DailyReward();
  }
  if (nextIn_ > 0 && (nextIn_ -= dt) <= 0) {
    nextIn_ = -1;
    AutoNextLevel();
  }
}

void LevelNoMapScreen::DailyReward() {
  const LevelMapHooks& hooks = App().MapHooks();
  // A player quicker than the reward has opened a level already: the
  // reward waits for the next visit rather than cover it.
  const bool free = App().Manager().Popups().empty();
  // The hooks are tested before they are called, and dailyRewardDue is asked only when no popup is
  // open. Once the reward opens, the next-level countdown waits for its callback, so it cannot run
  // out underneath.
  if (free && hooks.dailyRewardDue && hooks.openDailyReward && hooks.dailyRewardDue()) {
    dailyOpen_ = true;
    hooks.openDailyReward([this] {
      dailyOpen_ = false;
      if (fromWin_) nextIn_ = NextLevelDelay;
    });
    return;
  }
  if (fromWin_) nextIn_ = NextLevelDelay;
}

void LevelNoMapScreen::AutoNextLevel() {
  const int level = App().JoinGame().GetNextLevel();
  // Popups are checked again because the player may have opened one during the countdown; the
  // automatic step is then dropped, not postponed.
  if (level >= 1 && level <= JoinGameHelper::LEVEL_MAX && model_->Exists(level) && App().Manager().Popups().empty())
    SelectLevel(level);
}

void LevelNoMapScreen::SelectLevel(int level) {
  // Lives come before everything else, so with none left the start popup is not tried. If the buy
  // popup cannot be found, a plain alert takes its place.
  if (App().Lives().GetLive() <= 0) {
    if (App().FindPopup("Popups/BuyLivesPopup")) {
      App().Manager().ShowDialog("Popups/BuyLivesPopup");
    } else if (auto* alert = App().Manager().OnShowDialog<AlertPopup>(AlertPopup::Path)) {
      alert->SetText("No lives left. Wait for a new one.");
    }
    return;
  }
  // Open is tried only for a level that exists; either failure leads to the same alert.
  if (!model_->Exists(level) || !StartGamePopup::Open(App(), level)) {
    if (auto* alert = App().Manager().OnShowDialog<AlertPopup>(AlertPopup::Path))
      alert->SetText("This level does not exist.");
  }
}

void LevelNoMapScreen::OnClickBack() {
  App().Sound().PlayButtonClick();
  App().Manager().OnLoadScene("Home");
}

void LevelNoMapScreen::OnKey(fw::input::Key key) {
  if (!App().Manager().Popups().empty()) return;  // the keys page the map, not what covers it
  using fw::input::Key;
  if (key == Key::Right || key == Key::Down || key == Key::PageDown) pageView->NextScreen();
  if (key == Key::Left || key == Key::Up || key == Key::PageUp) pageView->PreviousScreen();
}

bool LevelNoMapScreen::AtRest() {
  // A pending countdown counts as movement, since Simulate has to keep running for it to reach
  // zero.
  if (dailyIn_ > 0 || nextIn_ > 0 || pageView->Snapping() || pageView->Dragging()) return false;
  for (const LevelNoMapButton* b : levelBtns)
    if (b->Shaking()) return false;
  return true;
}

// 1e300 seconds stands for no change to come, while 0 asks for the next frame at once.
double LevelNoMapScreen::NextChangeIn() { return AtRest() ? 1e300 : 0; }

std::string LevelNoMapScreen::StatusLine() { return "map page " + std::to_string(shownPage_ + 1); }

}  // namespace game
