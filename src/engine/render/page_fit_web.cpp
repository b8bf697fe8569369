#include <SDL.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/render/page_fit.h"

namespace fw::page {

bool SizesWindow() { return true; }

bool FitWindow(void* sdlWindow) {
  double cssW = 0, cssH = 0;
  if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS || cssW < 1 || cssH < 1)
    return false;
  // Sharp on a phone, but no more than two pixels a CSS pixel: a third costs
  // more than twice the drawing for little a player sees.
  const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, 2.0);
  const int w = static_cast<int>(std::lround(cssW * ratio)), h = static_cast<int>(std::lround(cssH * ratio));
  int cw = 0, ch = 0;
  emscripten_get_canvas_element_size("#canvas", &cw, &ch);
  if (cw == w && ch == h) return false;
  SDL_SetWindowSize(static_cast<SDL_Window*>(sdlWindow), w, h);
  emscripten_set_canvas_element_size("#canvas", w, h);
  return true;
}

}  // namespace fw::page
