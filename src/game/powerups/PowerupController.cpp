/*
 * Handles taps on the powerup bar and keeps the stock, the armed powerup and the overlay in step.
 * Arming gives back any other armed item, posts a request entity for the matching system, takes
 * one item from stock and fades the overlay in. That system later calls OnPowerupUseStarted and
 * then DisablePowerupOverlay, which clears the selection without a refund. Stock goes through the
 * ledger when there is one, otherwise through the stored settings.
 */
#include "game/powerups/PowerupController.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/store/prefs.h"
#include "engine/tween/tween.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/GameContext.h"
#include "game/board/IGameScreen.h"
#include "game/board/MoveHintSystem.h"
#include "game/meta/Ledger.h"
#include "game/model/Events.h"
#include "game/model/PrefKeys.h"
#include "game/services/SoundManager.h"

namespace game {

PowerupController::PowerupController(GameContext* ctx) : ctx(ctx) {}

// The overlay's fades write into this object.
PowerupController::~PowerupController() { fw::tween::Tweens().KillTarget(&overlay); }

// Running fades are killed before the reset, or they would go on writing into the fresh overlay.
// An item still armed is not given back here.
void PowerupController::Initialize(const LevelData& levelData) {
  fw::tween::Tweens().KillTarget(&overlay);
  powerupSelected = PowerupType::NONE;
  useInProgress = false;
  overlay = PowerupOverlay{};
  bar.Initialize(levelData);
}

int PowerupController::Stock(PowerupType type) {
  if (GameContext* c = Ctx(); c && c->ledger) return c->ledger->Stock(type);
  std::string key = NumBoostersKey(type);
  int n = fw::Prefs().GetInt(key, 0);
  if (n < 0) {
    fw::log::Error("Stored settings: " + key + " holds " + std::to_string(n) + ", read as 0");
    return 0;
  }
  return n;
}

void PowerupController::SetStockOfEach(int amount) {
  for (PowerupType t : {PowerupType::Crusher, PowerupType::Bomb, PowerupType::Swap, PowerupType::ColorBomb})
    SetStock(t, amount);
}

// Sets an absolute count. The ledger takes differences, so the change is worked out inside the
// transaction: with 5 in stock, an amount of 3 adds -2.
void PowerupController::SetStock(PowerupType type, int amount) {
  if (GameContext* c = Ctx(); c && c->ledger) {
    // Stored in one transaction and told to the economy's listeners.
    c->ledger->Apply([&](Ledger::Txn& t) {
      t.AddStock(type, amount - t.Stock(type));
      return true;
    });
    return;
  }
  fw::Prefs().SetInt(NumBoostersKey(type), amount);
}

std::string PowerupController::ActionText(PowerupType type) {
  return type == PowerupType::Swap ? "Swap two tiles" : "Select a tile";
}

void PowerupController::OnButtonPressed(PowerupType type) {
  try {
    SoundManager::Instance().Play("PowerUpButton");
    const PowerupButtonState* button = bar.Button(type);
    if (!button || !button->isAvailable) return;
    // The tap on the board has been made: the item is spent.
    if (useInProgress) return;
    PowerupType armed = powerupSelected;
    // Same button again: the refund must come first, since DisablePowerupOverlay resets the
    // selection that RemovePowerUpSelected reads.
    if (armed == type) {
      RemovePowerUpSelected();
      DisablePowerupOverlay();
      return;
    }
    // Only from a quiet board: a chain still settling holds the input lock,
    // which disarming would open early.
    if (armed == PowerupType::NONE) {
      // Checked only when nothing is armed, because an armed powerup holds the input lock itself
      // and would block switching to another.
      auto* input = ctx ? ctx->System<ChainInputSystem>() : nullptr;
      if (input && input->IsInputLocked()) return;
    }
    // Stays correct after the refund below, which goes to a different powerup. With the crusher
    // armed and one bomb left, tapping the bomb returns one crusher, and the bomb's button then
    // shows the badge for 0.
    int n = Stock(type);
    if (n < 1) {
      bar.ShowMore(type);
      if (ctx && ctx->screen) ctx->screen->OpenPowerupShop(type);
      return;
    }
    // Must run before EnablePowerupOverlay, which overwrites the selection that says whose item to
    // return.
    RemovePowerUpSelected();
    ResolvePowerup(type);
    bar.ShowAmount(type, n - 1);
    SetStock(type, n - 1);
    EnablePowerupOverlay(type);
    SetPowerupText(ActionText(type));
  } catch (const std::exception& ex) {
    fw::log::Error(std::string("PowerupController.OnButtonPressed: ") + ex.what());
  }
}

void PowerupController::EnablePowerupOverlay(PowerupType powerupType) {
  auto& tweens = fw::tween::Tweens();
  // A fade-out still running would hide the overlay of the new selection.
  tweens.KillTarget(&overlay);
  overlay.visible = true;
  tweens.Fade(&overlay, &overlay.imageAlpha, PowerupOverlay::ImageAlpha, PowerupOverlay::FadeInTime);
  tweens.Fade(&overlay, &overlay.textAlpha, 1, PowerupOverlay::FadeInTime);
  powerupSelected = powerupType;
  bar.OnHightLightPowerUp(powerupType);
}

// Serves both a disarm and a finished use, so it leaves the stock alone; a caller that disarms
// refunds first.
void PowerupController::DisablePowerupOverlay() {
  if (ctx) ctx->inputLock.Unlock(InputLockReason::Powerup);
  auto& tweens = fw::tween::Tweens();
  tweens.KillTarget(&overlay);
  tweens.Fade(&overlay, &overlay.imageAlpha, 0, PowerupOverlay::FadeOutTime);
  fw::tween::Handle text = tweens.Fade(&overlay, &overlay.textAlpha, 0, PowerupOverlay::FadeOutTime);
  // Killed with the controller (destructor), so `this` is alive when it runs.
  tweens.OnComplete(text, [this] { overlay.visible = false; });
  powerupSelected = PowerupType::NONE;
  useInProgress = false;
  bar.OffAllHightLightPowerUp();
}

// The selection is kept, so a second call would refund a second item. OnButtonPressed therefore
// follows it at once with a new selection or a reset.
void PowerupController::RemovePowerUpSelected() {
  if (powerupSelected == PowerupType::NONE) return;
  fw::log::Info("remove powerupSelected " + std::string(ToString(powerupSelected)));
  SetStock(powerupSelected, Stock(powerupSelected) + 1);
  bar.LoadAmountPowerUp(powerupSelected);
}

// Creates only the request entity; the powerup's system takes it up in its own update. Types
// without a system, such as NONE, post nothing.
void PowerupController::ResolvePowerup(PowerupType type) {
  if (!ctx || !ctx->world) return;
  if (auto* hint = ctx->System<MoveHintSystem>()) hint->DestroySuggetion();
  fw::ecs::World& w = *ctx->world;
  switch (type) {
    case PowerupType::Crusher:
      w.CreateFrom(ResolveCrusherPowerupEvent{});
      break;
    case PowerupType::Bomb:
      w.CreateFrom(ResolveBombPowerupEvent{});
      break;
    case PowerupType::Swap:
      w.CreateFrom(ResolveSwapPowerupEvent{});
      break;
    case PowerupType::ColorBomb:
      w.CreateFrom(ResolveColorBombPowerupEvent{});
      break;
    default:
      break;
  }
}

}  // namespace game
