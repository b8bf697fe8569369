/*
 * Builds the shared pieces of a screen out of engine widgets, each added as a child of the parent
 * given and set up in place. The builders keep no state, and those that return a widget hand back
 * the child for the caller to adjust. Click handlers are moved into the buttons, so whatever they
 * capture by reference has to live as long as the button can be pressed.
 */
#include "game/screens/ScreenWidgets.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/GameApp.h"

namespace game::screenui {

void AddBackdrop(fw::ui::Widget& parent, const fw::render::Renderer& r) {
  auto* bg = parent.AddChild<fw::ui::Image>("Backdrop");
  bg->Stretch(-2);
  bg->SetSprite(r, "bg_menu");
  // Without the sprite a plain light blue stands in for the picture.
  if (!bg->sprite.Valid()) bg->color = {0.55f, 0.72f, 0.95f, 1};
}

fw::ui::Widget* AddTitle(fw::ui::Widget& parent, GameApp& app, const std::string& text, fw::Vec2 center) {
  auto* shadow = parent.AddChild<fw::ui::Text>("TitleShadow");
  shadow->text = text;
  shadow->font = app.Font();
  shadow->fontSize = 72;
  shadow->color = {0.25f, 0.1f, 0.4f, 0.5f};
  shadow->size = {520, 100};
  // The shadow is a second copy of the text; only the white one is returned, so changing that
  // later leaves the shadow as it was.
  shadow->position = {center.x + 3, center.y + 5};
  auto* t = parent.AddChild<fw::ui::Text>("Title");
  t->text = text;
  t->font = app.Font();
  t->fontSize = 72;
  t->color = {1, 1, 1, 1};
  t->size = {520, 100};
  t->position = center;
  return t;
}

fw::ui::Button* AddBigButton(fw::ui::Widget& parent, GameApp& app, const std::string& label, fw::Vec2 center,
                             fw::Vec2 size, std::string_view sprite, std::function<void()> onClick) {
  auto* b = parent.AddChild<fw::ui::Button>(label);
  b->SetSprite(app.Renderer(), sprite);
  b->slice = {40, 40, 40, 40};
  b->size = size;
  b->position = center;
  b->onClick = std::move(onClick);
  auto* t = b->AddChild<fw::ui::Text>("Label");
  t->text = label;
  t->font = app.Font();
  // The text scales with the button: a height of 90 gives a font size of 36.
  t->fontSize = size.y * 0.4f;
  t->color = {1, 1, 1, 1};
  t->size = {size.x - 20, size.y};
  t->position = {0, -3};
  return b;
}

fw::ui::Button* AddIconButton(fw::ui::Widget& parent, GameApp& app, const std::string& name, std::string_view sprite,
                              fw::Vec2 anchor, fw::Vec2 offset, fw::Vec2 size, std::function<void()> onClick) {
  auto* b = parent.AddChild<fw::ui::Button>(name);
  b->SetAnchor(anchor);
  b->position = offset;
  b->size = size;
  b->SetSprite(app.Renderer(), sprite);
  if (!b->sprite.Valid()) {
    b->color = {0.45f, 0.25f, 0.65f, 0.95f};
    b->cornerRadius = size.x / 2;
    auto* t = b->AddChild<fw::ui::Text>("Icon");
    // A name starting with P shows "II" in place of its letter, so "Pause" gives "II" and "Home"
    // gives "H".
    t->text = name.substr(0, 1) == "P" ? "II" : name.substr(0, 1);
    t->font = app.Font();
    t->fontSize = size.y * 0.45f;
    t->color = {1, 1, 1, 1};
    t->size = size;
  }
  b->onClick = std::move(onClick);
  return b;
}

}  // namespace game::screenui
