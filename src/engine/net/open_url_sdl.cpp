#include <SDL.h>

#include "engine/base/log.h"
#include "engine/net/link_opener.h"

namespace fw::net {

bool OpenUrlWithSystem(const std::string& url) {
  // Checked again here: this is the last step before the address leaves us.
  if (!LinkOpener::IsSafeHttpsUrl(url)) return false;
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  log::Warning(std::string("SDL_OpenURL: ") + SDL_GetError());
  return false;
}

}  // namespace fw::net
