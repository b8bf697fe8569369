// The OpenGL ES 2 back end (GLSL ES 1.00 only, so the same code runs under
// WebGL). Create it after the window's context is current and destroy it
// before the window:
//
//   fw::Window window;
//   if (!window.Open()) return 1;
//   auto renderer = fw::render::CreateGlRenderer();  // null + logged error when unusable
//   renderer->LoadAtlasForDensity(fw::AssetRoot() + "/art", window.PixelDensity());
//   FontId font = renderer->LoadFont(fw::render::Font::PathFor(fw::AssetRoot() + "/fonts/Comfortaa-Bold"));
//   while (!window.ShouldQuit()) {
//     window.PollEvents(fw::input::Pointer());
//     renderer->BeginFrame(clear, window.PixelWidth(), window.PixelHeight());
//     ... draw ...
//     renderer->EndFrame();
//     window.SwapBuffers();
//   }
//
// Sprites, glyphs and shapes share one shader and one vertex format, so a
// frame is one draw call per run of quads on the same page. Blending is
// premultiplied throughout (pages are premultiplied at load).
#pragma once
#include <memory>

#include "engine/render/renderer.h"

namespace fw::render {

std::unique_ptr<Renderer> CreateGlRenderer();

}  // namespace fw::render
