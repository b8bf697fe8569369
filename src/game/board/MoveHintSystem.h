// The idle hint: markers and the "Pressed" animation on one playable
// group, shown once the board has rested a while, gone at the next touch.
#pragma once
#include <string>
#include <vector>

#include "game/board/BoardSystem.h"

namespace fw::scene {
class Animator;
}

namespace game {

class MoveHintSystem : public BoardSystem {
 public:
  explicit MoveHintSystem(GameContext* ctx) : BoardSystem(ctx) { suggestionAnim.reserve(8); }
  std::string Name() const override { return "MoveHintSystem"; }
  fw::ecs::SystemGroup Group() const override { return fw::ecs::SystemGroup::Presentation; }

  void DisplaySuggetion(const std::vector<int>& indexList);
  void DestroySuggetion();

  bool isSuggestShowing = false;
  std::vector<fw::scene::Animator*> suggestionAnim;

 protected:
  void OnUpdate() override {}
};

}  // namespace game
