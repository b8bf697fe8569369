// Builders shared by the screens: the menu backdrop, a title, big labelled
// buttons and icon buttons (canvas units; the button's name is its label,
// which is how tests and scripts find it).
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

namespace game {
class GameApp;
}

namespace game::screenui {

void AddBackdrop(fw::ui::Widget& parent, const fw::render::Renderer& r);
fw::ui::Widget* AddTitle(fw::ui::Widget& parent, GameApp& app, const std::string& text, fw::Vec2 center);
fw::ui::Button* AddBigButton(fw::ui::Widget& parent, GameApp& app, const std::string& label, fw::Vec2 center,
                             fw::Vec2 size, std::string_view sprite, std::function<void()> onClick);
// An icon button placed at `anchor` of the parent, moved by `offset`; with
// no such sprite it draws a round plate with the name's first letter.
fw::ui::Button* AddIconButton(fw::ui::Widget& parent, GameApp& app, const std::string& name, std::string_view sprite,
                              fw::Vec2 anchor, fw::Vec2 offset, fw::Vec2 size, std::function<void()> onClick);

}  // namespace game::screenui
