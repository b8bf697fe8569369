#include "app/art_loader.h"

#include <GLES2/gl2.h>

#include "engine/base/assets.h"

namespace app {

void ShowBackground(fw::Window& window, fw::Color c) {
  glViewport(0, 0, window.PixelWidth(), window.PixelHeight());
  glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
  glClear(GL_COLOR_BUFFER_BIT);
  window.SwapBuffers();
}

ArtLoader::~ArtLoader() {
  if (pending_.valid()) pending_.wait();
}

void ArtLoader::Start(float density, std::vector<std::string> pictures) {
  const std::string art = fw::AssetRoot() + "/art";
#ifdef __EMSCRIPTEN__
  constexpr auto kWhere = std::launch::deferred;  // a page without threads decodes when asked
#else
  constexpr auto kWhere = std::launch::async;
#endif
  pending_ = std::async(kWhere, [art, density, pictures = std::move(pictures)] {
    std::vector<fw::render::DecodedPage> pages;
    pages.push_back(fw::render::DecodeAtlasPage(fw::render::AtlasPathForDensity(art, density), true));
    for (const std::string& name : pictures) {
      float scale = 1;
      const std::string path = fw::render::ImagePathForDensity(art + "/" + name, density, scale);
      pages.push_back(fw::render::DecodeSpritePage(name, path, scale, true));
    }
    return pages;
  });
}

bool ArtLoader::Finish(fw::render::Renderer& renderer) {
  if (!pending_.valid()) return true;
  std::vector<fw::render::DecodedPage> pages = pending_.get();
  // The atlas first: without it nothing can be drawn; a missing picture only loses itself.
  if (pages.empty() || !renderer.AddDecoded(std::move(pages[0]))) return false;
  // The pictures are one scene's each: a scene not showing one lets it go at rest.
  for (size_t i = 1; i < pages.size(); ++i) renderer.AddDecoded(std::move(pages[i]), true);
  return true;
}

}  // namespace app
