/*
 * Renders pitched voices and filtered noise into float buffers, then shapes and masters them.
 * AddVoice and AddNoise compute one sample at a time, scale it by Envelope and mix it in through
 * Put, so sounds can overlap freely. The filters and reverbs rewrite a buffer in place, and their
 * loop variants run an extra lap first to carry state over the seam. FinishEffect and FinishLoop
 * set the final level and treat the ends.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// Multiplies a raised-cosine attack, a decay that starts once the attack is over, and a
// raised-cosine release. With an attack of 0.004, t = 0.002 gives 0.5. Zero switches off any of
// the three without a division by it.
double Envelope(double t, double length, double attack, double decay, double release) {
  if (t < 0 || t >= length) return 0;
  double e = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
  if (decay > 0 && t > attack) e *= std::exp(-(t - attack) / decay);
  double tail = length - t;
  if (release > 0 && tail < release) e *= 0.5 - 0.5 * std::cos(kPi * tail / release);
  return e;
}

// Wrapping folds indexes from both sides: in 100 samples, -3 lands on 97 and 105 on 5, so the
// buffer must not be empty. Without it, negative indexes are dropped and the buffer grows to fit.
void Put(Buffer& out, long index, double value, bool wrap) {
  if (wrap) {
    long n = static_cast<long>(out.size());
    out[((index % n) + n) % n] += static_cast<float>(value);
  } else if (index >= 0) {
    if (static_cast<size_t>(index) >= out.size()) out.resize(index + 1, 0.0f);
    out[index] += static_cast<float>(value);
  }
}

// Topology-preserving state-variable filter; Band() has unity gain at the centre.
struct Svf {
  // Integrator state carried between samples, so each sound needs its own filter.
  double ic1 = 0, ic2 = 0;
  double Band(double x, double hz, double q, int rate) {
    // Keeps the tangent's argument at or below 0.45 pi; at half the sample rate it would reach
    // pi/2 and g would blow up.
    hz = std::clamp(hz, 20.0, 0.45 * rate);
    double g = std::tan(kPi * hz / rate), k = 1.0 / q;
    double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    double v3 = x - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return k * v1;
  }
};

// Four damped combs into two all-passes.
class Room {
 public:
  // At 44100 Hz and size 1 the first comb holds 1310 samples. The extra one keeps a line from
  // being empty, which the modulo in Step relies on.
  Room(int rate, double size) {
    const double combMs[] = {29.7, 37.1, 41.1, 43.7};
    for (double ms : combMs) combs_.push_back({Buffer(static_cast<size_t>(ms * size * rate / 1000) + 1), 0, 0});
    const double passMs[] = {5.0, 1.7};
    for (double ms : passMs) passes_.push_back({Buffer(static_cast<size_t>(ms * rate / 1000) + 1), 0});
  }
  double Step(double x) {
    double sum = 0;
    for (auto& c : combs_) {
      float& cell = c.line[c.pos];
      double y = cell;
      // The feedback runs through a one-pole low-pass, so highs die away sooner. Its gain is at
      // most 1, which leaves 0.8 round the loop and makes the tail decay.
      c.damp = 0.6 * y + 0.4 * c.damp;
      cell = static_cast<float>(x + 0.8 * c.damp);
      c.pos = (c.pos + 1) % c.line.size();
      sum += y;
    }
    double y = sum * 0.25;
    for (auto& p : passes_) {
      float& cell = p.line[p.pos];
      double d = cell;
      // All-pass step: it smears the echoes in time but leaves the level of each frequency alone.
      double v = y + 0.6 * d;
      cell = static_cast<float>(v);
      y = d - 0.6 * v;
      p.pos = (p.pos + 1) % p.line.size();
    }
    return y;
  }

 private:
  struct Comb {
    Buffer line;
    size_t pos;
    double damp;
  };
  struct Pass {
    Buffer line;
    size_t pos;
  };
  std::vector<Comb> combs_;
  std::vector<Pass> passes_;
};

double Peak(const Buffer& b) {
  double p = 0;
  for (float v : b) p = std::max(p, static_cast<double>(std::fabs(v)));
  return p;
}

void Normalize(Buffer& b, double peak) {
  double p = Peak(b);
  if (p <= 0) return;
  for (float& v : b) v = static_cast<float>(v * peak / p);
}

}  // namespace

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Xorshift step, then a multiply; the top 53 bits scaled by 2^-53 fit a double exactly, so 1 is
// never reached. A zero state would stay zero; the constructor turns seed 0 into state 1.
double Rng::Uniform() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return ((state_ * 0x2545F4914F6CDD1Dull) >> 11) * (1.0 / 9007199254740992.0);
}

Buffer Silence(int rate, double seconds) { return Buffer(static_cast<size_t>(std::lround(seconds * rate)), 0.0f); }

void AddVoice(Buffer& out, int rate, double at, const Voice& v, bool wrap) {
  long start = std::lround(at * rate);
  long count = std::lround(v.Length * rate);
  double phase = 0, modPhase = 0;
  for (long i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate;
    // Gliding from 400 to 200 Hz, the pitch is about 274 Hz after one time constant.
    double hz = v.EndHz > 0 ? v.EndHz + (v.Hz - v.EndHz) * std::exp(-t / v.Glide) : v.Hz;
    if (v.VibratoHz > 0) {
      double depth = v.VibratoSemis * std::min(1.0, t / 0.25);  // vibrato grows in
      hz *= std::pow(2.0, depth / 12.0 * std::sin(2 * kPi * v.VibratoHz * t));
    }
    double fm = v.FmIndex > 0 ? v.FmIndex * std::exp(-t / v.FmDecay) * std::sin(modPhase) : 0;
    double s = 0;
    for (size_t k = 0; k < v.Partials.size(); ++k) {
      double harmonic = static_cast<double>(k + 1);
      // Partials fade out smoothly as they near Nyquist, so a glide never
      // switches one off with a click.
      double top = hz * harmonic * (1 + v.FmRatio * v.FmIndex);
      // At 44100 Hz the fade runs from 17640 Hz (full) to 19845 Hz (silent).
      double room = std::clamp((0.45 * rate - top) / (0.05 * rate), 0.0, 1.0);
      if (room <= 0) continue;
      double damp = room * (v.PartialDamp > 0 ? std::exp(-t * k * v.PartialDamp) : 1.0);
      s += v.Partials[k] * damp * std::sin(harmonic * phase + fm);
    }
    Put(out, start + i, v.Amp * Envelope(t, v.Length, v.Attack, v.Decay, v.Release) * s, wrap);
    // Phase is accumulated from the current pitch, so glides and vibrato cause no jumps. Dropping
    // whole turns is harmless because harmonic is an integer.
    phase = std::fmod(phase + 2 * kPi * hz / rate, 2 * kPi);
    modPhase = std::fmod(modPhase + 2 * kPi * hz * v.FmRatio / rate, 2 * kPi);
  }
}

void AddNoise(Buffer& out, int rate, double at, const Noise& n, bool wrap) {
  long start = std::lround(at * rate);
  long count = std::lround(n.Length * rate);
  Rng rng(n.Seed);
  Svf filter;
  for (long i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate;
    // The sweep is even in pitch: from 1000 to 4000 Hz it passes 2000 Hz halfway.
    double hz = n.ToHz > 0 ? n.FromHz * std::pow(n.ToHz / n.FromHz, t / n.Length) : n.FromHz;
    // White noise through a narrow band is quieter; make Amp mean about the
    // same loudness whatever the band.
    double gain = std::clamp(std::sqrt(0.5 * rate * n.Q / hz), 1.0, 20.0) * 0.5;
    double y = filter.Band(rng.Signed(), hz, n.Q, rate) * gain;
    Put(out, start + i, n.Amp * Envelope(t, n.Length, n.Attack, n.Decay, n.Release) * y, wrap);
  }
}

void LowPass(Buffer& b, int rate, double hz) {
  double a = std::exp(-2 * kPi * hz / rate), y = 0;
  for (float& v : b) v = static_cast<float>(y = (1 - a) * v + a * y);
}

void HighPass(Buffer& b, int rate, double hz) {
  // A constant input cancels in v - prev, so only the decaying r * y remains of it.
  double r = std::exp(-2 * kPi * hz / rate), prev = 0, y = 0;
  for (float& v : b) {
    y = v - prev + r * y;
    prev = v;
    v = static_cast<float>(y);
  }
}

void LowPassLoop(Buffer& b, int rate, double hz) {
  double a = std::exp(-2 * kPi * hz / rate), y = 0;
  for (float v : b) y = (1 - a) * v + a * y;  // settle on one lap first
  for (float& v : b) v = static_cast<float>(y = (1 - a) * v + a * y);
}

// The buffer keeps its length, so the tail is cut unless silence follows the sound.
void Reverb(Buffer& b, int rate, double wet, double size) {
  Room room(rate, size);
  for (float& v : b) v = static_cast<float>(v + wet * room.Step(v));
}

void ReverbLoop(Buffer& b, int rate, double wet, double size) {
  Room room(rate, size);
  for (float v : b) room.Step(v);  // the tail of the last lap rings into the first
  for (float& v : b) v = static_cast<float>(v + wet * room.Step(v));
}

double LoudestRms(const Buffer& b, int rate) {
  size_t window = std::min(b.size(), static_cast<size_t>(rate / 10));
  if (window == 0) return 0;
  double sum = 0, best = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    sum += double(b[i]) * b[i];
    // Sliding sum of squares: the sample leaving the window is subtracted, and only full windows
    // count towards best.
    if (i >= window) sum -= double(b[i - window]) * b[i - window];
    if (i + 1 >= window) best = std::max(best, sum);
  }
  return std::sqrt(best / window);
}

void FinishEffect(Buffer& b, int rate, double loudnessDb) {
  HighPass(b, rate, 20);
  // The quarter limits stop the two fades from overlapping in a very short buffer.
  size_t in = std::min(b.size() / 4, static_cast<size_t>(0.0015 * rate));
  size_t out = std::min(b.size() / 4, static_cast<size_t>(0.012 * rate));
  for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / in));
  for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / out));
  double peak = Peak(b), rms = LoudestRms(b, rate);
  if (peak <= 0) return;
  // The smaller gain wins. For loudnessDb -12, peak 0.9 and RMS 0.2, the loudness asks for 0.446
  // but the peak allows 0.351.
  double gain = std::min(kEffectPeak / peak, std::pow(10.0, (loudnessDb + kEffectTrimDb) / 20) / rms);
  for (float& v : b) v = static_cast<float>(v * gain);
}

void FinishLoop(Buffer& b, int rate, double peak) {
  // Two laps of the DC filter, keeping the second, so its state matches at the seam.
  Buffer twice(b);
  twice.insert(twice.end(), b.begin(), b.end());
  HighPass(twice, rate, 20);
  std::copy(twice.begin() + b.size(), twice.end(), b.begin());
  Normalize(b, peak);
  long n = static_cast<long>(b.size()), reach = static_cast<long>(0.015 * rate), best = 0;
  double bestLevel = 1e9;
  // Negative d looks at the end of the loop: with n = 1000, -3 means 997. The loop must be at
  // least 15 ms long for d + n to stay non-negative.
  for (long d = -reach; d <= reach; ++d) {
    long j = (d + n) % n, prev = (j - 1 + n) % n;
    if (b[prev] <= 0 && b[j] > 0) {
      double level = std::fabs(b[prev]) + std::fabs(b[j]);
      if (level < bestLevel) bestLevel = level, best = j;
    }
  }
  // Rotation keeps the circular order, so the seam stays continuous; without a rising crossing
  // best is 0 and nothing moves.
  std::rotate(b.begin(), b.begin() + best, b.end());
}

}  // namespace synth
