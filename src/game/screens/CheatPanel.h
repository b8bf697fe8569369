// Development builds only: two small buttons in a level that jump to the
// previous or the next level.
#pragma once
#include "engine/ui/widget.h"

namespace game {

class GameApp;

class CheatPanel : public fw::ui::Widget {
 public:
  explicit CheatPanel(GameApp& app);
  void _OnClickPrev();
  void _OnClickNext();

 private:
  GameApp& app_;
};

}  // namespace game
