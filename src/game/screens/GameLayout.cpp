#include "game/screens/GameLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "game/board/LevelCreationSystem.h"

namespace game {

GameLayout GameLayout::For(int pixelW, int pixelH, float banner) {
  GameLayout l;
  const float w = static_cast<float>(std::max(pixelW, 1)), h = static_cast<float>(std::max(pixelH, 1));
  // The same fit as the interface canvas: 540 x 960 grown along the longer side.
  l.scale = std::min(w / 540.f, h / 960.f);
  l.canvas = {w / l.scale, h / l.scale};
  // Landscape once a column beside a square board leaves the board at
  // least as much room as the portrait layout would.
  l.landscape = l.canvas.x >= GroupWidth + Margin * 3 + (l.canvas.y - 2 * Margin);
  banner = std::max(0.f, banner);
  // The top panel starts lower only by the part of the banner its own empty
  // band does not take.
  const float panelDown = std::max(0.f, banner - TopClear);
  if (l.landscape) {
    const float column = TopHeight + StripHeight + BottomHeight;
    const float x = l.canvas.x - GroupWidth - Margin;
    const float y = std::max(Margin + panelDown, (l.canvas.y - column) * 0.5f);
    l.top = {x, y};
    l.strip = {x + GroupWidth * 0.5f, y + TopHeight + StripHeight * 0.5f};
    l.bottom = {x, y + TopHeight + StripHeight};
    l.board = {Margin, Margin + banner, x - 2 * Margin, l.canvas.y - 2 * Margin - banner};
  } else {
    const float x = (l.canvas.x - GroupWidth) * 0.5f;
    l.top = {x, panelDown};
    l.bottom = {x, l.canvas.y - BottomHeight - 2};
    l.strip = {l.canvas.x * 0.5f, l.bottom.y - StripHeight * 0.5f};
    const float boardTop = TopHeight + panelDown;
    l.board = {Margin * 0.5f, boardTop, l.canvas.x - Margin, l.bottom.y - StripHeight - boardTop};
  }
  l.boardPixels = {l.board.x * l.scale, l.board.y * l.scale, l.board.w * l.scale, l.board.h * l.scale};
  return l;
}

fw::Rect GameLayout::BoardBounds(const LevelCreationSystem& board) {
  const int n = board.Width * board.Height;
  if (n <= 0 || board.TilePositions.size() < static_cast<size_t>(n)) return {};
  const float pw = board.GetSpriteWidth(), ph = board.GetSpriteHeight();
  const fw::Vec3 first = board.TilePositions.front(), last = board.TilePositions[static_cast<size_t>(n - 1)];
  // The frame reaches about a third of a cell past the cells; the exit
  // arrows hang a cell below the lowest row.
  const float frame = 0.35f;
  const float left = first.x - pw * (0.5f + frame), right = last.x + pw * (0.5f + frame);
  const float top = first.y + ph * (0.5f + frame);
  const float bottom = last.y - ph * (0.5f + frame + (board.Arrows.empty() ? 0.f : 0.85f));
  return {left, bottom, right - left, top - bottom};
}

void GameLayout::FitCamera(fw::scene::Camera& camera, const fw::Rect& pixels, const fw::Rect& bounds) {
  if (pixels.w <= 0 || pixels.h <= 0 || bounds.w <= 0 || bounds.h <= 0 || camera.screenHeight <= 0) return;
  const float unitsPerPixel = std::max(bounds.w / pixels.w, bounds.h / pixels.h);
  camera.orthographicSize = unitsPerPixel * static_cast<float>(camera.screenHeight) * 0.5f;
  // The board's centre lands on the room's centre (screen y grows down).
  const fw::Vec2 roomOff{pixels.x + pixels.w * 0.5f - camera.screenWidth * 0.5f,
                         pixels.y + pixels.h * 0.5f - camera.screenHeight * 0.5f};
  camera.center = {bounds.x + bounds.w * 0.5f - roomOff.x * unitsPerPixel,
                   bounds.y + bounds.h * 0.5f + roomOff.y * unitsPerPixel};
}

}  // namespace game
