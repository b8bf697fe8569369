// What the sample adverts look like: a full-screen card plainly labelled as
// a sample advert, with its countdown and a close button, over everything
// (it takes every press while it shows), and the banner strip at the top.
#pragma once
#include "engine/input/pointer.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/services/SampleAdService.h"

namespace game {

class SampleAdLayer {
 public:
  SampleAdLayer(SampleAdService& ads, const fw::render::Renderer& r, fw::render::FontId font);

  void Resize(int pixelW, int pixelH) { canvas_.Resize(pixelW, pixelH); }
  // Takes the frame's presses while the card shows; returns whether it did.
  bool HandlePointer(fw::input::PointerInput& input);
  void Update(float dt);
  void Draw(fw::render::Renderer& r);
  bool CardShown() const { return card_->active; }
  bool BannerShown() const { return banner_->active; }
  fw::ui::Canvas& Canvas() { return canvas_; }
  // What a script run would print about the card, empty when none shows.
  std::string StatusText() const;

 private:
  void Sync();
  SampleAdService& ads_;
  fw::ui::Canvas canvas_{{540, 960}, fw::ui::FitMode::Expand};
  fw::ui::CanvasGroup* card_ = nullptr;
  fw::ui::Text* kind_ = nullptr;
  fw::ui::Text* countdown_ = nullptr;
  fw::ui::Button* close_ = nullptr;
  fw::ui::Widget* banner_ = nullptr;
};

}  // namespace game
