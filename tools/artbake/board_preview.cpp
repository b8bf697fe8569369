// A mock level drawn from the sprites, to judge them together the way a
// player sees them.
#include <map>

#include "atlas_packer.h"

namespace art {
void GameBackground(Canvas& c);

Image BoardPreview(const std::vector<SpriteDef>& sprites, int scale) {
  std::map<std::string, const SpriteDef*> byName;
  for (const auto& s : sprites) byName[s.name] = &s;
  const int cells = 7, cell = 100 * scale, margin = 50 * scale;
  Canvas board(cells * cell + 2 * margin, cells * cell + 2 * margin + 100 * scale, static_cast<float>(scale));
  GameBackground(board);
  std::map<std::string, Canvas> cache;
  // Places a sprite with its pivot on (px, py), as the game does.
  auto put = [&](const std::string& name, int px, int py) {
    const SpriteDef& s = *byName.at(name);
    auto it = cache.find(name);
    if (it == cache.end()) {
      Canvas c(s.w * scale, s.h * scale, static_cast<float>(scale));
      s.draw(c);
      it = cache.emplace(name, std::move(c)).first;
    }
    const Canvas& c = it->second;
    board.Composite(c, px - static_cast<int>(s.pivot.x * c.Width()), py - static_cast<int>(s.pivot.y * c.Height()));
  };
  // Level layout: . fruit, H hole, S/W stones and woods, J jam, C cake.
  const char* rows[] = {"H01234H", "5012345", "01S2W34", "2345012", "3jJ4C50", "1234501", "4501234"};
  auto centre = [&](int x, int y) { return std::pair{margin + x * cell + cell / 2, margin + y * cell + cell / 2}; };
  for (int y = 0; y < cells; ++y)
    for (int x = 0; x < cells; ++x) {
      auto [cx, cy] = centre(x, y);
      if (rows[y][x] == 'H') {
        put((x + y) % 2 ? "cell_light" : "cell_dark", cx, cy);
        put("hole", cx, cy);
        continue;
      }
      put((x + y) % 2 ? "cell_light" : "cell_dark", cx, cy);
    }
  // Covers under the fruit, then the pieces, then overlays.
  put("jelly", centre(1, 5).first, centre(1, 5).second);
  put("jelly", centre(2, 5).first, centre(2, 5).second);
  for (int y = 0; y < cells; ++y)
    for (int x = 0; x < cells; ++x) {
      char ch = rows[y][x];
      auto [cx, cy] = centre(x, y);
      if (ch >= '0' && ch <= '5') put(std::string("fruit_") + ch, cx, cy);
      if (ch == 'S') put("stone_2", cx, cy);
      if (ch == 'W') put("wood_3", cx, cy);
      if (ch == 'J') put("jam_1", cx, cy);
      if (ch == 'j') put("stone_1", cx, cy);
      if (ch == 'C') put("cake", cx, cy);
    }
  auto at = [&](int x, int y, const char* name) { put(name, centre(x, y).first, centre(x, y).second); };
  at(0, 3, "ice_1");
  at(1, 3, "ice_2");
  at(2, 3, "ice_3");
  at(5, 2, "vines");
  at(6, 2, "cage");
  at(3, 5, "booster_badge");
  at(3, 5, "arrow_h");
  at(3, 5, "arrow_v");
  at(6, 6, "booster_badge");
  at(6, 6, "arrow_dl");
  at(6, 6, "arrow_dr");
  at(4, 0, "hint_glow");
  // A chain of three down column 1.
  for (int y = 0; y < 3; ++y) at(1, y, "select_ring");
  for (int y = 0; y < 2; ++y) put("select_line", centre(1, y + 1).first, centre(1, y + 1).second);
  for (int x = 0; x < cells; ++x) put("arrow_down", centre(x, 6).first, centre(x, 6).second + cell * 2 / 3);
  return Image{board.Width(), board.Height(), board.ToRGBA8()};
}

}  // namespace art
