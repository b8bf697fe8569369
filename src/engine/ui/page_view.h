// Pages side by side that the finger scrolls: the content follows a drag,
// a quick short flick turns one page, any other drag snaps to the nearest
// page, and the snap eases in (the content closes a fixed fraction of the
// gap every second). Pages are the size of the view; only the pages that
// overlap the view are active, the others are neither drawn nor updated.
//
//   auto* pv = canvas.Root().AddChild<ui::PageView>("Pages");
//   pv->Stretch();
//   for (...) pv->AddPage<ui::Widget>("Page");
//   pv->callbackSelect = [](int page) { ... };
//   pv->SetPage(3);         // at once
//   pv->LerpToPage(4);      // eased
//
// A press that lands on a button inside a page stays the button's until the
// finger moves a few units along the paging axis; then the view takes it.
#pragma once
#include <functional>
#include <memory>

#include "engine/ui/widget.h"

namespace fw::ui {

class PageView : public Widget {
 public:
  explicit PageView(std::string name = "PageView");

  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;     // seconds
  float fastSwipeThresholdDistance = 100;  // local units
  float decelerationRate = 10;             // fraction of the gap closed per second
  float dragStartDistance = 8;             // local units before a button's press becomes a drag
  bool horizontal = true;
  // The page now selected: by a page change, or while dragging the page
  // nearest the content, when that differs from the last one told.
  std::function<void(int page)> callbackSelect;

  template <class T, class... Args>
  T* AddPage(Args&&... args) {
    return static_cast<T*>(AddPage(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Widget* AddPage(std::unique_ptr<Widget> page);
  Widget& Content() { return *content_; }
  int PageCount() const { return static_cast<int>(content_->Children().size()); }
  Widget* Page(int i) const;

  void Init(std::function<void(int)> callback) { callbackSelect = std::move(callback); }
  // Shows page i (clamped) at once; no callback.
  void SetPage(int i);
  // Shows page i at once and tells callbackSelect.
  void SetPageAndSelection(int i);
  // Eases to page i (clamped); makes it current and tells callbackSelect.
  void LerpToPage(int i);
  void NextScreen();
  void PreviousScreen();
  // The page whose position is closest to the content's (the first of equals).
  int GetNearestPage() const;
  int CurrentPage() const { return currentPage_; }
  // Content position in pages: 0 shows page 0, 1.5 half of pages 1 and 2.
  float ContentPosition() const { return pos_; }
  float PageSize() const { return pageSize_; }
  bool Snapping() const { return lerp_; }
  bool Dragging() const { return dragging_; }

  void Update(float dt) override;
  void OnPointerDown(Vec2 p) override;
  void OnPointerMove(Vec2 p) override;
  void OnPointerUp(Vec2 p, bool inside) override;
  bool WantsDrag(Vec2 pressPoint, Vec2 p) const override;

 protected:
  void BeforeChildLayout(Vec2 localSize) override;

 private:
  float Along(Vec2 canvasPoint) const;  // local units along the axis
  void Select(int page);
  void Cull();

  Widget* content_;
  float pageSize_ = 0;  // local units; 0 until the first layout
  float pos_ = 0;
  float lerpTo_ = 0;
  bool lerp_ = false;
  int currentPage_ = 0;
  int selected_ = -1;  // last page told to callbackSelect
  bool started_ = false;
  // Drag state; times come from the frame time given to Update.
  bool dragging_ = false;
  double now_ = 0;
  double dragTime_ = 0;
  float dragStartPos_ = 0;
  float dragStartAlong_ = 0;
};

}  // namespace fw::ui
