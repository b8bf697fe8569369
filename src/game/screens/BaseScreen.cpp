/*
 * Sets up a canvas with content below popups, designed for 540 by 960, and advances the shared
 * clock, tweens and delayed calls each frame. Start registers the screen with the manager.
 */
#include "game/screens/BaseScreen.h"

#include "engine/base/clock.h"
#include "engine/tween/tween.h"
#include "game/screens/GameApp.h"
#include "game/services/Invoker.h"

namespace game {

BaseScreen::BaseScreen(GameApp& app, std::string sceneName)
    : app_(app), sceneName_(std::move(sceneName)), canvas_({540, 960}, fw::ui::FitMode::Expand) {
  content_ = canvas_.Root().AddChild<fw::ui::Widget>("Content");
  content_->Stretch();
  popupLayer_ = canvas_.Root().AddChild<fw::ui::Widget>("Popups");
  popupLayer_->Stretch();
  canvas_.Resize(app.PixelWidth(), app.PixelHeight());
}

BaseScreen::~BaseScreen() {
  // Another screen may have registered already, so only this screen's own entry is cleared.
  if (GameManager* m = app_.ManagerIfAny(); m && m->GetScene() == this) m->setBaseScene(nullptr);
}

void BaseScreen::Start() {
  started_ = true;
  app_.Manager().setBaseScene(this);
}

void BaseScreen::Simulate(float dt) {
  fw::Clock().Advance(dt);
  fw::tween::Tweens().Update(dt);
  Invoker::Instance().Update();
}

}  // namespace game
