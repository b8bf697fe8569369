// Ogg Vorbis clips, read through the same calls as WAV files (ProbeWav and
// ReadWav hand "OggS" files here), so the silent device and the asset
// checks see the shipped compressed sounds as they are.
#pragma once
#include <string>

#include "engine/audio/wav.h"

namespace fw::audio {

bool IsOggFile(const std::string& file);
bool ProbeOgg(const std::string& file, WavInfo& info, std::string& error);
bool ReadOgg(const std::string& file, Wav& out, std::string& error);

}  // namespace fw::audio
