/*
 * Implements the widget tree: parents own their children and children point back without owning.
 * Layout runs from the root down and stores each widget's canvas rectangle and scale, which hit
 * tests and drawing then read, so it must run first after a change. Children draw in list order
 * and are hit-tested in reverse, so the one on top gets the press.
 */
#include "engine/ui/widget.h"

#include <algorithm>

namespace fw::ui {

Widget::~Widget() = default;

void Widget::Stretch(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  position = {0, 0};
  // Size is added to the anchor box, so a margin of 10 needs -20 to inset both sides.
  size = {-2 * margin, -2 * margin};
}

Widget* Widget::AddChild(std::unique_ptr<Widget> child) {
  if (!child) return nullptr;
  if (child->parent_) child = child->parent_->RemoveChild(child.get());
  child->parent_ = this;
  children_.push_back(std::move(child));
  return children_.back().get();
}

std::unique_ptr<Widget> Widget::RemoveChild(Widget* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  // A widget that is not a direct child gives null and changes nothing; otherwise ownership passes
  // to the caller.
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Widget> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

Widget* Widget::Find(std::string_view childName) {
  for (auto& c : children_) {
    if (c->name == childName) return c.get();
    if (Widget* w = c->Find(childName)) return w;
  }
  return nullptr;
}

void Widget::SetAsLastSibling() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
  // Moves this widget to the end and keeps the others in order: B in A, B, C gives A, C, B, so B
  // draws on top.
  std::rotate(it, it + 1, sib.end());
}

bool Widget::ActiveInHierarchy() const { return active && (!parent_ || parent_->ActiveInHierarchy()); }

bool Widget::Contains(const Widget* w) const {
  if (w == this) return true;
  for (auto& c : children_)
    if (c->Contains(w)) return true;
  return false;
}

bool Widget::GroupsInteractable() const {
  for (const Widget* w = this; w; w = w->parent_)
    if (!w->GroupInteractable()) return false;
  return true;
}

Animator& Widget::AddAnimator(Animator a) {
  // Replaces any earlier animator, which leaves references to that one dangling.
  animator_ = std::make_unique<Animator>(std::move(a));
  return *animator_;
}

void Widget::Update(float dt) {
  if (!active) return;
  if (animator_) animator_->Update(dt);
  // Index loop: an update may add children (never remove them mid-update).
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Update(dt);
}

void Widget::Layout(Vec2 origin, Vec2 parentScale, Vec2 parentSize) {
  Vec2 boxMin{anchorMin.x * parentSize.x, anchorMin.y * parentSize.y};
  Vec2 boxMax{anchorMax.x * parentSize.x, anchorMax.y * parentSize.y};
  Vec2 box = boxMax - boxMin;
  localSize_ = box + size;
  Vec2 pivotPos{boxMin.x + box.x * pivot.x + position.x, boxMin.y + box.y * pivot.y + position.y};
  Vec2 fb = FeedbackScale();
  float anim = animator_ ? animator_->Scale() : 1.f;
  Vec2 s{scale.x * fb.x * anim, scale.y * fb.y * anim};
  // Scaling keeps the pivot in place. A 100-unit widget centred in a 540-unit parent has its
  // corner at 270 - 50 = 220; at scale 0.92 the corner moves to 270 - 46 = 224.
  Vec2 corner{pivotPos.x - pivot.x * localSize_.x * s.x, pivotPos.y - pivot.y * localSize_.y * s.y};
  Vec2 o{origin.x + corner.x * parentScale.x, origin.y + corner.y * parentScale.y};
  // Press feedback and animator scale are part of this product, so children shrink and grow with
  // the widget.
  canvasScale_ = {s.x * parentScale.x, s.y * parentScale.y};
  canvasRect_ = {o.x, o.y, localSize_.x * canvasScale_.x, localSize_.y * canvasScale_.y};
  BeforeChildLayout(localSize_);
  for (auto& c : children_) c->Layout(o, canvasScale_, localSize_);
}

void Widget::Draw(render::Renderer& r, DrawContext ctx) {
  if (!active) return;
  // The context is a copy, so this fade reaches the widget's subtree but not its siblings.
  ctx.alpha *= GroupAlpha() * (animator_ ? animator_->Alpha() : 1.f);
  if (ctx.alpha <= 0) return;
  DrawSelf(r, ctx);
  for (auto& c : children_) c->Draw(r, ctx);
}

Widget* Widget::HitTest(Vec2 p) {
  if (!active || !GroupBlocksRaycasts()) return nullptr;
  // Children are tried even when the point is outside this widget's rectangle, so parts that stick
  // out still take presses. Alpha is not checked, so a fully faded widget can still be hit.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if (Widget* hit = (*it)->HitTest(p)) return hit;
  return raycastTarget && canvasRect_.Contains(p) ? this : nullptr;
}

}  // namespace fw::ui
