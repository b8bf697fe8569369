/*
 * Lays out a reward slot in proportion to the size it is given, then fills in picture and amount.
 * The overload for a config item chooses a sprite with SpriteFor and hands over to the plain one.
 * The renderer is held by reference and must outlive the slot.
 */
#include "game/screens/PowerupBoosterItem.h"

namespace game {

PowerupBoosterItem::PowerupBoosterItem(const fw::render::Renderer& r, fw::render::FontId font, fw::Vec2 sz)
    : Widget("Reward"), r_(r) {
  size = sz;
  imgItem = AddChild<fw::ui::Image>("Picture");
  imgItem->preserveAspect = true;
  // For a height of 80 the picture is 57.6 high and spans -38.4 to 19.2 around the centre; the
  // amount below spans 18.4 to 42.4.
  imgItem->size = {sz.x, sz.y * 0.72f};
  imgItem->position = {0, -sz.y * 0.12f};
  txtValue = AddChild<fw::ui::Text>("Amount");
  txtValue->font = font;
  txtValue->fontSize = sz.y * 0.26f;
  txtValue->color = {0.35f, 0.18f, 0.45f, 1};
  txtValue->size = {sz.x + 30, sz.y * 0.3f};
  txtValue->position = {0, sz.y * 0.38f};
}

void PowerupBoosterItem::ParseItem(std::string_view sprite, int value, const std::string& prefix) {
  imgItem->SetSprite(r_, sprite);
  txtValue->text = prefix + std::to_string(value);
}

void PowerupBoosterItem::ParseItem(const PowerupItemConfig& item, const std::string& prefix) {
  ParseItem(SpriteFor(r_, item), item.value, prefix);
}

std::string PowerupBoosterItem::SpriteFor(const fw::render::Renderer& r, const PowerupItemConfig& item) {
  if (!item.spr.empty() && r.FindSprite(item.spr).Valid()) return item.spr;
  switch (item.powerupType) {
    case PowerupType::Crusher:
      return "crusher";
    case PowerupType::Bomb:
      return "bomb";
    case PowerupType::Swap:
      return "swap";
    case PowerupType::ColorBomb:
      return "color_bomb";
    // Coins end up here, and so does a powerup type without a case above.
    default:
      return "reward_coins";
  }
}

}  // namespace game
