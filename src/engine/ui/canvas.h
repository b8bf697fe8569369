// The root of a widget tree: a virtual canvas (540 x 960 by default) fitted
// to the drawable. Letterbox keeps the whole canvas visible and centres it;
// Expand keeps the canvas width or height and grows the other axis so the
// canvas fills the screen (edge-anchored widgets follow the screen edges).
//
//   ui::Canvas canvas;
//   auto* play = canvas.Root().AddChild<ui::Button>("Play");
//   play->onClick = [] { ... };
//   // each frame, after input.BeginFrame():
//   canvas.Resize(window.PixelWidth(), window.PixelHeight());
//   canvas.HandlePointer(input);   // presses on widgets never reach the board
//   canvas.Update(dt);
//   canvas.Draw(renderer);         // between BeginFrame and EndFrame
#pragma once
#include "engine/input/pointer.h"
#include "engine/render/renderer.h"
#include "engine/ui/widget.h"

namespace fw::ui {

enum class FitMode { Letterbox, Expand };

class Canvas {
 public:
  explicit Canvas(Vec2 referenceSize = {540, 960}, FitMode fit = FitMode::Letterbox);

  Widget& Root() { return root_; }
  void Resize(int pixelW, int pixelH);
  // Canvas size after fitting (the reference size unless expanded).
  Vec2 Size() const { return size_; }
  float Scale() const { return scale_; }
  Vec2 Offset() const { return offset_; }
  Vec2 ScreenToCanvas(Vec2 pixel) const;
  Vec2 CanvasToScreen(Vec2 point) const;

  // Offers this frame's unconsumed events to the widgets in order, marking
  // the ones a widget takes: every event of a press that began on a raycast
  // target belongs to that widget until its release.
  void HandlePointer(input::PointerInput& input);
  // One event; returns true when a widget took it.
  bool HandleEvent(input::PointerEvent& e);
  Widget* HitTest(Vec2 canvasPoint);

  void Update(float dt);
  // Draws on the screen layer at `sortingOrder`; restores the caller's layer
  // and screen transform.
  void Draw(render::Renderer& r, int sortingOrder = 0);
  void Layout();

 private:
  Widget root_{"Canvas"};
  Vec2 reference_;
  FitMode fit_;
  Vec2 size_;
  float scale_ = 1;
  Vec2 offset_;
  Widget* captured_ = nullptr;
  Vec2 pressPoint_;  // canvas point of the captured press
};

}  // namespace fw::ui
