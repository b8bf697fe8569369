/*
 * Opens an SDL window with an OpenGL ES 2 context, merges mouse and touch input into one stream of
 * pointer events and presents frames. Open() goes through the video drivers with TryOpen(), which
 * either leaves a live window and context in Impl or undoes its work. PollEvents() then drains
 * SDL's queue and updates the flags and sizes that the small getters read; WaitEvents() sleeps
 * first and then calls it. SwapBuffers() ends a frame and clears the damage flag those events
 * raise. Mouse and finger positions are both converted to drawable pixels with the sizes last read
 * by UpdateSizes().
 */
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/page_fit.h"
#include "engine/render/window.h"

namespace fw {

// State shared by the opening, event and drawing calls. Outside TryOpen(), a non-null `window`
// means that a context exists too, so the other methods test it to know whether there is anything
// to act on.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool quit = false;
  bool back = false;
  std::vector<input::Key> keys;
  bool background = false;
  // Starts true so that the first frame is drawn without waiting for an event to ask for it.
  bool damaged = true;
  int w = 0, h = 0, pw = 0, ph = 0;
  // A press of one kind is refused while the other kind is held, so mouse and finger never steer
  // at the same time.
  bool mouseDown = false;
  bool fingerActive = false;
  // Meaningful only while fingerActive is set; motion and lift events of other fingers are dropped
  // by comparing with it.
  SDL_FingerID finger = 0;
  std::string driver;
  bool offscreen = false;  // a surface that is never shown

  void UpdateSizes() {
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // Without a usable drawable size the window size stands in, a density of 1, so pointer
    // positions do not collapse to zero.
    if (pw <= 0 || ph <= 0) pw = w, ph = h;
  }
  // Scales window units to drawable pixels, each axis by itself: with w = 540 and pw = 1080, sx is
  // 2 and x = 100 becomes 200. A window size of zero gives a factor of 1 instead of a division by
  // zero.
  Vec2 FromWindow(int x, int y) const {
    float sx = w > 0 ? float(pw) / w : 1.f, sy = h > 0 ? float(ph) / h : 1.f;
    return {x * sx, y * sy};
  }
  bool TryOpen(const char* driverName, const WindowOptions& o);
  void Destroy();
};

namespace {
std::string Named(const char* driver) { return driver ? std::string("'") + driver + "'" : "the default"; }
}  // namespace

// Tries one driver, null meaning SDL's own choice. When no window or context comes of it,
// Destroy() releases the video subsystem again, so that Open() can start afresh with the next
// driver.
bool Window::Impl::TryOpen(const char* driverName, const WindowOptions& o) {
  if (driverName) SDL_SetHint(SDL_HINT_VIDEODRIVER, driverName);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::Warning("Window: " + Named(driverName) + " video driver failed: " + SDL_GetError());
    return false;
  }
  driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?";
  offscreen = driver == "offscreen";
  // SDL applies these attributes when it creates the window and the context, so they have to be
  // set before the loop below.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.highDpi && !page::SizesWindow()) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  // A stencil buffer lets the renderer clip to the board's shape; without
  // one nothing is clipped, which beats having no window.
  for (int stencil : {8, 0}) {
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencil);
    window =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) break;
    if (stencil > 0) {
      log::Warning(std::string("Window: no GL window with a stencil buffer (") + SDL_GetError() +
                   "); trying without, so nothing will be clipped");
      // The stencil size belongs to the window's pixel format, so the second try needs a new
      // window and not just a new context.
      if (window) SDL_DestroyWindow(window);
      window = nullptr;
    }
  }
  // After the loop a null window means that creating it failed even without a stencil buffer; a
  // window with a null context means that only the context was refused.
  if (!window) {
    std::string why = SDL_GetError();
    if (driver == "dummy") why += " (the 'dummy' driver has no OpenGL: use SDL_VIDEODRIVER=offscreen)";
    log::Warning("Window: driver '" + driver + "' cannot create a GL window: " + why);
    Destroy();
    return false;
  }
  if (!context) {
    log::Warning("Window: driver '" + driver + "' gives no OpenGL ES 2 context: " + SDL_GetError());
    Destroy();
    return false;
  }
  SDL_GL_MakeCurrent(window, context);
  // Only a refused request for vsync is worth a warning; a failure to switch it off is passed
  // over.
  if (SDL_GL_SetSwapInterval(o.vsync ? 1 : 0) != 0 && o.vsync)
    log::Warning(std::string("Window: no vsync: ") + SDL_GetError());
  UpdateSizes();
  damaged = true;
  log::Info("Window: " + std::to_string(w) + "x" + std::to_string(h) + " (" + std::to_string(pw) + "x" +
            std::to_string(ph) + " pixels) on video driver '" + driver + "'");
  return true;
}

// The context goes before the window it was made for. SDL counts subsystem inits, so the last call
// balances the one in TryOpen() and must run once for each that succeeded. Close() keeps to that
// by testing `window`, which is null afterwards.
void Window::Impl::Destroy() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  context = nullptr;
  window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Window::Window() : impl_(std::make_unique<Impl>()) {}
Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& options) {
  // Impl holds a single window, so an earlier one is released before TryOpen() overwrites its
  // pointers.
  Close();
  // One pointer: real mouse events and real finger events are read, the
  // copies SDL would synthesise from the other kind are turned off (and
  // filtered below where a platform makes them anyway).
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // Null leaves the choice to SDL, which reads SDL_VIDEODRIVER itself. A driver named there is the
  // only one tried, so an explicit choice is not replaced by a surface nobody can see.
  std::vector<const char*> drivers;
  if (asked && *asked)
    drivers = {nullptr};
  else
    drivers = {nullptr, "offscreen"};
  for (const char* d : drivers) {
    if (impl_->TryOpen(d, options)) {
      // A close request made to an earlier window must not end the new one's loop.
      impl_->quit = false;
      return true;
    }
    if (d == nullptr && drivers.size() > 1) log::Warning("Window: retrying with the 'offscreen' video driver");
  }
  log::Error("Window: no video driver could open a window with an OpenGL ES 2 context");
  return false;
}

void Window::Close() {
  if (impl_->window) impl_->Destroy();
}

bool Window::IsOpen() const { return impl_->window != nullptr; }

// Given a null event, SDL's calls report that an event is waiting but leave it in the queue, so
// PollEvents() still handles the one that ended the sleep.
bool Window::WaitEvents(input::PointerInput& pointer, double timeoutSeconds) {
  bool arrived;
  // Written as a negation so that NaN polls as well, instead of reaching the cast to int below.
  if (!(timeoutSeconds > 0)) {
    arrived = SDL_PollEvent(nullptr) == 1;
  } else if (timeoutSeconds > 86400) {
    // Waits of more than a day, infinity included, get no timeout. This also keeps the
    // milliseconds below within an int: 86400 s is 86400000 ms.
    arrived = SDL_WaitEvent(nullptr) == 1;
  } else {
    // Rounded up: waking a little early would only wait again.
    const int ms = std::max(1, static_cast<int>(std::ceil(timeoutSeconds * 1000)));
    arrived = SDL_WaitEventTimeout(nullptr, ms) == 1;
  }
  PollEvents(pointer);
  return arrived;
}

void Window::PollEvents(input::PointerInput& pointer) {
  Impl& m = *impl_;
  // Lasts for one poll only, so BackPressed() has to be read before the next call.
  m.back = false;
  if (page::FitWindow(m.window)) m.UpdateSizes();
  SDL_Event e;
  auto push = [&](input::PointerEvent::Kind kind, Vec2 p) {
    input::PointerEvent pe;
    pe.kind = kind;
    pe.screenPos = p;
    pointer.Push(pe);
  };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        m.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
          if (m.window) m.UpdateSizes();
          m.damaged = true;
        } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          m.background = true;
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
          m.background = false;
          m.damaged = true;
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          m.damaged = true;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        m.background = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        m.background = false;
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) m.back = true;
        switch (e.key.keysym.sym) {
          case SDLK_LEFT:
            m.keys.push_back(input::Key::Left);
            break;
          case SDLK_RIGHT:
            m.keys.push_back(input::Key::Right);
            break;
          case SDLK_UP:
            m.keys.push_back(input::Key::Up);
            break;
          case SDLK_DOWN:
            m.keys.push_back(input::Key::Down);
            break;
          case SDLK_PAGEUP:
            m.keys.push_back(input::Key::PageUp);
            break;
          case SDLK_PAGEDOWN:
            m.keys.push_back(input::Key::PageDown);
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // A mouse press during a touch is dropped. As mouseDown then stays false, its release is
        // dropped too, even when the finger has lifted by then.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m.fingerActive) break;
        m.mouseDown = true;
        push(input::PointerEvent::Down, m.FromWindow(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m.mouseDown) break;
        m.mouseDown = false;
        push(input::PointerEvent::Up, m.FromWindow(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || m.fingerActive) break;
        // Sent whether or not a button is held, so the receiver sees hovering as well as dragging.
        push(input::PointerEvent::Move, m.FromWindow(e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN:
        // Only the first finger steers; later fingers wait for it to lift.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || m.fingerActive || m.mouseDown) break;
        m.fingerActive = true;
        m.finger = e.tfinger.fingerId;
        // SDL gives finger positions as fractions of the window, so they scale straight to
        // drawable pixels: 0.5 with pw = 1080 is 540.
        push(input::PointerEvent::Down, {e.tfinger.x * m.pw, e.tfinger.y * m.ph});
        break;
      case SDL_FINGERMOTION:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !m.fingerActive || e.tfinger.fingerId != m.finger) break;
        push(input::PointerEvent::Move, {e.tfinger.x * m.pw, e.tfinger.y * m.ph});
        break;
      case SDL_FINGERUP:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !m.fingerActive || e.tfinger.fingerId != m.finger) break;
        m.fingerActive = false;
        push(input::PointerEvent::Up, {e.tfinger.x * m.pw, e.tfinger.y * m.ph});
        break;
      default:
        break;
    }
  }
}

void Window::SwapBuffers() {
  if (impl_->window) SDL_GL_SwapWindow(impl_->window);
  // An offscreen surface shows nothing, so nothing waits for its frames to
  // be drawn: a software driver then queues frame after frame, each holding
  // its vertex data, and the window's memory grows as long as it runs.
  if (impl_->window && impl_->offscreen) glFinish();
  impl_->damaged = false;
}

bool Window::Damaged() const { return impl_->damaged; }

// A negative display index means that SDL could not tell, and is clamped to the first display. A
// rate of 0 means unspecified and ends in the fallback.
double Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const int display = impl_->window ? SDL_GetWindowDisplayIndex(impl_->window) : 0;
  if (SDL_GetCurrentDisplayMode(std::max(0, display), &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

bool Window::ShouldQuit() const { return impl_->quit; }
void Window::RequestQuit() { impl_->quit = true; }
bool Window::BackPressed() const { return impl_->back; }
const std::vector<input::Key>& Window::KeysPressed() const { return impl_->keys; }
bool Window::InBackground() const { return impl_->background; }
int Window::Width() const { return impl_->w; }
int Window::Height() const { return impl_->h; }
int Window::PixelWidth() const { return impl_->pw; }
int Window::PixelHeight() const { return impl_->ph; }
float Window::PixelDensity() const { return impl_->w > 0 ? float(impl_->pw) / impl_->w : 1.f; }
std::string Window::VideoDriver() const { return impl_->driver; }

}  // namespace fw
