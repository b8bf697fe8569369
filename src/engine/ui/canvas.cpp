/*
 * Fits a canvas of a reference size to the drawable, routes pointer events into its widget tree
 * and draws that tree. Resize sets the scale and offset that both input conversion and drawing
 * use. One widget at a time holds the press in captured_, until its Up, a takeover by an ancestor,
 * or its removal or hiding.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

namespace fw::ui {

Canvas::Canvas(Vec2 referenceSize, FitMode fit) : reference_(referenceSize), fit_(fit), size_(referenceSize) {
  root_.Stretch();
  Resize(static_cast<int>(referenceSize.x), static_cast<int>(referenceSize.y));
}

void Canvas::Resize(int pixelW, int pixelH) {
  float w = static_cast<float>(std::max(pixelW, 1)), h = static_cast<float>(std::max(pixelH, 1));
  float sx = w / reference_.x, sy = h / reference_.y;
  // The smaller ratio keeps the whole reference area visible. A 1080 x 2400 drawable with a 540 x
  // 960 reference gives ratios 2 and 2.5, so scale 2: Expand grows the canvas to 540 x 1200,
  // Letterbox leaves 240 pixels above and below.
  scale_ = std::min(sx, sy);
  size_ = reference_;
  if (fit_ == FitMode::Expand) {
    size_ = {w / scale_, h / scale_};
    offset_ = {0, 0};
  } else {
    offset_ = {(w - reference_.x * scale_) * 0.5f, (h - reference_.y * scale_) * 0.5f};
  }
}

Vec2 Canvas::ScreenToCanvas(Vec2 p) const { return {(p.x - offset_.x) / scale_, (p.y - offset_.y) / scale_}; }
Vec2 Canvas::CanvasToScreen(Vec2 p) const { return {offset_.x + p.x * scale_, offset_.y + p.y * scale_}; }

void Canvas::Layout() { root_.Layout({0, 0}, {1, 1}, size_); }

Widget* Canvas::HitTest(Vec2 canvasPoint) {
  Layout();
  return root_.HitTest(canvasPoint);
}

bool Canvas::HandleEvent(input::PointerEvent& e) {
  if (e.consumed) return false;
  Vec2 p = ScreenToCanvas(e.screenPos);
  // A widget removed or hidden while held loses its press quietly.
  if (captured_ && (!root_.Contains(captured_) || !captured_->ActiveInHierarchy())) {
    // A hidden widget still in the tree gets an Up outside, which clears its held state without a
    // click. One no longer in the tree may be destroyed, so its pointer is only compared.
    if (root_.Contains(captured_)) captured_->OnPointerUp(p, false);
    captured_ = nullptr;
  }
  if (captured_) {
    e.consumed = true;
    Widget* w = captured_;
    Layout();
    if (e.kind == input::PointerEvent::Up) {
      captured_ = nullptr;
      w->OnPointerUp(p, w->CanvasRect().Contains(p));  // may destroy w: last use
    } else if (e.kind == input::PointerEvent::Move) {
      for (Widget* up = w->Parent(); up; up = up->Parent()) {
        if (!up->WantsDrag(pressPoint_, p)) continue;
        w->OnPointerUp(p, false);
        captured_ = up;
        // Replaying Down at the original press point makes the new holder measure the drag from
        // where the finger landed; the Move below then brings it up to date.
        up->OnPointerDown(pressPoint_);
        w = up;
        break;
      }
      w->OnPointerMove(p);
    } else {
      pressPoint_ = p;
      w->OnPointerDown(p);  // a second Down without Up: start over on the same widget
    }
    return true;
  }
  if (e.kind != input::PointerEvent::Down) return false;
  Widget* hit = HitTest(p);
  if (!hit) return false;
  e.consumed = true;
  captured_ = hit;
  pressPoint_ = p;
  hit->OnPointerDown(p);
  return true;
}

void Canvas::HandlePointer(input::PointerInput& input) {
  for (input::PointerEvent& e : input.Events()) HandleEvent(e);
}

void Canvas::Update(float dt) { root_.Update(dt); }

void Canvas::Draw(render::Renderer& r, int sortingOrder) {
  Layout();
  render::Layer previous = r.CurrentLayer();
  Vec2 prevOffset = r.ScreenOffset();
  float prevScale = r.ScreenScale();
  r.SetLayer(render::Layer::Screen);
  r.SetScreenTransform(offset_, scale_);
  root_.Draw(r, {1, sortingOrder});
  r.SetScreenTransform(prevOffset, prevScale);
  r.SetLayer(previous);
}

}  // namespace fw::ui
