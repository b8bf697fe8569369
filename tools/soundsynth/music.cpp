// The two music loops and the rain loop. Everything is rendered round the
// loop (notes ringing past the end come back in at the start), so the
// files repeat without a seam.
#include <cmath>

#include "effects.h"

namespace synth {
namespace {

// Start and length are in beats from the start of the loop, so the tempo can change without
// touching the notes. Beat 5.5 at 100 bpm is 3.3 s.
struct Note {
  double Beat, Beats, Midi;
};

// The number of chords sets the number of bars, four beats each. Roots is read with the same index
// and no check, so it needs at least as many entries.
struct Song {
  double Bpm;
  std::vector<std::vector<double>> Chords;  // one per bar
  std::vector<double> Roots;                // bass note per bar
  std::vector<Note> Lead;
  int ShakerPerBeat;
  bool Snare;
  double LeadAmp;
};

void Pad(Buffer& b, int rate, double at, double length, double midi) {
  // Two copies 6 cents to either side of the note beat slowly against each other, which widens the
  // sound. Each is quiet because a three-note chord makes six voices.
  for (double cents : {-6.0, 6.0}) {
    Voice v;
    v.Hz = NoteHz(midi + cents / 100);
    v.Attack = 0.3;
    v.Decay = 0;
    v.Length = length + 0.45;  // overlaps the next chord's swell
    v.Release = 0.6;
    v.Partials = {1.0, 0.3, 0.12, 0.05};
    v.Amp = 0.04;
    AddVoice(b, rate, at, v, true);
  }
}

void Bass(Buffer& b, int rate, double at, double length, double midi) {
  Voice v;
  v.Hz = NoteHz(midi);
  v.Attack = 0.012;
  v.Decay = 0.35;
  v.Length = length;
  v.Release = 0.06;
  v.Partials = {1.0, 0.5, 0.22, 0.08};  // harmonics carry the line on small speakers
  v.Amp = 0.26;
  AddVoice(b, rate, at, v, true);
}

// Melody voice. It rings a quarter second past its written length so that neighbouring notes join
// up.
void Lead(Buffer& b, int rate, double at, double length, double midi, double amp) {
  Voice v;
  v.Hz = NoteHz(midi);
  v.Attack = 0.012;
  v.Decay = 0.4;
  v.Length = length + 0.25;
  v.Release = 0.2;
  v.Partials = {1.0, 0.12, 0.04};
  v.FmRatio = 1;
  v.FmIndex = 0.9;
  v.FmDecay = 0.12;
  // Only notes longer than 0.6 s get vibrato. One beat at 100 bpm is exactly 0.6 s and stays
  // plain; one and a half beats at 120 bpm is 0.75 s and gets it.
  v.VibratoHz = length > 0.6 ? 5 : 0;
  v.VibratoSemis = 0.08;
  v.Amp = amp;
  AddVoice(b, rate, at, v, true);
}

// The drop from 125 to 46 Hz within a few hundredths of a second makes the thump; a steady low
// tone would sound like a bass note.
void Kick(Buffer& b, int rate, double at) {
  Voice v;
  v.Hz = 125;
  v.EndHz = 46;
  v.Glide = 0.03;
  v.Attack = 0.002;
  v.Decay = 0.08;
  v.Length = 0.24;
  v.Release = 0.05;
  v.Amp = 0.26;
  AddVoice(b, rate, at, v, true);
}

// Broad noise for the wires over a short falling tone for the drum's body.
void Snare(Buffer& b, int rate, double at, uint64_t seed) {
  Noise n;
  n.FromHz = 1900;
  n.Q = 0.7;
  n.Attack = 0.001;
  n.Decay = 0.045;
  n.Length = 0.16;
  n.Release = 0.05;
  n.Amp = 0.07;
  n.Seed = seed;
  AddNoise(b, rate, at, n, true);
  Voice body;
  body.Hz = 210;
  body.EndHz = 170;
  body.Decay = 0.03;
  body.Length = 0.09;
  body.Amp = 0.08;
  AddVoice(b, rate, at, body, true);
}

void Shaker(Buffer& b, int rate, double at, double amp, uint64_t seed) {
  Noise n;
  n.FromHz = 7000;
  n.Q = 1.2;
  n.Attack = 0.004;
  n.Decay = 0.012;
  n.Length = 0.05;
  n.Release = 0.015;
  n.Amp = amp;
  n.Seed = seed;
  AddNoise(b, rate, at, n, true);
}

Buffer Render(const Song& song, int rate) {
  double beat = 60.0 / song.Bpm, bar = 4 * beat;
  int bars = static_cast<int>(song.Chords.size());
  // Exactly the length of the bars, with no tail: the parts are mixed with the wrap flag set, so
  // extra time here would become a gap in the loop. Four bars at 100 bpm are 9.6 s, eight at 120
  // bpm are 16 s.
  Buffer b = Silence(rate, bars * bar);
  // Raised before each noise hit, so no two hits in the song share a seed and repeat the same
  // grain.
  uint64_t seed = 1000;
  for (int i = 0; i < bars; ++i) {
    double at = i * bar;
    for (double m : song.Chords[i]) Pad(b, rate, at, bar, m);
    double root = song.Roots[i];
    Bass(b, rate, at, 1.5 * beat, root);
    Bass(b, rate, at + 2 * beat, beat, root);
    // The last half beat jumps up a fifth to lead into the next bar.
    Bass(b, rate, at + 3.5 * beat, 0.5 * beat, root + 7);
    Kick(b, rate, at);
    Kick(b, rate, at + 2 * beat);
    if (song.Snare) {
      Snare(b, rate, at + beat, ++seed);
      Snare(b, rate, at + 3 * beat, ++seed);
    }
    int ticks = 4 * song.ShakerPerBeat;
    // Odd ticks are louder, which puts the accent between the beats: with 2 per beat the ticks
    // fall every half beat and the second of each pair is stressed.
    for (int k = 0; k < ticks; ++k) Shaker(b, rate, at + k * beat / song.ShakerPerBeat, k % 2 ? 0.05 : 0.03, ++seed);
  }
  for (const Note& n : song.Lead) Lead(b, rate, n.Beat * beat, n.Beats * beat, n.Midi, song.LeadAmp);
  // The loop forms of reverb and filter are needed here; a plain one would start from silence and
  // leave a seam. They run after all the parts are mixed.
  ReverbLoop(b, rate, 0.2, 1.1);
  LowPassLoop(b, rate, 7500);
  return b;
}

}  // namespace

Buffer MenuBgm(int rate) {
  // C - Am - F - G, unhurried; 100 bpm makes a beat a whole number of samples.
  Song song{100,
            {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62}},
            {48, 45, 41, 43},
            {{0, 1, 76},
             {1, 1, 79},
             {2, 1.5, 84},
             {3.5, 0.5, 83},
             {4, 1.5, 81},
             {5.5, 0.5, 79},
             {6, 2, 76},
             {8, 1, 77},
             {9, 1, 81},
             {10, 1, 84},
             {11, 1, 81},
             {12, 1.5, 79},
             {13.5, 0.5, 77},
             {14, 1, 74},
             {15, 1, 71}},
            2,
            false,
            0.2};
  Buffer b = Render(song, rate);
  // Levels the loop here, because the caller finishes only sounds that do not loop.
  FinishLoop(b, rate, kMusicPeak);
  return b;
}

Buffer GameBgm(int rate) {
  // C - G - Am - F - C - G - F - G at 120 bpm, a busier lead over a light beat.
  Song song{
      120,
      {{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}, {60, 64, 67}, {59, 62, 67}, {57, 60, 65}, {59, 62, 67}},
      {48, 43, 45, 41, 48, 43, 41, 43},
      {{0, 0.5, 79},    {0.5, 0.5, 76},  {1, 0.5, 79},    {1.5, 0.5, 81},  {2, 1, 79},      {3, 0.5, 76},
       {3.5, 0.5, 74},  {4, 0.5, 74},    {4.5, 0.5, 71},  {5, 0.5, 74},    {5.5, 0.5, 79},  {6, 1.5, 83},
       {7.5, 0.5, 81},  {8, 0.5, 81},    {8.5, 0.5, 76},  {9, 0.5, 81},    {9.5, 0.5, 83},  {10, 1, 84},
       {11, 0.5, 83},   {11.5, 0.5, 81}, {12, 1, 81},     {13, 0.5, 77},   {13.5, 0.5, 79}, {14, 1.5, 81},
       {15.5, 0.5, 79}, {16, 0.5, 76},   {16.5, 0.5, 79}, {17, 1, 84},     {18, 0.5, 83},   {18.5, 0.5, 84},
       {19, 1, 86},     {20, 1, 83},     {21, 0.5, 79},   {21.5, 0.5, 81}, {22, 1, 83},     {23, 1, 86},
       {24, 0.5, 84},   {24.5, 0.5, 81}, {25, 0.5, 77},   {25.5, 0.5, 81}, {26, 1, 84},     {27, 0.5, 81},
       {27.5, 0.5, 84}, {28, 1.5, 83},   {29.5, 0.5, 81}, {30, 1, 79},     {31, 1, 74}},
      4,
      true,
      0.17};
  // At 120 bpm a beat is 0.5 s, which is 11025 samples at a rate of 22050, so beats fall on whole
  // samples here too.
  Buffer b = Render(song, rate);
  FinishLoop(b, rate, kMusicPeak);
  return b;
}

Buffer Rain(int rate) {
  const double length = 4.0;
  Buffer b = Silence(rate, length);
  // Hann-windowed grains of independent noise at quarter hops keep the
  // summed power constant: a steady hiss with no pumping.
  const double grain = 1.0;
  uint64_t seed = 500;
  // The hop of 0.25 s gives 16 starts, and four grains overlap at each moment. Those starting
  // after 3 s wrap round to the beginning, which keeps the level even across the seam. Attack and
  // release must each stay half a grain for this to hold.
  for (double at = 0; at < length; at += grain / 4) {
    for (auto [hz, amp] : {std::pair{2600.0, 0.12}, std::pair{420.0, 0.07}}) {
      Noise n;
      n.FromHz = hz;
      n.Q = 0.5;
      n.Length = grain;
      n.Attack = grain / 2;
      n.Decay = 0;
      n.Release = grain / 2;
      n.Amp = amp;
      n.Seed = ++seed;
      AddNoise(b, rate, at, n, true);
    }
  }
  Rng rng(600);
  // About 35 drops a second at random times. Each chirps up by 35 %, for example from 2000 to 2700
  // Hz, and one near the end wraps round.
  for (int i = 0; i < 140; ++i) {
    Voice drop;
    drop.Hz = rng.Range(1400, 3600);
    drop.EndHz = drop.Hz * 1.35;
    drop.Glide = 0.01;
    drop.Attack = 0.001;
    drop.Decay = 0.008;
    drop.Length = 0.035;
    drop.Release = 0.01;
    drop.Amp = rng.Range(0.02, 0.1);
    AddVoice(b, rate, rng.Range(0, length), drop, true);
  }
  LowPassLoop(b, rate, 6000);
  ReverbLoop(b, rate, 0.25, 1.2);
  // Comes last, since the filter and reverb before it change the peak it sets.
  FinishLoop(b, rate, kAmbiencePeak);
  return b;
}

}  // namespace synth
