// App icons for the browser game's manifest.
#pragma once
#include <string>

namespace art {

// Writes icon-192.png, icon-512.png, icon-maskable-512.png and icon-touch.png into `dir`.
int BakeIcons(const std::string& dir);

}  // namespace art
