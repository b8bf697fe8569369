// Ogg Vorbis output of the synthesiser: the game ships its sounds
// compressed (SDL_mixer plays them; the engine's reader decodes them for
// the asset checks).
#pragma once
#include <string>
#include <vector>

namespace synth {

// Mono samples in [-1, 1] at `sampleRate`; `quality` is libvorbis's -0.1..1.
// False with `error` naming the file on failure.
bool WriteOggVorbis(const std::string& file, int sampleRate, const std::vector<float>& mono, float quality,
                    std::string& error);

}  // namespace synth
