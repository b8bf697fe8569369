// The game's window with its OpenGL ES 2 context. Portrait and resizable,
// high-density aware: draw at PixelWidth() x PixelHeight() (the drawable),
// which may be larger than the window size on such screens. Pointer events
// arrive in drawable pixels too, so they match the renderer's camera.
//
//   fw::Window window;
//   if (!window.Open({.title = "Fruit Weave"})) return 1;  // reasons are logged
//   auto renderer = fw::render::CreateGlRenderer();
//   while (!window.ShouldQuit()) {
//     window.PollEvents(fw::input::Pointer());
//     ...draw a frame at window.PixelWidth() x window.PixelHeight()...
//     window.SwapBuffers();
//   }
//
// Without a display, SDL_VIDEODRIVER=offscreen gives a GL context with no
// X server. When no driver was asked for and the default one cannot open a
// window with GL, Open() retries with "offscreen" and logs why.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/keys.h"
#include "engine/input/pointer.h"

namespace fw {

struct WindowOptions {
  std::string title = "Fruit Weave";
  int width = 540;
  int height = 960;
  bool vsync = true;
  bool resizable = true;
  bool highDpi = true;
};

class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creates the window and makes its context current. False (and logged)
  // when no driver can give a GLES 2 context.
  bool Open(const WindowOptions& options = {});
  void Close();
  bool IsOpen() const;

  // Handles the platform's events: pointer events go to `pointer`, a close
  // request sets ShouldQuit(), resizes update the sizes below.
  void PollEvents(input::PointerInput& pointer);
  // Sleeps until an event arrives or `timeoutSeconds` pass (0: just polls;
  // infinity: no timeout), then handles every waiting event as PollEvents
  // does. True when an event arrived.
  bool WaitEvents(input::PointerInput& pointer, double timeoutSeconds);
  void SwapBuffers();
  // The window was shown, exposed, resized or restored since the last
  // swap: what is on screen must be drawn again.
  bool Damaged() const;
  // The display's refresh rate in Hz (60 when the driver does not say).
  double RefreshRate() const;

  bool ShouldQuit() const;
  void RequestQuit();
  // Escape or the system back key was pressed during the last PollEvents.
  bool BackPressed() const;
  // Arrow and page keys pressed during the last PollEvents, in order.
  const std::vector<input::Key>& KeysPressed() const;
  // Minimised or sent to the background by the system.
  bool InBackground() const;

  int Width() const;  // window units
  int Height() const;
  int PixelWidth() const;  // drawable pixels
  int PixelHeight() const;
  float PixelDensity() const;  // drawable pixels per window unit
  std::string VideoDriver() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fw
