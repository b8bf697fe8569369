// The powerup bar: arming pays one item, disarming gives it back, a button
// without stock offers the shop, and the overlay follows the selection.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/board/BoardFixture.h"
#include "game/model/PrefKeys.h"

namespace game::test {
namespace {

using P = PowerupType;
// Plain fruits with no covers or blockers, so a crusher tap on {1, 1} destroys exactly one tile,
// the Y.
const std::vector<std::string> kBoard = {"R G Y", "O Y B", "R R R"};

// Each powerup starts with a stock of one, so arming takes it to 0 and the button has to change
// from its count to the "more" sign at the same moment.
TEST(PowerupBar, ArmingTakesOneItemAndNamesTheAction) {
  struct Case {
    P type;
    const char* text;
  } cases[] = {{P::Crusher, "Select a tile"},
               {P::Bomb, "Select a tile"},
               {P::Swap, "Swap two tiles"},
               {P::ColorBomb, "Select a tile"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.type)));
    SoundRecorder sounds;
    auto b = BoardFixture::FromRows(kBoard, Powerups(1));
    b->Arm(c.type);
    EXPECT_EQ(PowerupController::Stock(c.type), 0);
    const PowerupButtonState& button = *b->powerups->Bar().Button(c.type);
    EXPECT_TRUE(button.moreShown);
    EXPECT_FALSE(button.amountShown);
    EXPECT_EQ(b->powerups->GetPowerUpSelected(), c.type);
    EXPECT_TRUE(b->input->IsInputLocked());
    // Compares the whole list, so a second sound on arming would fail as well.
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{"PowerUpButton"});
    // While something is armed, its button alone is highlighted.
    for (const PowerupButtonState& other : b->powerups->Bar().Buttons())
      EXPECT_EQ(other.highlighted, other.powerupType == c.type);
    // The margin of 0.05 s lets the fade finish before the alphas are read. The image stops at
    // 220/255, about 0.86, and stays slightly see-through, while the text reaches 1.
    b->Seconds(PowerupOverlay::FadeInTime + 0.05);
    const PowerupOverlay& o = b->powerups->Overlay();
    EXPECT_TRUE(o.visible);
    EXPECT_EQ(o.text, c.text);
    EXPECT_FLOAT_EQ(o.imageAlpha, 220.f / 255.f);
    EXPECT_FLOAT_EQ(o.textAlpha, 1);
  }
}

TEST(PowerupBar, SameButtonAgainDisarmsAndGivesTheItemBack) {
  auto b = BoardFixture::FromRows(kBoard, Powerups(2));
  b->Arm(P::Crusher);
  ASSERT_EQ(PowerupController::Stock(P::Crusher), 1);
  // Empties the log so that the line looked for below can only come from the second press.
  fw::log::ClearTail();
  b->Arm(P::Crusher);
  EXPECT_EQ(PowerupController::Stock(P::Crusher), 2);
  EXPECT_TRUE(fw::log::TailContains("remove powerupSelected Crusher"));
  EXPECT_EQ(b->powerups->Bar().Button(P::Crusher)->amountText, "2");
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), P::NONE);
  EXPECT_FALSE(b->input->IsInputLocked());
  // With nothing selected all buttons are highlighted, not none: the highlight dims the others
  // during a selection.
  for (const PowerupButtonState& button : b->powerups->Bar().Buttons()) EXPECT_TRUE(button.highlighted);
  b->Seconds(PowerupOverlay::FadeOutTime + 0.05);
  EXPECT_FALSE(b->powerups->Overlay().visible);
  EXPECT_FLOAT_EQ(b->powerups->Overlay().imageAlpha, 0);
  // The disarmed crusher ignores the board from now on.
  b->Tap({1, 1});
  b->Seconds(1);
  EXPECT_TRUE(b->probe->tiles.empty());
}

// One press does both halves: the crusher's stock goes 1, 0, 1 as it is armed and given back, and
// the swap's goes from 1 to 0. The overlay stays up and only its text changes.
TEST(PowerupBar, AnotherPowerupWithStockTakesTheArmedOnesPlace) {
  auto b = BoardFixture::FromRows(kBoard, Powerups(1));
  b->Arm(P::Crusher);
  b->Arm(P::Swap);
  EXPECT_EQ(PowerupController::Stock(P::Crusher), 1) << "given back";
  EXPECT_EQ(PowerupController::Stock(P::Swap), 0);
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), P::Swap);
  EXPECT_EQ(b->powerups->Overlay().text, "Swap two tiles");
  EXPECT_TRUE(b->powerups->Overlay().visible);
  EXPECT_TRUE(b->input->IsInputLocked());
  // Only the swap acts now: a tap is no crush.
  b->Tap({1, 1});
  b->Seconds(1);
  EXPECT_TRUE(b->probe->tiles.empty());
}

TEST(PowerupBar, NoStockOffersTheShopAndKeepsTheArmedOnePaid) {
  auto b = BoardFixture::FromRows(kBoard, Powerups(1));
  PowerupController::SetStock(P::ColorBomb, 0);
  // The bar was set up with one of each, so the button has to be loaded again to match the stock
  // of 0.
  b->powerups->Bar().LoadUI(P::ColorBomb);
  b->Arm(P::Crusher);
  b->Arm(P::ColorBomb);
  EXPECT_EQ(b->screen.shops, std::vector<P>{P::ColorBomb});
  // The item comes back only when the armed powerup is really disarmed or replaced. An offer of
  // the shop does neither, so a refund here would leave the crusher both armed and in stock.
  EXPECT_EQ(PowerupController::Stock(P::Crusher), 0) << "still paid, nothing added";
  EXPECT_EQ(PowerupController::Stock(P::ColorBomb), 0);
  EXPECT_TRUE(b->powerups->Bar().Button(P::ColorBomb)->moreShown);
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), P::Crusher);
  EXPECT_TRUE(b->powerups->Overlay().visible);
  // Asking again for the shop does not hand out free crushers either.
  b->Arm(P::ColorBomb);
  EXPECT_EQ(PowerupController::Stock(P::Crusher), 0);
  // The crusher still works, and its use keeps it spent.
  b->Tap({1, 1});
  ASSERT_TRUE(b->Settle());
  EXPECT_EQ(b->probe->tiles.size(), 1u);
  EXPECT_EQ(PowerupController::Stock(P::Crusher), 0);
}

// With no armed powerup to fall back on, the press must leave no trace but the offer: no
// selection, no overlay, no lock, and a stock that stays at 0 instead of going to -1.
TEST(PowerupBar, NoStockWithNothingArmedOnlyOffersTheShop) {
  auto b = BoardFixture::FromRows(kBoard, Powerups(0));
  b->Arm(P::Bomb);
  EXPECT_EQ(b->screen.shops, std::vector<P>{P::Bomb});
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), P::NONE);
  EXPECT_FALSE(b->powerups->Overlay().visible);
  EXPECT_FALSE(b->input->IsInputLocked());
  EXPECT_EQ(PowerupController::Stock(P::Bomb), 0);
}

TEST(PowerupBar, UnavailableButtonOnlyClicks) {
  SoundRecorder sounds;
  auto rows = kBoard;
  auto b = BoardFixture::FromRows(rows, Powerups(2));
  // A copy, so the fixture's own level keeps its bomb. The bar takes up the change through the
  // Initialize call below.
  LevelData level = *b->level;
  level.IsBombAvailable = false;
  b->powerups->Initialize(level);
  EXPECT_FALSE(b->powerups->Bar().Button(P::Bomb)->isAvailable);
  b->Arm(P::Bomb);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"PowerUpButton"});
  // There are bombs in stock, so it is the level's flag alone that stops the arming, and no shop
  // is offered either.
  EXPECT_EQ(PowerupController::Stock(P::Bomb), 2);
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), P::NONE);
  EXPECT_TRUE(b->screen.shops.empty());
  // Goes straight to the controller, since NONE has no button on the bar to press.
  b->powerups->OnButtonPressed(P::NONE);  // not a button at all
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), P::NONE);
}

// The two presses after the tap cover both ways out: taking the crusher back would raise its stock
// to 1, and replacing it would take the bomb's to 0. Both have to come before Settle, while the
// strike is still pending.
TEST(PowerupBar, UseUnderWayCannotBeTakenBackOrReplaced) {
  auto b = BoardFixture::FromRows(kBoard, Powerups(1));
  b->Arm(P::Crusher);
  b->Tap({1, 1});  // the strike is on its way
  b->Arm(P::Crusher);
  b->Arm(P::Bomb);
  EXPECT_EQ(PowerupController::Stock(P::Crusher), 0);
  EXPECT_EQ(PowerupController::Stock(P::Bomb), 1);
  ASSERT_TRUE(b->Settle());
  EXPECT_EQ(b->probe->tiles.size(), 1u);
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), P::NONE);
  // Closed: the bar works again.
  b->Arm(P::Bomb);
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), P::Bomb);
}

TEST(PowerupBar, NothingIsArmedWhileTheBoardIsBusy) {
  auto b = BoardFixture::FromRows(kBoard, Powerups(1));
  b->input->ctx->inputLock.Lock(InputLockReason::ChainReleased);  // a move still settling holds the lock
  b->Arm(P::Crusher);
  // The press is refused before anything is paid, so there is nothing to give back.
  EXPECT_EQ(PowerupController::Stock(P::Crusher), 1);
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), P::NONE);
}

TEST(PowerupBar, ArmedPowerupKeepsChainsOut) {
  auto b = BoardFixture::FromRows(kBoard, Powerups(1));
  b->Arm(P::Crusher);
  b->input->ctx->inputLock.Clear();  // whatever opens the input (a shop popup closing)
  // A single frame has to be enough for the armed powerup to put the lock back.
  b->Frames(1);
  EXPECT_TRUE(b->input->IsInputLocked());
}

TEST(PowerupBar, RearmingDuringTheFadeOutKeepsTheOverlay) {
  auto b = BoardFixture::FromRows(kBoard, Powerups(2));
  b->Arm(P::Bomb);
  b->Arm(P::Bomb);  // fading out
  // Rearms shortly after the fade-out began, not after it ended.
  b->Frames(3);
  b->Arm(P::Bomb);
  // Long enough for a fade-out left running to finish and hide the overlay, which is the failure
  // this test looks for.
  b->Seconds(1);
  EXPECT_TRUE(b->powerups->Overlay().visible);
  EXPECT_FLOAT_EQ(b->powerups->Overlay().textAlpha, 1);
}

// The bubble is 85 wide for one digit and grows by 40 for each further one: "10" gives 85 + 40 =
// 125 and "123" gives 85 + 80 = 165. The height stays at 85. A stock of 0 shows the "more" sign at
// the one-digit width.
TEST(PowerupBar, BubbleFitsTheCount) {
  struct Case {
    int stock;
    bool more;
    const char* text;
    float width;
  } cases[] = {
      {0, true, "", 85}, {1, false, "1", 85}, {9, false, "9", 85}, {10, false, "10", 125}, {123, false, "123", 165}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stock);
    auto b = BoardFixture::FromRows(kBoard, Powerups(c.stock));
    const PowerupButtonState& button = *b->powerups->Bar().Button(P::Swap);
    EXPECT_EQ(button.moreShown, c.more);
    EXPECT_EQ(button.amountShown, !c.more);
    // At 0 the amount is hidden, so its text is left unchecked.
    if (!c.more) {
      EXPECT_EQ(button.amountText, c.text);
    }
    EXPECT_FLOAT_EQ(button.bubbleSize.x, c.width);
    EXPECT_FLOAT_EQ(button.bubbleSize.y, 85);
  }
}

TEST(PowerupBar, ShopUpdateKeepsTheBubble) {
  auto b = BoardFixture::FromRows(kBoard, Powerups(1));
  // Changes the text but not the size: "15" stays in the 85 wide bubble, where a bar set up with
  // two digits would use 125.
  b->powerups->Bar().UpdateAmount(P::Bomb, 15);
  // The reference is read again after the second update, so UpdateAmount has to change this same
  // button state in place.
  const PowerupButtonState& button = *b->powerups->Bar().Button(P::Bomb);
  EXPECT_EQ(button.amountText, "15");
  EXPECT_FLOAT_EQ(button.bubbleSize.x, 85);
  b->powerups->Bar().UpdateAmount(P::Bomb, 0);
  EXPECT_TRUE(button.moreShown);
}

TEST(PowerupBar, NegativeStoredStockReadsAsNone) {
  auto b = BoardFixture::FromRows(kBoard, Powerups(1));
  // Writes to the store directly, past SetStock, as a damaged saved value would appear.
  fw::Prefs().SetInt(NumBoostersKey(P::Swap), -4);
  fw::log::ClearTail();
  // The read itself turns -4 into 0 and logs an error naming the key, so the log must be emptied
  // before it.
  EXPECT_EQ(PowerupController::Stock(P::Swap), 0);
  EXPECT_TRUE(fw::log::TailContains("num_boosters_2", fw::log::Level::Error));
  // The powerup then behaves like any without stock: pressing it offers the shop.
  b->Arm(P::Swap);
  EXPECT_EQ(b->screen.shops, std::vector<P>{P::Swap});
}

}  // namespace
}  // namespace game::test
