// The home screen's promoted-games panel: hidden until a usable list came
// from the network, then up to four entries (icon and plain-text title);
// an entry opens its checked link. Icons arrive later and replace the
// placeholder as they come.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/LoadJsonFromUrl.h"

namespace game {

class GameApp;

class CrossPromotionPanel : public fw::ui::Widget {
 public:
  static constexpr int Shown = 4;
  CrossPromotionPanel(GameApp& app, const LoadJsonFromUrl& list);

  void Update(float dt) override;
  // Titles shown, in order (tests and the status line).
  std::vector<std::string> Titles() const;
  bool Showing() const { return body_->active; }

 protected:
  void DrawSelf(fw::render::Renderer& r, const fw::ui::DrawContext& ctx) override;

 private:
  struct Slot {
    fw::ui::Button* button = nullptr;
    fw::ui::Image* icon = nullptr;
    fw::ui::Text* title = nullptr;
    std::string url;
    bool iconUploaded = false;
  };
  void Rebuild();
  GameApp& app_;
  const LoadJsonFromUrl& list_;
  fw::ui::Widget* body_ = nullptr;  // hidden while no list; the panel itself keeps updating
  std::vector<Slot> slots_;
  int version_ = -1;
  int serial_ = 0;
};

}  // namespace game
