// The level's goals at its start; closes itself after 2.2 s. Reading the
// attempt's colour order also removes it from the store, so the next
// attempt draws its own.
#pragma once
#include <memory>

#include "game/model/LevelData.h"
#include "game/screens/Popup.h"
#include "game/services/SoundAutoPlay.h"

namespace game {

class LevelGoalsPopup : public Popup {
 public:
  LevelGoalsPopup() : Popup("LevelGoalsPopup") {}
  static constexpr const char* Path = "Popups/LevelGoalsPopup";
  static constexpr float ShowTime = 2.2f;

  void OnShow(std::any showData, std::function<void()> callback) override;
  void OnCompleteHide() override;
  void SetGoals(const LevelData& level);
  fw::ui::Widget* goalRow = nullptr;
  // The goals jingle, as the panel lands.
  SoundAutoPlay jingle{"LevelGoalsPopup", 0.15f};

 protected:
  void Build() override;
};

}  // namespace game
