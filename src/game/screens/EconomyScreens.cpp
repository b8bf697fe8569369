/*
 * Connects the economy to the rest of the game at three points: popup factories looked up by path,
 * hooks that the home and map screens call, and script verbs for the driver. Registering the
 * screens also installs the hooks, so one call sets up both. The hooks reach the economy, adverts
 * and dialogs through the app when they are called, not when they are installed. The verbs parse
 * their argument completely before they move the clock.
 */
#include "game/screens/EconomyScreens.h"

#include <ostream>
#include <string>

#include "engine/base/random.h"
#include "game/screens/AppDriver.h"
#include "game/screens/BuyCoinsPopup.h"
#include "game/screens/BuyCoinsWidget.h"
#include "game/screens/BuyLivesPopup.h"
#include "game/screens/BuyLivesWidget.h"
#include "game/screens/BuyPowerupsPopup.h"
#include "game/screens/CrossPromotionPanel.h"
#include "game/screens/DailyRewardButton.h"
#include "game/screens/DailyRewardPopup.h"
#include "game/screens/FanpageButton.h"
#include "game/screens/GameApp.h"
#include "game/screens/RewardPopup.h"
#include "game/screens/RewardedAdButton.h"
#include "game/screens/SpinPopup.h"
#include "game/screens/WheelButton.h"

namespace game {

void RegisterEconomyScreens(GameApp& app) {
  // Only factories are stored here; a popup object is made when its factory is called.
  app.RegisterPopup(BuyCoinsPopup::Path, [](GameApp&) { return std::make_unique<BuyCoinsPopup>(); });
  app.RegisterPopup(BuyLivesPopup::Path, [](GameApp&) { return std::make_unique<BuyLivesPopup>(); });
  app.RegisterPopup(BuyPowerupsPopup::Path, [](GameApp&) { return std::make_unique<BuyPowerupsPopup>(); });
  app.RegisterPopup(DailyRewardPopup::Path, [](GameApp&) { return std::make_unique<DailyRewardPopup>(); });
  app.RegisterPopup(SpinPopup::Path, [](GameApp&) { return std::make_unique<SpinPopup>(); });
  app.RegisterPopup(RewardPopup::Path, [](GameApp&) { return std::make_unique<RewardPopup>(); });
  InstallEconomyHooks(app);
}

void InstallEconomyHooks(GameApp& app) {
  LevelMapHooks& h = app.MapHooks();
  // Each hook keeps a copy of this pointer. The hooks are stored inside the same app, so they do
  // not outlast it.
  GameApp* a = &app;
  h.placeCounters = [a](fw::ui::Widget& header) {
    auto* lives = header.AddChild<BuyLivesWidget>(*a);
    lives->SetAnchor({0, 0.5f});
    lives->position = {205, 4};
    auto* coins = header.AddChild<BuyCoinsWidget>(*a);
    coins->SetAnchor({1, 0.5f});
    coins->position = {-110, 4};
  };
  h.placeHomeExtras = [a](fw::ui::Widget& menu) {
    auto* daily = menu.AddChild<DailyRewardButton>(*a);
    // Anchors are fractions of the parent and positions are offsets from them, so the offsets here
    // point inward: 56 from the left edge, -56 from the right and -90 from the bottom.
    daily->SetAnchor({0, 0});
    daily->position = {56, 150};
    auto* wheel = menu.AddChild<WheelButton>(*a);
    wheel->SetAnchor({1, 0});
    wheel->position = {-56, 150};
    auto* promo = menu.AddChild<CrossPromotionPanel>(*a, a->Promotions());
    promo->SetAnchor({0.5f, 1});
    promo->position = {0, -90};
    auto* fan = menu.AddChild<FanpageButton>(*a, a->Fanpage());
    fan->SetAnchor({0.5f, 1});
    fan->position = {0, -180};
  };
  h.openGift = [a](int level) {
    // The dialog opens only when OpenMarked yields a prize for this level, and the prize travels
    // to the popup as its show data.
    if (auto prize = a->Econ().Gifts().OpenMarked(level, fw::Random()))
      a->Manager().ShowDialog(RewardPopup::Path, *prize);
  };
  h.dailyRewardDue = [a] {
    // The call needs a variable for the step, but this hook passes on only whether a reward is
    // due.
    int index = 0;
    return a->Econ().Daily().IsDailyReward(index);
  };
  h.openDailyReward = [a](std::function<void()> onClosed) {
    // onClosed runs either way: when the popup closes, or at once if no popup could be opened, so
    // a caller waiting for it can go on.
    if (Popup* p = a->Manager().ShowDialog(DailyRewardPopup::Path))
      p->SetActionClose(std::move(onClosed));
    else if (onClosed)
      onClosed();
  };
  h.rewardedVideoReady = [a] { return a->Ads().IsRewardedVideoReady(); };
  h.watchAdForCoins = [a] { RewardedAdButton::Watch(*a); };
}

namespace {
// "+1800", "-3600": seconds; false for anything else.
bool ParseSeconds(const std::string& w, double& seconds) {
  if (w.size() < 2 || (w[0] != '+' && w[0] != '-')) return false;
  try {
    size_t used = 0;
    seconds = std::stod(w.substr(1), &used);
    // Comparing used with the length rejects trailing text, as in "+12x", where only 2 of 3
    // characters are read. Writing the test as !(seconds >= 0) also rejects NaN, and the upper
    // limit of 400 days rejects infinity. seconds may already be overwritten when this returns
    // false.
    if (used != w.size() - 1 || !(seconds >= 0) || seconds > 400.0 * 86400) return false;
  } catch (const std::exception&) {
    return false;
  }
  if (w[0] == '-') seconds = -seconds;
  return true;
}

bool ParseDays(const std::string& w, int& days) {
  // The shortest accepted form has five characters, such as "day+1". For "day-3" the number is
  // read from position 4 as 3 and negated at the end.
  if (w.rfind("day", 0) != 0 || w.size() < 5 || (w[3] != '+' && w[3] != '-')) return false;
  try {
    size_t used = 0;
    days = std::stoi(w.substr(4), &used);
    if (used != w.size() - 4 || days < 0 || days > 400) return false;
  } catch (const std::exception&) {
    return false;
  }
  if (w[3] == '-') days = -days;
  return true;
}
}  // namespace

void RegisterEconomyCommands(AppDriver& driver) {
  driver.AddCommand("clock", [](AppDriver& d, const std::vector<std::string>& args, std::string& error) {
    double seconds = 0;
    int days = 0;
    // The two forms cannot be confused, because one starts with a sign and the other with "day".
    if (args.size() == 1 && ParseSeconds(args[0], seconds)) {
      d.Clock().Advance(seconds);
    } else if (args.size() == 1 && ParseDays(args[0], days)) {
      d.Clock().AdvanceDays(days);
    } else {
      error = "clock needs +SECONDS, -SECONDS, day+N or day-N";
      return false;
    }
    // Brings the lives up to date with the moved clock before the verb ends.
    d.App().FreeLives().Sync();
    return true;
  });
  driver.AddCommand("relaunch", [](AppDriver& d, const std::vector<std::string>& args, std::string& error) {
    double seconds = 0;
    // Unlike clock, relaunch refuses a negative time. Without an argument seconds stays 0 and the
    // clock is not moved.
    if (args.size() > 1 || (args.size() == 1 && (!ParseSeconds(args[0], seconds) || seconds < 0))) {
      error = "relaunch takes nothing or +SECONDS (how long the game was closed)";
      return false;
    }
    if (seconds > 0) {
      d.Out() << "== closed for " << seconds << " s\n";
      // The clock moves before the relaunch, so the new run starts at the later time.
      d.Clock().Advance(seconds);
    }
    d.Relaunch();
    return true;
  });
  driver.AddStatus([](AppDriver& d) { return "(" + d.App().FreeLives().CountdownText() + ")"; });
}

}  // namespace game
