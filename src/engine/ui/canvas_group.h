// Fades, locks or lets clicks through a whole subtree at once.
#pragma once
#include "engine/ui/widget.h"

namespace fw::ui {

class CanvasGroup : public Widget {
 public:
  explicit CanvasGroup(std::string name = "CanvasGroup") : Widget(std::move(name)) { Stretch(); }

  float alpha = 1;             // multiplies every child's alpha
  bool interactable = true;    // false: buttons below ignore clicks
  bool blocksRaycasts = true;  // false: presses pass through the subtree

 protected:
  float GroupAlpha() const override { return alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
  bool GroupBlocksRaycasts() const override { return blocksRaycasts; }
  bool GroupInteractable() const override { return interactable; }
};

}  // namespace fw::ui
