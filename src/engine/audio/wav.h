// Reading and writing RIFF/WAVE files of integer PCM. The game ships its
// own 16-bit mono clips; the reader also takes 8-bit and stereo files so a
// hand-made replacement still loads.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace fw::audio {

struct WavInfo {
  int SampleRate = 0;
  int Channels = 0;
  int BitsPerSample = 0;
  size_t Frames = 0;  // samples per channel
  double Seconds() const { return SampleRate > 0 ? static_cast<double>(Frames) / SampleRate : 0.0; }
};

struct Wav {
  WavInfo Info;
  std::vector<float> Samples;  // interleaved, each in [-1, 1)
};

// Both also read Ogg Vorbis files (the shipped sounds), as 16-bit.
// Both return false with `error` naming the file and what is wrong.
bool ProbeWav(const std::string& file, WavInfo& info, std::string& error);
bool ReadWav(const std::string& file, Wav& out, std::string& error);

// Writes mono 16-bit PCM; samples outside [-1, 1] are clamped.
bool WriteWav16(const std::string& file, int sampleRate, const std::vector<float>& mono, std::string& error);

}  // namespace fw::audio
