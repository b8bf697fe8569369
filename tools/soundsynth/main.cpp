// fw_soundsynth [output folder] [--wav]: renders every sound of the game
// as a mono Ogg Vorbis file (16-bit WAV with --wav, to audition) plus the
// sound table SoundConfigs.json. Output is the same on every run; the build
// runs it into its asset folder.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "effects.h"
#include "engine/audio/wav.h"
#include "ogg_writer.h"

namespace {
// About 45 kbit/s for these mono 22 kHz clips: the music plays quietly
// under the effects, and the whole install stays small.
constexpr float kVorbisQuality = 0.1f;

// The codec rings a little over sharp peaks: when the decoded clip peaks
// higher than the rendered one, it is encoded again a little quieter, so
// the mastered headroom holds in what ships.
bool WriteCompressed(const std::string& file, int rate, std::vector<float> samples, float peak, std::string& error) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (!synth::WriteOggVorbis(file, rate, samples, kVorbisQuality, error)) return false;
    fw::audio::Wav decoded;
    if (!fw::audio::ReadWav(file, decoded, error)) return false;
    float got = 0;
    for (float v : decoded.Samples) got = std::max(got, std::fabs(v));
    if (got <= peak + 0.002f || got <= 0) return true;
    for (float& v : samples) v *= peak / got;
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  std::string dir = std::string(FW_ASSET_DIR) + "/sounds";
  bool wav = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--wav")
      wav = true;
    else
      dir = argv[i];
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  nlohmann::ordered_json table;
  table["sounds"] = nlohmann::ordered_json::object();
  for (const synth::Sound& sound : synth::AllSounds()) {
    synth::Buffer samples = sound.Make(sound.Rate);
    if (samples.empty()) {
      std::fprintf(stderr, "no generator for %s\n", sound.Name.c_str());
      return 1;
    }
    if (!sound.Loop) synth::FinishEffect(samples, sound.Rate, sound.LoudnessDb);
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    std::string file = sound.Name + (wav ? ".wav" : ".ogg"), error;
    const bool written = wav ? fw::audio::WriteWav16(dir + "/" + file, sound.Rate, samples, error)
                             : WriteCompressed(dir + "/" + file, sound.Rate, samples, peak, error);
    if (!written) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    table["sounds"][sound.Name] = file;
    std::printf("%-18s %6.2f s  %5d Hz  peak %.2f%s\n", sound.Name.c_str(),
                static_cast<double>(samples.size()) / sound.Rate, sound.Rate, peak, sound.Loop ? "  loop" : "");
  }
  std::ofstream out(dir + "/SoundConfigs.json", std::ios::trunc);
  out << table.dump(2) << "\n";
  if (!out) {
    std::fprintf(stderr, "%s/SoundConfigs.json: cannot write\n", dir.c_str());
    return 1;
  }
  return 0;
}
