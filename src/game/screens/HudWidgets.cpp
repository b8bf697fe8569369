/*
 * Adds images, panels and labels to a parent widget, all placed through one helper, and hands back
 * raw pointers so that the caller can adjust them further. Two more helpers supply the bump
 * animation and the sparkle settings.
 */
#include "game/screens/HudWidgets.h"

namespace game::hud {

using fw::Color;
using fw::Vec2;
using fw::ui::Image;
using fw::ui::Text;
using fw::ui::Widget;

namespace {
// Places a widget by its centre in the parent's top-left based space.
void Place(Widget& w, Vec2 center, Vec2 size) {
  // Both anchors sit on the same corner, so the parent's size never stretches the widget.
  w.anchorMin = w.anchorMax = {0, 0};
  w.pivot = {0.5f, 0.5f};
  w.position = center;
  w.size = size;
}
}  // namespace

// Either pointer may be null: a label made with no shadow offset has no shadow, and a default one
// has neither text.
void Label::Set(const std::string& s) {
  if (text) text->text = s;
  if (shadow) shadow->text = s;
}

// The shadow keeps its own dark tint.
void Label::SetColor(Color c) {
  if (text) text->color = c;
}

void Label::SetActive(bool on) {
  if (text) text->active = on;
  if (shadow) shadow->active = on;
}

Image* AddImage(Widget& parent, const fw::render::Renderer& r, std::string_view sprite, Vec2 center, Vec2 size,
                const std::string& name) {
  auto* img = parent.AddChild<Image>(name);
  Place(*img, center, size);
  img->SetSprite(r, sprite);
  return img;
}

Image* AddPanel(Widget& parent, Vec2 center, Vec2 size, Color color, float radius, const std::string& name) {
  auto* img = parent.AddChild<Image>(name);
  Place(*img, center, size);
  img->color = color;
  img->cornerRadius = radius;
  return img;
}

Label AddLabel(Widget& parent, fw::render::FontId font, const std::string& s, Vec2 center, Vec2 size, float fontSize,
               Color color, float shadowOffset, fw::render::Align align, const std::string& name) {
  Label l;
  // The shadow is added first so that it lies under the text. An offset of 2 moves it 1 to the
  // right and 2 down.
  if (shadowOffset != 0) {
    l.shadow = parent.AddChild<Text>(name + "Shadow");
    Place(*l.shadow, center + Vec2{shadowOffset * 0.5f, shadowOffset}, size);
    l.shadow->font = font;
    l.shadow->fontSize = fontSize;
    l.shadow->color = {0.18f, 0.08f, 0.3f, 0.55f};
    l.shadow->align = align;
  }
  l.text = parent.AddChild<Text>(name);
  Place(*l.text, center, size);
  l.text->font = font;
  l.text->fontSize = fontSize;
  l.text->color = color;
  l.text->align = align;
  l.Set(s);
  return l;
}

fw::ui::AnimationClip BumpClip() {
  fw::ui::AnimationClip c;
  c.name = "Bump";
  // Swells to 1.22 at 0.09 s and is back at 1 by 0.25 s, so the picture ends at its own size.
  c.scale = {{{0, 1}, {0.09f, 1.22f}, {0.25f, 1}}, true};
  return c;
}

// Only fills in the settings; the burst appears when the caller plays the view.
void SetupSparkles(fw::ui::ParticleView& v, const fw::render::Renderer& r, Color color) {
  fw::ui::ParticleSettings& s = v.burst.settings;
  s.count = 14;
  s.speedMin = 70;
  s.speedMax = 190;
  s.lifetimeMin = 0.35f;
  s.lifetimeMax = 0.75f;
  s.gravity = {0, 260};
  s.startColor = color;
  s.startSize = 16;
  s.endSize = 4;
  s.sprite = r.FindSprite("sparkle");
}

}  // namespace game::hud
