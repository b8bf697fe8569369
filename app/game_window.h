// The window both window modes show the game in: opened and cleared at
// once, the art decoding on a worker while the GL renderer is made and the
// game's font loaded; FinishArt uploads the art.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/art_loader.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace app {

// What shows behind everything, and at once when the window opens.
inline constexpr fw::Color kClear{0.55f, 0.72f, 0.95f, 1};

class GameWindow {
 public:
  // False when no window or renderer could be had, or when the font cannot
  // be used (then `brokenAsset` names it: the display is there).
  bool Open(int width, int height, bool vsync, std::vector<std::string> pictures);
  // Waits for the art (the atlas and `pictures`) and uploads it.
  bool FinishArt() { return art_.Finish(*renderer); }
  // A window going to rest: what it will not draw for a while, and the heap
  // pages loading and the last moves freed, go back to the system.
  void LetGoAtRest();

  fw::Window window;
  std::unique_ptr<fw::render::Renderer> renderer;  // goes before the window's context
  fw::render::FontId font = fw::render::kNoFont;
  std::string brokenAsset;  // what could not be loaded once the window was open

 private:
  ArtLoader art_;
};

}  // namespace app
