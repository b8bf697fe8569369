// fw_soundsynth [output folder]: renders every sound of the game as a
// 16-bit mono WAV plus the sound table SoundConfigs.json. Output is the
// same on every run; the build runs it into its asset folder.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "effects.h"
#include "engine/audio/wav.h"

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : std::string(FW_ASSET_DIR) + "/sounds";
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
    std::string file = sound.Name + ".wav", error;
    if (!fw::audio::WriteWav16(dir + "/" + file, sound.Rate, samples, error)) {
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
