// Small builders for the in-level interface: pictures from the atlas,
// labels with a soft drop shadow, all in canvas units (origin top-left).
#pragma once
#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/scene/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace game::hud {

// A label and the darker copy drawn under it.
struct Label {
  fw::ui::Text* text = nullptr;
  fw::ui::Text* shadow = nullptr;
  void Set(const std::string& s);
  void SetColor(fw::Color c);
  void SetActive(bool on);
};

// A picture centred at `center` in its parent, `size` canvas units.
fw::ui::Image* AddImage(fw::ui::Widget& parent, const fw::render::Renderer& r, std::string_view sprite, fw::Vec2 center,
                        fw::Vec2 size, const std::string& name = "Image");
// A plain rounded panel without a sprite.
fw::ui::Image* AddPanel(fw::ui::Widget& parent, fw::Vec2 center, fw::Vec2 size, fw::Color color, float radius,
                        const std::string& name = "Panel");
// A label whose box is centred at `center`; `shadowOffset` 0 draws no shadow.
Label AddLabel(fw::ui::Widget& parent, fw::render::FontId font, const std::string& text, fw::Vec2 center, fw::Vec2 size,
               float fontSize, fw::Color color, float shadowOffset = 2,
               fw::render::Align align = fw::render::Align::Center, const std::string& name = "Label");

// The panel's colours.
inline const fw::Color kWhite{1, 1, 1, 1};
inline const fw::Color kInk{0.38f, 0.22f, 0.6f, 1};
inline const fw::Color kGold{1, 0.84f, 0.3f, 1};
// "Bump": a picture swells for a moment (a count moved).
fw::ui::AnimationClip BumpClip();
// A short burst of sparkles of `color` (a star or goal reached).
void SetupSparkles(fw::ui::ParticleView& v, const fw::render::Renderer& r, fw::Color color);

}  // namespace game::hud
