// A clickable image. A press on it is consumed (the board never sees it),
// shrinks the button while held and clicks when released over it.
#pragma once
#include <functional>

#include "engine/ui/image.h"

namespace fw::ui {

class Button : public Image {
 public:
  explicit Button(std::string name = "Button") : Image(std::move(name)) { raycastTarget = true; }

  // A button that is not interactable (or sits under a canvas group that is
  // not) still takes presses but neither clicks nor shrinks.
  bool interactable = true;
  std::function<void()> onClick;
  float pressedScale = 0.92f;

  bool IsInteractable() const { return interactable && GroupsInteractable(); }
  bool IsPressed() const { return held_ && inside_; }

  void Update(float dt) override;
  void OnPointerDown(Vec2 p) override;
  void OnPointerMove(Vec2 p) override;
  void OnPointerUp(Vec2 p, bool inside) override;

 protected:
  Vec2 FeedbackScale() const override { return {feedback_, feedback_}; }

 private:
  bool held_ = false;
  bool inside_ = false;
  float feedback_ = 1;
};

}  // namespace fw::ui
