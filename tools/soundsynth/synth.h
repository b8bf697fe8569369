// Small offline synthesiser: voices (partials + FM + glide + vibrato),
// filtered noise bursts and a room reverb, all rendered into float
// buffers. Everything is deterministic: noise comes from seeded generators.
#pragma once
#include <cstdint>
#include <vector>

namespace synth {

using Buffer = std::vector<float>;

constexpr double kPi = 3.14159265358979323846;

double NoteHz(double midi);  // 69 = A4 = 440 Hz

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double Uniform();  // [0, 1)
  double Signed() { return 2 * Uniform() - 1; }
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

 private:
  uint64_t state_;
};

// A pitched sound: soft attack, exponential decay, a short release at the
// end so the note never stops on a step.
struct Voice {
  double Hz = 440;
  double EndHz = 0;     // > 0: exponential glide towards it
  double Glide = 0.05;  // glide time constant, seconds
  double Attack = 0.004;
  double Decay = 0.2;  // amplitude time constant, seconds (0: sustain)
  double Length = 0.3;
  double Release = 0.02;
  double Amp = 0.5;
  std::vector<double> Partials{1.0};  // amplitude of harmonic 1, 2, ...
  double PartialDamp = 0;             // harmonic k fades k times this much faster (1/s)
  double FmRatio = 0, FmIndex = 0, FmDecay = 0.1;
  double VibratoHz = 0, VibratoSemis = 0;
};

struct Noise {
  double Attack = 0.002;
  double Decay = 0.1;
  double Length = 0.2;
  double Release = 0.02;
  double Amp = 0.3;
  // Band-pass centre sweeping exponentially from FromHz to ToHz (0 ToHz: fixed).
  double FromHz = 1000, ToHz = 0;
  double Q = 1.0;
  uint64_t Seed = 1;
};

// Mixing into `out` at `at` seconds. With wrap, writes past the end come
// round to the start: loops rendered this way join without a seam.
void AddVoice(Buffer& out, int rate, double at, const Voice& v, bool wrap = false);
void AddNoise(Buffer& out, int rate, double at, const Noise& n, bool wrap = false);

Buffer Silence(int rate, double seconds);

void LowPass(Buffer& b, int rate, double hz);
void HighPass(Buffer& b, int rate, double hz);
// The same, run round a loop twice so the filter state matches at the seam.
void LowPassLoop(Buffer& b, int rate, double hz);
void ReverbLoop(Buffer& b, int rate, double wet, double size);
void Reverb(Buffer& b, int rate, double wet, double size);

// Effects: DC removed, raised-cosine fades at both ends, then brought to
// `loudnessDb` + kEffectTrimDb (RMS of the loudest 100 ms) unless that
// would push the peak past kEffectPeak. Effects are mastered 10 dB under
// full scale so that two or three of them over the music still leave the
// mix below it; the table's loudness values keep their balance.
constexpr double kEffectPeak = 0.316;  // -10 dBFS
constexpr double kEffectTrimDb = -9;
void FinishEffect(Buffer& b, int rate, double loudnessDb);
double LoudestRms(const Buffer& b, int rate);
// Loops: peak set to `peak` (kMusicPeak for music, which plays turned
// down; kAmbiencePeak for loops that play at full volume), then rotated to start on a quiet zero crossing
// a few milliseconds away, so the first play starts without a click.
void FinishLoop(Buffer& b, int rate, double peak);
constexpr double kMusicPeak = 0.8;
constexpr double kAmbiencePeak = 0.25;

}  // namespace synth
