// fw_fontbake FONT.ttf OUT [--size PX]: bakes the glyph page of FONT at PX
// pixels (48 unless told) and writes it, with metrics and kerning, to OUT.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/font.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fw_fontbake FONT.ttf OUT [--size PX]\n");
    return 2;
  }
  float size = 48;
  if (argc >= 5 && std::string(argv[3]) == "--size") size = static_cast<float>(std::atof(argv[4]));
  auto font = fw::render::Font::Load(argv[1], size, true);
  if (!font || !font->SaveBaked(argv[2])) return 1;
  std::printf("%s: %dx%d page at %.0f px\n", argv[2], font->PageWidth(), font->PageHeight(), size);
  return 0;
}
