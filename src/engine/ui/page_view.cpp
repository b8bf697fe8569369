/*
 * Scrolls pages by one fractional position, pos_, counted in pages. Drags write it directly,
 * Update eases it towards lerpTo_, and Cull turns it into page offsets and active flags. The page
 * length comes from layout, so moves are ignored until the first layout has run.
 */
#include "engine/ui/page_view.h"

#include <algorithm>
#include <cmath>

namespace fw::ui {

PageView::PageView(std::string name) : Widget(std::move(name)) {
  raycastTarget = true;  // presses between the buttons scroll too
  content_ = AddChild<Widget>("Content");
  content_->Stretch();
}

Widget* PageView::AddPage(std::unique_ptr<Widget> page) {
  Widget* w = content_->AddChild(std::move(page));
  w->Stretch();
  Cull();
  return w;
}

Widget* PageView::Page(int i) const {
  if (i < 0 || i >= PageCount()) return nullptr;
  return content_->Children()[static_cast<size_t>(i)].get();
}

void PageView::SetPage(int i) {
  // Stops the first Update from jumping to startingPage over a page chosen earlier.
  started_ = true;
  const int n = PageCount();
  i = std::clamp(i, 0, std::max(0, n - 1));
  pos_ = lerpTo_ = static_cast<float>(i);
  lerp_ = false;
  currentPage_ = i;
  for (const auto& page : content_->Children()) page->scale = {1, 1};
  Cull();
}

void PageView::SetPageAndSelection(int i) {
  SetPage(i);
  Select(currentPage_);
}

void PageView::LerpToPage(int i) {
  const int n = PageCount();
  if (n == 0) return;
  started_ = true;
  i = std::clamp(i, 0, n - 1);
  lerpTo_ = static_cast<float>(i);
  lerp_ = true;
  // The page becomes current and is announced now, before the content has arrived.
  currentPage_ = i;
  Select(i);
}

void PageView::NextScreen() {
  if (currentPage_ < PageCount() - 1) LerpToPage(currentPage_ + 1);
}

void PageView::PreviousScreen() { LerpToPage(std::max(0, currentPage_ - 1)); }

int PageView::GetNearestPage() const {
  int best = 0;
  float bestDist = INFINITY;
  for (int i = 0; i < PageCount(); ++i) {
    const float d = std::fabs(static_cast<float>(i) - pos_);
    if (d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  return best;
}

void PageView::Select(int page) {
  if (page == selected_) return;
  // Stored before the callback, so a handler that asks for the same page again does not recurse.
  selected_ = page;
  if (callbackSelect) callbackSelect(page);
}

void PageView::Update(float dt) {
  if (!active) return;
  now_ += dt;
  if (!started_) SetPage(startingPage);
  if (lerp_ && !dragging_) {
    // At rate 10 a 0.016 s frame closes 16% of the gap; the cap at 1 keeps a long frame from
    // overshooting.
    pos_ += (lerpTo_ - pos_) * std::min(decelerationRate * dt, 1.f);
    const float unitsLeft = (lerpTo_ - pos_) * std::max(pageSize_, 1.f);
    // Squared test for less than half a unit left, where the ease would otherwise creep on.
    if (unitsLeft * unitsLeft < 0.25f) {
      pos_ = lerpTo_;
      lerp_ = false;
      Select(GetNearestPage());
    }
    Cull();
  }
  Widget::Update(dt);
}

float PageView::Along(Vec2 p) const {
  const Rect r = CanvasRect();
  const Vec2 s = CanvasScale();
  // Dividing by the canvas scale gives local units, comparable with pageSize_ and the drag
  // thresholds at any widget scale.
  return horizontal ? (p.x - r.x) / (s.x != 0 ? s.x : 1) : (p.y - r.y) / (s.y != 0 ? s.y : 1);
}

bool PageView::WantsDrag(Vec2 pressPoint, Vec2 p) const {
  if (!active || PageCount() < 2) return false;
  return std::fabs(Along(p) - Along(pressPoint)) > dragStartDistance;
}

void PageView::OnPointerDown(Vec2 p) {
  lerp_ = false;  // the finger holds the content where it is
  dragging_ = true;
  dragTime_ = now_;
  dragStartPos_ = pos_;
  dragStartAlong_ = Along(p);
}

void PageView::OnPointerMove(Vec2 p) {
  if (!dragging_ || pageSize_ <= 0) return;
  const float last = static_cast<float>(std::max(0, PageCount() - 1));
  // Dragging back by 270 units on 540-unit pages from page 1 gives 1 + 270 / 540 = 1.5.
  float raw = dragStartPos_ + (dragStartAlong_ - Along(p)) / pageSize_;
  // Past either end the content follows at half speed, so the edge is felt.
  if (raw < 0) raw *= 0.5f;
  // With three pages last is 2, so a raw position of 2.4 becomes 2.2.
  if (raw > last) raw = last + (raw - last) * 0.5f;
  pos_ = raw;
  Cull();
  Select(GetNearestPage());
}

void PageView::OnPointerUp(Vec2 p, bool inside) {
  (void)inside;
  if (!dragging_) return;
  // Applies the release point first, so the distance below includes it; dragging_ must still be
  // true or the move is ignored.
  OnPointerMove(p);
  dragging_ = false;
  const float d = (pos_ - dragStartPos_) * pageSize_;  // > 0: the content went towards the next page
  const bool quick = now_ - dragTime_ < fastSwipeThresholdTime;
  const float limit = pageSize_;  // a drag longer than a page is placed, not flicked
  if (quick && std::fabs(d) > fastSwipeThresholdDistance && std::fabs(d) < limit) {
    // Counts from currentPage_, which a drag leaves alone, not from the nearest page. LerpToPage
    // clamps a flick past either end.
    LerpToPage(d > 0 ? currentPage_ + 1 : currentPage_ - 1);
  } else {
    LerpToPage(GetNearestPage());
  }
}

void PageView::BeforeChildLayout(Vec2 localSize) {
  pageSize_ = std::trunc(horizontal ? localSize.x : localSize.y);
  // Places the pages with the new size before they are laid out in this same pass.
  Cull();
}

void PageView::Cull() {
  const auto& pages = content_->Children();
  for (size_t i = 0; i < pages.size(); ++i) {
    Widget& page = *pages[i];
    const float at = (static_cast<float>(i) - pos_) * pageSize_;
    page.position = horizontal ? Vec2{at, 0} : Vec2{0, at};
    // The strict comparison leaves one page active at position 1 and two, pages 1 and 2, at 1.5.
    // It overwrites any active flag set on a page from outside.
    page.active = std::fabs(static_cast<float>(i) - pos_) < 1.f;
  }
}

}  // namespace fw::ui
