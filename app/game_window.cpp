/*
 * Opens the window and paints it before any loading, then hands the art to its loader ahead of
 * making the renderer and font. Open must have succeeded before FinishArt or LetGoAtRest is
 * called, since both dereference the renderer.
 */
#include "app/game_window.h"

#include <algorithm>
#include <utility>

#include "engine/base/assets.h"
#include "engine/base/heap.h"
#include "engine/render/font.h"
#include "engine/render/gl_renderer.h"

namespace app {

bool GameWindow::Open(int width, int height, bool vsync, std::vector<std::string> pictures) {
  fw::WindowOptions wo;
  wo.width = width;
  wo.height = height;
  wo.vsync = vsync;
  if (!window.Open(wo)) return false;
  ShowBackground(window, kClear);
  // A large window wants the sharper art as much as a high-density one.
  const float density = std::max(window.PixelDensity(), static_cast<float>(window.PixelHeight()) / 960.f);
  art_.Start(density, std::move(pictures));
  renderer = fw::render::CreateGlRenderer();
  if (!renderer) return false;
  const std::string fontFile = fw::render::Font::PathFor(fw::AssetRoot() + "/fonts/Comfortaa-Bold");
  font = renderer->LoadFont(fontFile);
  if (font == fw::render::kNoFont) {
    // Open fills brokenAsset for this failure alone, which lets RunAppWindow tell a bad asset from
    // a missing display.
    brokenAsset = "the font " + fontFile;
    return false;
  }
  return true;
}

void GameWindow::LetGoAtRest() {
  renderer->TrimCaches();
  renderer->ReleaseIdlePages();
  fw::ReturnFreeMemory();
}

}  // namespace app
