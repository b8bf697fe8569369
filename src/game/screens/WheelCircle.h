// The lucky wheel on screen: the baked wheel with each segment's prize on
// it, turned by a WheelTurn; the prize under the pointer at the top when it
// stops is the drawn one.
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/widget.h"
#include "game/meta/WheelTurn.h"
#include "game/model/PowerupItemConfig.h"

namespace game {

class WheelCircle : public fw::ui::Widget {
 public:
  WheelCircle(const fw::render::Renderer& r, fw::render::FontId font);

  int totalItem = WheelTurn::TotalItem;
  // Starts a turn to segment `index`; `callBack` runs when it stops.
  void OnSpin(int index, int dir, int turns, std::function<void()> callBack);
  void OnFinishSpin();
  void SetItems(const std::vector<PowerupItemConfig>& items) { items_ = items; }
  void Update(float dt) override;
  bool Turning() const { return turn_.Turning(); }
  const WheelTurn& Turn() const { return turn_; }

 protected:
  void DrawSelf(fw::render::Renderer& r, const fw::ui::DrawContext& ctx) override;

 private:
  const fw::render::Renderer& r_;
  fw::render::FontId font_;
  WheelTurn turn_;
  std::function<void()> callBack_;
  std::vector<PowerupItemConfig> items_;
};

}  // namespace game
