// The game screen's powerup operations: the bar of four buttons, the stock
// in the stored settings ("num_boosters_{type}"), the selected powerup and
// the dark overlay that names the expected action.
//
// How a use flows:
//  - The screen calls OnButtonPressed(type) when a bar button is tapped.
//    With stock, one item is taken, the request for that powerup's system
//    is posted and the overlay shows; the system locks the chain input when
//    it picks the request up (next simulation update).
//  - Board taps while armed are not routed through here: the armed
//    powerup's system reads its context's pointer in its own update, which
//    GameSession fills before the systems run, so the session needs no
//    extra pointer hook. The input system ignores the same taps because it
//    is locked.
//  - When the effect is done the system calls DisablePowerupOverlay()
//    (input unlocked, selection back to NONE).
//
// Stock rules: an item is paid when armed and given back only when it is
// really disarmed (its own button again, or another powerup with stock
// armed in its place). A button without stock asks the screen to open the
// shop and leaves the armed powerup armed and paid. Once the tap on the
// board has started a use, the bar ignores taps until the use is closed,
// so a used item cannot be given back or replaced half-way.
#pragma once
#include <string>

#include "game/model/Enums.h"
#include "game/powerups/PowerupBar.h"

namespace game {

struct GameContext;
class LevelData;

// The overlay as the screen should draw it.
struct PowerupOverlay {
  static constexpr float ImageAlpha = 220.f / 255.f;
  static constexpr float FadeInTime = 0.4f;
  static constexpr float FadeOutTime = 0.3f;

  bool visible = false;  // the overlay layer is shown
  float imageAlpha = 0;  // the dark image
  float textAlpha = 0;
  std::string text;
};

class PowerupController {
 public:
  explicit PowerupController(GameContext* ctx);
  ~PowerupController();
  PowerupController(const PowerupController&) = delete;
  PowerupController& operator=(const PowerupController&) = delete;

  // Level set up: the bar from the level and the stock, nothing selected,
  // overlay hidden.
  void Initialize(const LevelData& levelData);

  // A bar button was tapped.
  void OnButtonPressed(PowerupType type);

  void EnablePowerupOverlay(PowerupType powerupType);
  void DisablePowerupOverlay();
  PowerupType GetPowerUpSelected() const { return powerupSelected; }
  void SetPowerupText(const std::string& text) { overlay.text = text; }
  // Gives the armed item back to stock; the selection stays as it is.
  void RemovePowerUpSelected();
  // Posts the request that arms the powerup's system (and removes the hint).
  void ResolvePowerup(PowerupType type);
  // Called by a powerup system when a tap on the board starts its effect.
  void OnPowerupUseStarted() { useInProgress = true; }
  bool UseInProgress() const { return useInProgress; }

  // Stored stock of a powerup; a negative stored count is logged and read as 0.
  static int Stock(PowerupType type);
  static void SetStock(PowerupType type, int amount);
  // The same amount of each of the four powerups (replays, screenshots).
  static void SetStockOfEach(int amount);
  // The overlay text for a powerup.
  static std::string ActionText(PowerupType type);

  const PowerupOverlay& Overlay() const { return overlay; }
  PowerupBar& Bar() { return bar; }
  const PowerupBar& Bar() const { return bar; }

 private:
  GameContext* ctx;
  PowerupType powerupSelected = PowerupType::NONE;
  PowerupOverlay overlay;
  PowerupBar bar;
  bool useInProgress = false;
};

}  // namespace game
