// Base of every popup: a full-screen layer (a dim backdrop that takes the
// presses, and the panel that scales in and out) opened and closed only
// through the GameManager, which makes one per scene and path and reuses it.
//
// Show: panel scale 0 -> 1 (ease out back) and alpha 0 -> 1 over
// transitionTime, then callbackShow. Hide: scale to 0 (linear) and fade,
// then OnClosed and the popup goes inactive. The three callbacks fire at
// most once per show.
#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class GameApp;
class BaseScreen;

class Popup : public fw::ui::CanvasGroup {
 public:
  explicit Popup(std::string name);
  ~Popup() override;

  // Called once by the manager right after it made the popup.
  void Bind(GameApp& app, std::string path);
  const std::string& Path() const { return path_; }
  // The path's last part ("Popups/WinPopup" -> "WinPopup").
  std::string ShortName() const;
  GameApp& App() const { return *app_; }
  BaseScreen* ParentScreen() const;

  fw::ui::Widget* panel = nullptr;
  fw::ui::Image* dim = nullptr;
  float transitionTime = 0.2f;
  std::any data;

  virtual void OnShow(std::any showData, std::function<void()> callback);
  virtual void AnimationShow();
  virtual void OnCompleteShow();
  virtual void OnHide();
  virtual void AnimationHide();
  virtual void OnCompleteHide();
  virtual void OnCloseDialog();
  virtual void ClickCloseDialog();
  // Both replace OnClosed: callers come back to a popup after another.
  void SetActionOpen(std::function<void()> callback) { SetActionClose(std::move(callback)); }
  void SetActionClose(std::function<void()> callback);
  void AddOnClosing(std::function<void()> callback) { onClosing_.push_back(std::move(callback)); }
  void AddOnClosed(std::function<void()> callback) { onClosed_.push_back(std::move(callback)); }

  // What a script run prints about the open popup (its title by default).
  virtual std::string StatusText() const { return ribbonText ? ribbonText->text : ""; }
  // Shown and not closing.
  bool IsOpen() const { return active && !hiding_; }
  bool IsHiding() const { return hiding_; }

 protected:
  // Builds the widgets once, after Bind.
  virtual void Build() = 0;

  // Helpers for the popups' layouts (canvas units, centred in the panel).
  // The title ribbon spans 39 units above the panel's top edge to 47 below.
  static constexpr float RibbonTop = -39;
  // Where a counter 60 units high (coins, lives) sits above the panel, its
  // centre from the panel's top edge: clear of the ribbon.
  static constexpr float CounterAboveRibbonY = RibbonTop - 36;
  fw::ui::Widget* MakePanel(fw::Vec2 size, const std::string& ribbonTitle = "");
  fw::ui::Button* AddButton(fw::ui::Widget& parent, const std::string& label, fw::Vec2 center, fw::Vec2 size,
                            std::string_view sprite, std::function<void()> onClick, float fontSize = 34);
  fw::ui::Button* AddCloseButton(std::function<void()> onClick);
  fw::ui::Text* AddText(fw::ui::Widget& parent, const std::string& text, fw::Vec2 center, fw::Vec2 size, float fontSize,
                        fw::Color color = {0.35f, 0.18f, 0.45f, 1});
  fw::ui::Image* AddSprite(fw::ui::Widget& parent, std::string_view sprite, fw::Vec2 center, fw::Vec2 size);
  void SetLabel(fw::ui::Button* b, const std::string& label);
  // The text shown on a button (its first text child).
  static fw::ui::Text* LabelOf(fw::ui::Widget* b);
  void PlaySound(const std::string& name) const;
  void Click() const { PlaySound("Button"); }
  // Runs `f` after `seconds` unless the popup closes or hides first.
  void After(float seconds, std::function<void()> f);
  const fw::render::Renderer& R() const;
  fw::render::FontId Font() const;
  fw::ui::Text* ribbonText = nullptr;

 private:
  void FireOnce(std::vector<std::function<void()>>& list);
  GameApp* app_ = nullptr;
  std::string path_;
  std::function<void()> callbackShow_;
  std::vector<std::function<void()>> onClosing_;
  std::vector<std::function<void()>> onClosed_;
  bool hiding_ = false;
  int showSerial_ = 0;
};

}  // namespace game
