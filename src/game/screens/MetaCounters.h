// The coins and lives as stored, on a screen's top bar: a heart with the
// lives and a coin with the balance, read again each frame. The economy
// puts its own counters (with their refill clock and shop buttons) there
// through the map hooks; these stand in while it does not.
#pragma once
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace game {

class GameApp;

class MetaCounters : public fw::ui::Widget {
 public:
  explicit MetaCounters(GameApp& app);
  void Update(float dt) override;
  const std::string& LivesText() const { return lives_->text; }
  const std::string& CoinsText() const { return coins_->text; }

 private:
  GameApp& app_;
  fw::ui::Text* lives_ = nullptr;
  fw::ui::Text* coins_ = nullptr;
};

}  // namespace game
