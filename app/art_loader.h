// The game's art, decoded on a worker thread while the window opens and
// shows its background, then uploaded on the GL thread:
//
//   window.Open(...);
//   ShowBackground(window, clear);     // the first paint, at once
//   ArtLoader art;
//   art.Start(density, {"bg_game", "bg_menu"});
//   renderer = CreateGlRenderer(); ...sound, settings...
//   if (!art.Finish(*renderer)) return false;
#pragma once
#include <future>
#include <string>
#include <vector>

#include "engine/render/page_decode.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace app {

// Clears the window to `color` and shows it.
void ShowBackground(fw::Window& window, fw::Color color);

class ArtLoader {
 public:
  ~ArtLoader();
  // The atlas and the named pictures of art/ at the density the screen needs.
  void Start(float density, std::vector<std::string> pictures);
  // Waits for the decoding and uploads; false when the atlas cannot be used.
  bool Finish(fw::render::Renderer& renderer);

 private:
  std::future<std::vector<fw::render::DecodedPage>> pending_;
};

}  // namespace app
