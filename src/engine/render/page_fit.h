// A window inside a web page takes the size of its canvas element, in the
// device's pixels (at most two per CSS pixel). Nothing to do elsewhere.
#pragma once

namespace fw::page {

// True where the page, not the window system, decides the window's size.
bool SizesWindow();

// Makes the window (an SDL_Window*) as large as its canvas on the page now;
// true when the size changed.
bool FitWindow(void* sdlWindow);

}  // namespace fw::page
