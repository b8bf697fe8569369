// Checks the committed sound files: every name the game plays is in the
// table, and each clip is a clean, unclipped WAV of the right kind.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/audio/wav.h"
#include "engine/base/assets.h"

namespace fw::audio {
namespace {

const std::string kSoundDir = std::string(FW_ASSET_DIR) + "/sounds/";

// Every name the game plays, with what kind of clip it must be.
enum class Kind { Effect, Loop, Music };
const std::vector<std::pair<std::string, Kind>>& GameSounds() {
  static const auto table = [] {
    std::vector<std::pair<std::string, Kind>> t;
    for (const char* name : {"Button",
                             "PopupOpen",
                             "PopupClose",
                             "PopupCloseButton",
                             "BuyCoinsButton",
                             "TileMatch",
                             "TileFalling",
                             "Booster",
                             "Ice",
                             "Jelly",
                             "Stone",
                             "Wood",
                             "Collectable",
                             "GoalColect",
                             "GoalComplete",
                             "StarProgressBar",
                             "CrushUse",
                             "BombUse",
                             "BombColorUse",
                             "SwapUse",
                             "PowerUpButton",
                             "AwardBoosterPop",
                             "Win",
                             "Lose",
                             "OutOfMovesPopup",
                             "LevelGoalsPopup"})
      t.push_back({name, Kind::Effect});
    for (int n = 1; n <= 11; ++n) t.push_back({"FruitSelect_" + std::to_string(n), Kind::Effect});
    t.push_back({"Rain", Kind::Loop});
    t.push_back({"MenuBGM", Kind::Music});
    t.push_back({"GameBGM", Kind::Music});
    return t;
  }();
  return table;
}

// An unreadable file gives a null value and malformed text a discarded one; neither is an object,
// which is what the first test checks. Each call reads and parses the file again.
nlohmann::json Table() {
  std::string text;
  if (!ReadTextFile(kSoundDir + "SoundConfigs.json", text)) return {};
  return nlohmann::json::parse(text, nullptr, false);
}

// A read failure is recorded but doesn't stop the test, and the caller goes on with whatever wav
// holds, so callers assert a minimum sample count before using it.
Wav Load(const std::string& name) {
  Wav wav;
  std::string error;
  // The parsed table is a temporary that lives until the end of this statement; get() copies the
  // file name out of it in time.
  EXPECT_TRUE(ReadWav(kSoundDir + Table()["sounds"][name].get<std::string>(), wav, error)) << error;
  return wav;
}

// Fundamental by autocorrelation: the shortest lag that is a local peak
// within 85 % of the best one (longer lags of the same period score as
// high, so the shortest is the true period).
double Fundamental(const std::vector<float>& x, int rate, size_t from, size_t count) {
  // The lags cover pitches from 80 to 4000 Hz; at 44100 Hz that is 11 to 551 samples. The caller
  // must supply at least from + count + maxLag + 1 samples, because x[i + lag] reads beyond the
  // window.
  size_t minLag = rate / 4000, maxLag = rate / 80;
  // One extra lag is computed past maxLag so that the last candidate has a right-hand neighbour to
  // compare with.
  std::vector<double> r(maxLag + 2, 0);
  for (size_t lag = minLag; lag <= maxLag + 1; ++lag)
    for (size_t i = from; i < from + count; ++i) r[lag] += double(x[i]) * x[i + lag];
  double best = 0;
  // Candidates start at minLag + 1 because r[minLag] serves only as the left-hand neighbour.
  for (size_t lag = minLag + 1; lag <= maxLag; ++lag) best = std::max(best, r[lag]);
  for (size_t lag = minLag + 1; lag <= maxLag; ++lag)
    if (r[lag] >= 0.85 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
      // Parabolic refinement between neighbouring lags.
      double a = r[lag - 1], b = r[lag], c = r[lag + 1];
      // Places the peak of a parabola through the three points. With a = 8, b = 10, c = 9 the
      // shift is 0.5 * -1 / -3, about 0.17 towards the larger neighbour. Three points on a
      // straight line have no such peak, so the shift is then 0. Whole lags would be coarse for
      // high notes: at 44100 Hz, lags 21 and 22 are 2100 and 2005 Hz.
      double shift = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0;
      return rate / (lag + shift);
    }
  // No local peak was found. The result 0 fails the comparisons in both tests that use it.
  return 0;
}

TEST(SoundAssets, EveryGameSoundIsInTheTableAndItsFileIsAWav) {
  nlohmann::json table = Table();
  // The names are looked up only after this check, as indexing a value that isn't an object by key
  // would throw.
  ASSERT_TRUE(table.is_object() && table["sounds"].is_object()) << kSoundDir << "SoundConfigs.json";
  for (const auto& [name, kind] : GameSounds()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(table["sounds"].contains(name));
    ASSERT_TRUE(table["sounds"][name].is_string());
    std::string file = kSoundDir + table["sounds"][name].get<std::string>();
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    WavInfo info;
    std::string error;
    ASSERT_TRUE(ProbeWav(file, info, error)) << error;
    EXPECT_EQ(info.Channels, 1);
    EXPECT_EQ(info.BitsPerSample, 16);
    EXPECT_TRUE(info.SampleRate == 22050 || info.SampleRate == 44100) << info.SampleRate;
    // Loops have no length limit here; only effects and music do.
    if (kind == Kind::Effect) {
      EXPECT_LE(info.Seconds(), 3.0) << "effects are short";
    }
    if (kind == Kind::Music) {
      EXPECT_EQ(info.SampleRate, 22050) << "music is kept small";
      EXPECT_GE(info.Seconds(), 8.0);
      EXPECT_LE(info.Seconds(), 16.0);
    }
  }
}

TEST(SoundAssets, ClipsAreUnclippedWithoutDcAndStartAndEndWithoutAClick) {
  for (const auto& [name, kind] : GameSounds()) {
    SCOPED_TRACE(name);
    Wav wav = Load(name);
    const std::vector<float>& x = wav.Samples;
    ASSERT_GT(x.size(), 100u);
    double peak = 0, sum = 0;
    int run = 0, longestRun = 0;
    for (float v : x) {
      peak = std::max(peak, double(std::fabs(v)));
      sum += v;
      run = std::fabs(v) > 0.98f ? run + 1 : 0;
      longestRun = std::max(longestRun, run);
    }
    // Mastered with headroom: an effect at most -10 dBFS, so a few overlap
    // over the music without reaching full scale; a loop heard at full
    // volume (rain) lower still; music, which plays turned down, near 0.8.
    const double most = kind == Kind::Effect ? 0.32 : kind == Kind::Loop ? 0.26 : 0.81;
    EXPECT_LE(peak, most) << "headroom";
    EXPECT_EQ(longestRun, 0) << "flattened (clipped) peaks";
    EXPECT_GT(peak, kind == Kind::Music ? 0.5 : 0.1) << "audible";
    EXPECT_LT(std::fabs(sum / x.size()), 0.005) << "DC offset";
    if (kind == Kind::Effect) {
      EXPECT_LT(std::fabs(x.front()), 0.01);
      EXPECT_LT(std::fabs(x.back()), 0.01);
    } else {
      // A loop starts quietly the first time and joins its own start after.
      EXPECT_LT(std::fabs(x.front()), 0.02);
      EXPECT_LT(std::fabs(x.back() - x.front()), 0.03) << "seam step";
    }
  }
}

TEST(SoundAssets, FundamentalEstimateFindsAKnownTone) {
  const int rate = 44100;
  // The added overtone at twice the pitch checks that the estimator doesn't report the octave
  // above.
  for (double hz : {523.25, 1046.5, 2093.0}) {
    std::vector<float> x(rate / 5);
    for (size_t i = 0; i < x.size(); ++i)
      x[i] = float(0.5 * std::sin(2 * M_PI * hz * i / rate) + 0.2 * std::sin(4 * M_PI * hz * i / rate));
    EXPECT_NEAR(Fundamental(x, rate, 0, rate / 20), hz, hz * 0.01);
  }
}

TEST(SoundAssets, FruitSelectRisesInPitchWithTheChainLength) {
  double previous = 0;
  for (int n = 1; n <= 11; ++n) {
    Wav wav = Load("FruitSelect_" + std::to_string(n));
    int rate = wav.Info.SampleRate;
    ASSERT_GT(wav.Samples.size(), size_t(rate / 10));
    double hz = Fundamental(wav.Samples, rate, rate / 50, rate / 20);  // 20-70 ms, past the strike
    EXPECT_GT(hz, previous * 1.05) << "FruitSelect_" << n << " at " << hz << " Hz is not a step above " << previous
                                   << " Hz";
    previous = hz;
  }
}

}  // namespace
}  // namespace fw::audio
