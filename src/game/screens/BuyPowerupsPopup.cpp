/*
 * Fills one shared popup layout with the picture, texts and price of whichever powerup is on
 * offer, and sells a pack of it through the economy's stock. OnShow picks the type and Initialize
 * writes it into the widgets that Build made, so Build must have run by then. Inside a level the
 * popup also holds the input lock from the end of its opening to the end of its hiding.
 */
#include "game/screens/BuyPowerupsPopup.h"

#include "game/level/GameScreen.h"
#include "game/meta/PowerupStock.h"
#include "game/powerups/PowerupBar.h"
#include "game/powerups/PowerupController.h"
#include "game/screens/BuyCoinsPopup.h"
#include "game/screens/GameApp.h"
#include "game/screens/PowerupBoosterItem.h"

namespace game {

const char* BuyPowerupsPopup::Name(PowerupType t) {
  switch (t) {
    case PowerupType::Crusher:
      return "Crusher";
    case PowerupType::Bomb:
      return "Bomb";
    case PowerupType::Swap:
      return "Swap";
    // Any value without its own case also gets the colour bomb's texts, here and in Description.
    default:
      return "Color bomb";
  }
}

const char* BuyPowerupsPopup::Description(PowerupType t) {
  switch (t) {
    case PowerupType::Crusher:
      return "Destroys a single tile.";
    case PowerupType::Bomb:
      return "Destroys nine tiles.";
    case PowerupType::Swap:
      return "Swaps two tiles.";
    default:
      return "Destroys all tiles of the selected color.";
  }
}

void BuyPowerupsPopup::Build() {
  fw::ui::Widget* p = MakePanel({470, 560}, "Powerups");
  powerupNameText = AddText(*p, "", {0, -190}, {400, 56}, 40);
  auto* well = p->AddChild<fw::ui::Image>("Well");
  well->SetSprite(R(), "powerup_bg");
  well->size = {150, 150};
  well->position = {0, -80};
  powerupImage = AddSprite(*well, "crusher", {0, 0}, {104, 104});
  powerupAmountText = AddText(*p, "", {70, -22}, {120, 50}, 36, {0.95f, 0.45f, 0.1f, 1});
  powerupDescriptionText = AddText(*p, "", {0, 36}, {430, 40}, 24);
  ownedText_ = AddText(*p, "", {0, 76}, {430, 36}, 22, {0.45f, 0.35f, 0.55f, 1});
  auto* buy = AddButton(
      *p, "Buy", {0, 170}, {300, 96}, "button_green", [this] { OnBuyButtonPressed(); }, 38);
  AddSprite(*buy, "coin", {-105, -4}, {44, 44});
  powerupPriceText = AddText(*buy, "", {95, -3}, {100, 60}, 30, {1, 0.95f, 0.6f, 1});
  AddCloseButton([this] { ClickCloseDialog(); });
}

void BuyPowerupsPopup::OnShow(std::any showData, std::function<void()> callback) {
  // The pointer form of any_cast gives null for empty or differently typed data instead of
  // throwing, so powerupType then keeps its last value.
  if (auto* t = std::any_cast<PowerupType>(&showData)) powerupType = *t;
  Popup::OnShow(showData, std::move(callback));
  Initialize(powerupType);
}

void BuyPowerupsPopup::Initialize(PowerupType type) {
  powerupType = type;
  const GameConfiguration& c = App().Config();
  powerupImage->SetSprite(R(), PowerupBoosterItem::SpriteFor(R(), PowerupItemConfig(type, 1)));
  powerupNameText->text = Name(type);
  powerupDescriptionText->text = Description(type);
  powerupAmountText->text = "x" + std::to_string(PowerupStock::GetPowerupAmount(c, type));
  powerupPriceText->text = std::to_string(PowerupStock::GetPowerupCost(c, type));
  ownedText_->text = "You have " + std::to_string(App().Econ().Stock().Count(type));
}

void BuyPowerupsPopup::OnCompleteShow() {
  Popup::OnCompleteShow();
  // On screens other than a level the cast gives null and nothing is locked. The flag limits one
  // showing to a single lock, even if this runs twice.
  if (auto* g = dynamic_cast<GameScreen*>(ParentScreen()); g && !locked_) {
    g->OpenPopupAndLockInput();
    locked_ = true;
  }
}

void BuyPowerupsPopup::OnCompleteHide() {
  Popup::OnCompleteHide();
  // Unlocks only what this popup locked, so a hide without a completed show leaves the level's
  // lock alone.
  if (auto* g = dynamic_cast<GameScreen*>(ParentScreen()); g && locked_) g->ClosePopupAndUnlockInput();
  locked_ = false;
}

void BuyPowerupsPopup::OnBuyButtonPressed() {
  // A press while the popup is not open is dropped before any coins are spent.
  if (!IsOpen()) return;
  // Closing is requested before the purchase is tried, so the popup closes on success and on
  // failure alike, and ahead of the coin popup.
  OnCloseDialog();
  GameApp& app = App();
  const PowerupType type = powerupType;
  if (!app.Econ().Stock().BuyPack(type)) {
    // The close action captures the application and not this popup, so it does not depend on this
    // object. It passes no show data, which makes OnShow offer the same type again.
    if (Popup* coins = app.Manager().ShowDialog(BuyCoinsPopup::Path))
      coins->SetActionClose([&app] { app.Manager().ShowDialog(Path); });
    Click();
    return;
  }
  PlaySound("BuyCoinsButton");
  // The level's button shows the new count at once.
  if (auto* g = dynamic_cast<GameScreen*>(ParentScreen()); g && g->Ready())
    g->Session().Powerups().Bar().UpdateAmount(type, app.Econ().Stock().Count(type));
}

std::string BuyPowerupsPopup::StatusText() const {
  // With made-up amounts this gives "Bomb x3 for 50, You have 2". Text widgets that are still null
  // count as empty.
  return std::string(Name(powerupType)) + " " + (powerupAmountText ? powerupAmountText->text : "") + " for " +
         (powerupPriceText ? powerupPriceText->text : "") + ", " + (ownedText_ ? ownedText_->text : "");
}

}  // namespace game
