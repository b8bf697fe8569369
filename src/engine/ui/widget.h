// The retained interface layer: a tree of widgets on a virtual canvas
// (canvas units, origin top-left, y down), laid out, hit-tested and drawn
// through the Renderer's screen layer by a Canvas.
//
// Layout: anchorMin/anchorMax pick a box inside the parent (0..1 of its
// size). The widget's size is that box's size plus `size`, so with equal
// anchors `size` is the size itself and with anchors 0..1 it is a margin.
// `position` moves the pivot away from its anchored place; `scale` scales
// the widget and its children about the pivot.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"
#include "engine/scene/animator.h"

namespace fw::ui {

// Widgets animate with the scene's animator (read, not written to a transform).
using scene::AnimationClip;
using scene::Animator;

struct DrawContext {
  float alpha = 1;       // product of the canvas groups and animators above
  int sortingOrder = 0;  // the canvas's; tree order decides within it
};

class Widget {
 public:
  explicit Widget(std::string name = "Widget") : name(std::move(name)) {}
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  std::string name;
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size{100, 100};
  Vec2 scale{1, 1};
  bool active = true;
  // Takes pointer presses that land on it (and so hides them from the board).
  bool raycastTarget = false;

  void SetAnchor(Vec2 a) { anchorMin = anchorMax = a; }
  // Fills the parent, inset by `margin` on every side.
  void Stretch(float margin = 0);

  template <class T, class... Args>
  T* AddChild(Args&&... args) {
    return static_cast<T*>(AddChild(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Widget* AddChild(std::unique_ptr<Widget> child);
  std::unique_ptr<Widget> RemoveChild(Widget* child);
  const std::vector<std::unique_ptr<Widget>>& Children() const { return children_; }
  Widget* Parent() const { return parent_; }
  Widget* Find(std::string_view childName);  // depth first
  void SetAsLastSibling();
  bool ActiveInHierarchy() const;
  // This or a descendant. Searches down the tree without touching `w`, so
  // a pointer to a widget that was destroyed is safe to ask about.
  bool Contains(const Widget* w) const;

  // An animator whose scale and alpha multiply this widget's.
  Animator& AddAnimator(Animator a = Animator::WithDefaultStates());
  Animator* GetAnimator() const { return animator_.get(); }

  // Canvas rectangle and scale from the last layout.
  Rect CanvasRect() const { return canvasRect_; }
  // Own size in local units (before any scale) from the last layout.
  Vec2 LocalSize() const { return localSize_; }
  Vec2 CanvasScale() const { return canvasScale_; }

  virtual void Update(float dt);

  // Pointer hooks, in canvas units. A widget gets Down when a press lands on
  // it, then every Move and the Up of that press.
  virtual void OnPointerDown(Vec2 p) { (void)p; }
  virtual void OnPointerMove(Vec2 p) { (void)p; }
  virtual void OnPointerUp(Vec2 p, bool inside) { (void)p, (void)inside; }
  // Asked of the widgets above a held one on every move of its press: true
  // takes the press over (a scrolling parent under a button dragged
  // sideways). The held widget gets an Up outside; the taker a Down at
  // `pressPoint`, then the move.
  virtual bool WantsDrag(Vec2 pressPoint, Vec2 p) const {
    (void)pressPoint, (void)p;
    return false;
  }

  // Lays out this subtree inside a parent of `parentSize` whose local
  // point (0, 0) maps to `origin` on the canvas at `parentScale`.
  void Layout(Vec2 origin, Vec2 parentScale, Vec2 parentSize);
  void Draw(render::Renderer& r, DrawContext ctx);
  // Topmost active raycast target under the point, or null.
  Widget* HitTest(Vec2 p);

 protected:
  virtual void DrawSelf(render::Renderer& r, const DrawContext& ctx) { (void)r, (void)ctx; }
  // Runs in Layout once this widget's size is known, before its children
  // are placed: the place to move children that follow the widget's size.
  virtual void BeforeChildLayout(Vec2 localSize) { (void)localSize; }
  virtual float GroupAlpha() const { return 1; }
  virtual bool GroupBlocksRaycasts() const { return true; }
  virtual bool GroupInteractable() const { return true; }
  virtual Vec2 FeedbackScale() const { return {1, 1}; }
  // True when every canvas group above allows interaction.
  bool GroupsInteractable() const;

 private:
  Widget* parent_ = nullptr;
  std::vector<std::unique_ptr<Widget>> children_;
  std::unique_ptr<Animator> animator_;
  Rect canvasRect_;
  Vec2 canvasScale_{1, 1};
  Vec2 localSize_;
};

}  // namespace fw::ui
