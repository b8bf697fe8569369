/*
 * Builds each short effect by layering: a generator makes a silent buffer of its length in
 * seconds, mixes voices and noise bursts into it at chosen offsets, and returns it without
 * levelling it. The small builders at the top return preset voices and noises, which generators
 * often adjust before mixing. Effect finds a generator by name, FruitSelect computes its pitch
 * from a chain length, and AllSounds lists both beside the loops, with the rate and loudness the
 * caller applies. The two name tables must agree, since a name that Effect does not know gives an
 * empty buffer. Seeds are fixed numbers, so the noise does not depend on the run.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace synth {
namespace {

// Two pentatonic octaves of five steps plus the C that closes them. It both clamps the chain in
// FruitSelect and sets how many FruitSelect_ sounds AllSounds lists, so the two stay in step.
constexpr int kSelectSteps = 11;

// Glassy, slightly inharmonic bell: the modulator at 3.5x rings a little
// metallic while the index dies away.
Voice Bell(double hz, double amp, double decay) {
  Voice v;
  v.Hz = hz;
  v.Amp = amp;
  v.Attack = 0.003;
  v.Decay = decay;
  // The length follows the decay: 0.1 gives 0.45 s. A generator that needs another length sets it
  // afterwards, as CoinChime does.
  v.Length = decay * 4.5;
  v.Release = decay;
  v.Partials = {1.0, 0.15};
  v.FmRatio = 3.5;
  v.FmIndex = 1.2;
  // The modulation fades in about a third of the tone's decay, so only the strike sounds metallic.
  v.FmDecay = decay * 0.35;
  return v;
}

// Warm mallet: harmonic FM, bright at the strike, mellow after.
Voice Mallet(double hz, double amp, double decay) {
  Voice v;
  v.Hz = hz;
  v.Amp = amp;
  v.Attack = 0.004;
  v.Decay = decay;
  v.Length = decay * 3.5;
  v.Release = decay;
  v.Partials = {1.0, 0.22, 0.06};
  v.PartialDamp = 18;
  v.FmRatio = 1;
  v.FmIndex = 0.9;
  // Fixed rather than scaled by decay, so short and long notes share the same strike.
  v.FmDecay = 0.03;
  return v;
}

// Tone sliding between two pitches in Hz. The slide time is separate from the length, while decay
// and release scale with the length: 0.25 s gives 0.1 and 0.075. Percussive callers shorten the
// decay afterwards.
Voice Glide(double from, double to, double glide, double length, double amp) {
  Voice v;
  v.Hz = from;
  v.EndHz = to;
  v.Glide = glide;
  v.Length = length;
  v.Attack = 0.004;
  v.Decay = length * 0.4;
  v.Release = length * 0.3;
  v.Amp = amp;
  v.Partials = {1.0, 0.2};
  return v;
}

// Swelling band of noise that sweeps between two frequencies. Attack and release take 90 % of the
// length, so it has no hard edge: 0.2 s rises for 0.08 s and falls for 0.1 s.
Noise Whoosh(double from, double to, double length, double amp, uint64_t seed, double q = 2.5) {
  Noise n;
  n.FromHz = from;
  n.ToHz = to;
  n.Length = length;
  n.Attack = length * 0.4;
  n.Decay = 0;
  n.Release = length * 0.5;
  n.Amp = amp;
  n.Q = q;
  n.Seed = seed;
  return n;
}

// Click of noise around one frequency, with a half-millisecond attack. Longer crunches start from
// it too and then widen the band with a lower Q.
Noise Tick(double hz, double length, double amp, uint64_t seed) {
  Noise n;
  n.FromHz = hz;
  n.Length = length;
  n.Attack = 0.0005;
  n.Decay = length * 0.3;
  n.Release = length * 0.3;
  n.Amp = amp;
  n.Q = 1.5;
  n.Seed = seed;
  return n;
}

// A bubble: a sine that jumps up in pitch as it bursts.
Voice Bubble(double from, double to, double amp) {
  // The slide takes 12 ms of the 110, so it is heard as a pop and not as a glissando.
  Voice v = Glide(from, to, 0.012, 0.11, amp);
  v.Decay = 0.035;
  v.Release = 0.03;
  return v;
}

// Soft brass-like tone for fanfares.
Voice Horn(double hz, double length, double amp) {
  Voice v;
  v.Hz = hz;
  v.Amp = amp;
  v.Attack = 0.03;
  v.Decay = length * 0.8;
  v.Length = length;
  v.Release = length * 0.35;
  v.Partials = {1.0, 0.55, 0.35, 0.2, 0.12, 0.06};
  v.PartialDamp = 2.5;
  v.VibratoHz = 5.5;
  v.VibratoSemis = 0.12;
  return v;
}

Buffer Arpeggio(int rate, const std::vector<double>& midi, double step, double decay, double amp, double tail) {
  Buffer b = Silence(rate, step * midi.size() + tail);
  for (size_t i = 0; i < midi.size(); ++i) AddVoice(b, rate, step * i, Bell(NoteHz(midi[i]), amp, decay));
  return b;
}

Buffer Button(int rate) {
  Buffer b = Silence(rate, 0.09);
  Voice v = Glide(1500, 950, 0.008, 0.07, 0.6);
  v.Decay = 0.018;
  AddVoice(b, rate, 0, v);
  AddNoise(b, rate, 0, Tick(4000, 0.01, 0.15, 11));
  return b;
}

// Noise and tone both rise, the tone by an octave; PopupClose sends both downwards so that the
// pair sounds like opposites.
Buffer PopupOpen(int rate) {
  Buffer b = Silence(rate, 0.32);
  AddNoise(b, rate, 0, Whoosh(500, 2600, 0.22, 0.25, 21));
  Voice v = Glide(520, 1040, 0.05, 0.25, 0.35);
  AddVoice(b, rate, 0.02, v);
  AddVoice(b, rate, 0.12, Bell(NoteHz(88), 0.18, 0.05));
  return b;
}

Buffer PopupClose(int rate) {
  Buffer b = Silence(rate, 0.28);
  AddNoise(b, rate, 0, Whoosh(2400, 600, 0.2, 0.22, 31));
  AddVoice(b, rate, 0.01, Glide(1000, 480, 0.06, 0.24, 0.35));
  return b;
}

Buffer PopupCloseButton(int rate) {
  Buffer b = Silence(rate, 0.16);
  AddVoice(b, rate, 0, Mallet(NoteHz(88), 0.45, 0.025));
  AddVoice(b, rate, 0.045, Mallet(NoteHz(83), 0.4, 0.03));
  AddNoise(b, rate, 0, Tick(3500, 0.008, 0.1, 41));
  return b;
}

// Two bright tones, the second ringing: the sound of a coin paid.
Buffer CoinChime(int rate, double startMidi) {
  Buffer b = Silence(rate, 0.62);
  Voice first = Bell(NoteHz(startMidi), 0.35, 0.05);
  // A bell with this decay would last 0.225 s and blur the second tone. Cut to 0.08 s, it ends
  // just as that one enters at 0.075.
  first.Length = 0.08;
  first.Release = 0.02;
  AddVoice(b, rate, 0, first);
  Voice second = Bell(NoteHz(startMidi + 5), 0.4, 0.13);
  second.Length = 0.55;
  AddVoice(b, rate, 0.075, second);
  // Seventeen semitones is the second tone's five plus an octave, so this quiet layer only
  // brightens it.
  AddVoice(b, rate, 0.075, Bell(NoteHz(startMidi + 17), 0.08, 0.07));
  return b;
}

Buffer TileMatch(int rate) {
  Buffer b = Silence(rate, 0.26);
  AddVoice(b, rate, 0, Bubble(380, 1150, 0.6));
  AddNoise(b, rate, 0, Tick(1800, 0.02, 0.25, 51));
  AddVoice(b, rate, 0.035, Bell(NoteHz(93), 0.12, 0.04));
  return b;
}

Buffer TileFalling(int rate) {
  Buffer b = Silence(rate, 0.32);
  AddNoise(b, rate, 0, Whoosh(1800, 450, 0.28, 0.2, 61, 2.0));
  Voice v = Glide(880, 470, 0.09, 0.28, 0.22);
  // Slower than the 4 ms Glide gives, so the fall starts without a click of its own.
  v.Attack = 0.02;
  AddVoice(b, rate, 0, v);
  return b;
}

Buffer Booster(int rate) {
  Buffer b = Silence(rate, 0.65);
  Noise up = Whoosh(280, 3200, 0.32, 0.4, 71, 2.0);
  AddNoise(b, rate, 0, up);
  Noise down = Whoosh(3200, 900, 0.3, 0.3, 72, 2.0);
  // Whoosh would swell for 0.12 s here. A short attack lets the falling sweep take over at 3200
  // Hz, where the rising one ends, without a dip between them.
  down.Attack = 0.02;
  AddNoise(b, rate, 0.3, down);
  Voice rise = Glide(220, 880, 0.12, 0.4, 0.3);
  rise.Partials = {1.0, 0.4, 0.2};
  AddVoice(b, rate, 0.02, rise);
  AddVoice(b, rate, 0.3, Bell(NoteHz(96), 0.16, 0.06));
  return b;
}

Buffer Ice(int rate) {
  Buffer b = Silence(rate, 0.36);
  Rng rng(81);
  double t = 0;
  // Seven clicks with random gaps of 6 to 16 ms, so the last starts 36 to 96 ms in. Each has its
  // own seed, otherwise they would share one noise pattern.
  for (int i = 0; i < 7; ++i) {
    AddNoise(b, rate, t, Tick(rng.Range(2500, 7000), rng.Range(0.004, 0.009), rng.Range(0.4, 0.8), 82 + i));
    t += rng.Range(0.006, 0.016);
  }
  // Glass rings at non-integer ratios.
  const double ratios[] = {1.0, 2.76, 5.4};
  for (int i = 0; i < 3; ++i) {
    // Higher rings are quieter and shorter: 1750 Hz at 0.22 for 0.07 s, 4830 Hz at 0.11 for about
    // 0.047 s, 9450 Hz at about 0.073 for 0.035 s.
    Voice ring = Mallet(1750 * ratios[i], 0.22 / (i + 1), 0.07 / (1 + 0.5 * i));
    ring.FmIndex = 0.3;
    AddVoice(b, rate, 0.004, ring);
  }
  return b;
}

Buffer Jelly(int rate) {
  Buffer b = Silence(rate, 0.3);
  Voice squish = Glide(250, 430, 0.05, 0.26, 0.55);
  // A fast, wide vibrato makes the wobble: 17 Hz over 0.26 s is a little more than four swings.
  squish.VibratoHz = 17;
  squish.VibratoSemis = 1.6;
  squish.Partials = {1.0, 0.3, 0.08};
  squish.Decay = 0.1;
  AddVoice(b, rate, 0, squish);
  Noise wet = Whoosh(600, 1400, 0.12, 0.12, 91, 4.0);
  AddNoise(b, rate, 0, wet);
  // Filters the finished mix, so it must come after both layers are added.
  LowPass(b, rate, 3500);
  return b;
}

Buffer Stone(int rate) {
  Buffer b = Silence(rate, 0.32);
  Voice thud = Glide(150, 70, 0.05, 0.25, 0.7);
  thud.Decay = 0.08;
  thud.Partials = {1.0, 0.3};
  AddVoice(b, rate, 0, thud);
  Noise crunch = Tick(900, 0.14, 0.45, 101);
  crunch.Decay = 0.04;
  crunch.Q = 0.8;
  AddNoise(b, rate, 0, crunch);
  Rng rng(102);
  // The offsets are random and not in order, which does no harm because each chip is simply added
  // to the mix. The latest ends by 0.13 s, well inside the buffer.
  for (int i = 0; i < 5; ++i) AddNoise(b, rate, rng.Range(0.01, 0.12), Tick(rng.Range(1500, 3500), 0.01, 0.2, 103 + i));
  return b;
}

Buffer Wood(int rate) {
  Buffer b = Silence(rate, 0.2);
  Voice low;
  low.Hz = 520;
  low.Attack = 0.001;
  low.Decay = 0.04;
  low.Length = 0.18;
  low.Release = 0.05;
  low.Amp = 0.55;
  AddVoice(b, rate, 0, low);
  // The copy keeps the attack, length and release, so both tones start and stop together. Changing
  // those on the low tone changes this one too.
  Voice high = low;
  high.Hz = 1260;
  high.Decay = 0.022;
  high.Amp = 0.3;
  AddVoice(b, rate, 0, high);
  AddNoise(b, rate, 0, Tick(1100, 0.015, 0.3, 111));
  return b;
}

Buffer Collectable(int rate) { return Arpeggio(rate, {84, 88, 91, 96}, 0.06, 0.1, 0.3, 0.5); }

// Two bells seven semitones apart, 5 ms between them, so they fuse into one strike. The spelling
// is also the table key and the output file name; change it in all of those places or in none.
Buffer GoalColect(int rate) {
  Buffer b = Silence(rate, 0.32);
  AddVoice(b, rate, 0, Bell(NoteHz(81), 0.35, 0.07));
  AddVoice(b, rate, 0.005, Bell(NoteHz(88), 0.2, 0.06));
  return b;
}

Buffer GoalComplete(int rate) {
  Buffer b = Arpeggio(rate, {72, 76, 79, 84}, 0.07, 0.12, 0.3, 0.65);
  // Beat 0.28 is where a fifth note of the 0.07 s run would fall. The whole chord answers there,
  // an octave higher and much quieter.
  for (double m : {72.0, 76.0, 79.0, 84.0}) AddVoice(b, rate, 0.28, Bell(NoteHz(m + 12), 0.07, 0.15));
  return b;
}

Buffer StarProgressBar(int rate) {
  Buffer b = Silence(rate, 0.85);
  const double steps[] = {84, 86, 88, 91, 93, 96, 98, 100};
  // Each step is higher and louder than the one before: amplitude grows from 0.16 to 0.30 while
  // the starts run from 0 to 0.28 s.
  for (int i = 0; i < 8; ++i) AddVoice(b, rate, 0.04 * i, Bell(NoteHz(steps[i]), 0.16 + 0.02 * i, 0.09));
  AddNoise(b, rate, 0, Whoosh(3000, 9000, 0.4, 0.05, 121, 3.0));
  return b;
}

Buffer CrushUse(int rate) {
  Buffer b = Silence(rate, 0.6);
  Voice thump = Glide(170, 52, 0.04, 0.4, 0.8);
  thump.Decay = 0.12;
  thump.Partials = {1.0, 0.35, 0.1};
  AddVoice(b, rate, 0, thump);
  // Starts as a long tick, then gets a shorter decay and a lower Q so that it reads as a broad
  // crash and not a pitched click.
  Noise crash = Tick(1400, 0.45, 0.5, 131);
  crash.Decay = 0.09;
  crash.Q = 0.7;
  AddNoise(b, rate, 0, crash);
  Rng rng(132);
  for (int i = 0; i < 8; ++i)
    AddNoise(b, rate, rng.Range(0.02, 0.3), Tick(rng.Range(1800, 5000), 0.012, rng.Range(0.1, 0.25), 133 + i));
  return b;
}

Buffer BombUse(int rate) {
  Buffer b = Silence(rate, 1.0);
  Voice boom = Glide(95, 34, 0.12, 0.9, 0.85);
  boom.Decay = 0.28;
  boom.Partials = {1.0, 0.5, 0.25};
  AddVoice(b, rate, 0, boom);
  // Filled in by hand because neither builder fits: Whoosh would take 0.38 s to swell at this
  // length, and Tick sets no end frequency, while a blast needs an instant start and a long
  // downward sweep.
  Noise blast;
  blast.FromHz = 2600;
  blast.ToHz = 180;
  blast.Length = 0.95;
  blast.Attack = 0.004;
  blast.Decay = 0.22;
  blast.Release = 0.3;
  blast.Amp = 0.7;
  blast.Q = 0.6;
  blast.Seed = 141;
  AddNoise(b, rate, 0, blast);
  return b;
}

Buffer BombColorUse(int rate) {
  Buffer b = Silence(rate, 1.15);
  AddNoise(b, rate, 0, Whoosh(400, 5000, 0.6, 0.25, 151, 3.0));
  for (double m : {72.0, 76.0, 79.0, 83.0}) {
    // Each chord note starts an octave low and slides up to its pitch, so the whole chord opens
    // upwards.
    Voice shimmer = Glide(NoteHz(m - 12), NoteHz(m), 0.15, 0.9, 0.14);
    shimmer.Attack = 0.08;
    shimmer.Decay = 0.5;
    shimmer.VibratoHz = 7;
    shimmer.VibratoSemis = 0.25;
    shimmer.FmRatio = 2;
    shimmer.FmIndex = 0.6;
    shimmer.FmDecay = 0.4;
    AddVoice(b, rate, 0.05, shimmer);
  }
  const double sparks[] = {96, 100, 103, 108, 103};
  for (int i = 0; i < 5; ++i) AddVoice(b, rate, 0.35 + 0.07 * i, Bell(NoteHz(sparks[i]), 0.09, 0.07));
  return b;
}

// Two mirrored halves: up seven semitones with a rising sweep, then back down with a falling one,
// 0.2 s later. The first half ends at 0.18 s, which leaves a short gap.
Buffer SwapUse(int rate) {
  Buffer b = Silence(rate, 0.46);
  AddNoise(b, rate, 0, Whoosh(600, 2600, 0.18, 0.3, 161));
  AddNoise(b, rate, 0.2, Whoosh(2600, 600, 0.18, 0.3, 162));
  AddVoice(b, rate, 0.02, Glide(NoteHz(79), NoteHz(86), 0.05, 0.16, 0.25));
  AddVoice(b, rate, 0.22, Glide(NoteHz(86), NoteHz(79), 0.05, 0.16, 0.25));
  return b;
}

Buffer PowerUpButton(int rate) {
  Buffer b = Silence(rate, 0.28);
  AddVoice(b, rate, 0, Mallet(NoteHz(79), 0.4, 0.04));
  AddVoice(b, rate, 0.06, Mallet(NoteHz(86), 0.45, 0.06));
  return b;
}

Buffer AwardBoosterPop(int rate) {
  Buffer b = Silence(rate, 0.36);
  AddVoice(b, rate, 0, Bubble(450, 1300, 0.55));
  AddVoice(b, rate, 0.05, Bell(NoteHz(88), 0.3, 0.07));
  return b;
}

Buffer Win(int rate) {
  Buffer b = Silence(rate, 2.3);
  const double run[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) AddVoice(b, rate, 0.13 * i, Horn(NoteHz(run[i]), 0.2, 0.3));
  // The chord enters at 0.4 s while the last note of the run, from 0.26 to 0.46, still sounds, so
  // there is no hole before it.
  for (double m : {72.0, 76.0, 79.0, 84.0}) AddVoice(b, rate, 0.4, Horn(NoteHz(m), 1.7, 0.2));
  const double sparkle[] = {96, 100, 103, 108};
  for (int i = 0; i < 4; ++i) AddVoice(b, rate, 0.42 + 0.08 * i, Bell(NoteHz(sparkle[i]), 0.08, 0.12));
  // Runs last so that horns and bells share the same room.
  Reverb(b, rate, 0.25, 1.0);
  return b;
}

Buffer Lose(int rate) {
  Buffer b = Silence(rate, 1.8);
  // Pitches are MIDI notes and the slide takes half the length. Zero decay holds the tone level
  // until the release.
  auto sigh = [&](double at, double from, double to, double length, double amp) {
    Voice v = Glide(NoteHz(from), NoteHz(to), length * 0.5, length, amp);
    v.Attack = 0.05;
    v.Decay = 0;
    v.Release = length * 0.4;
    v.Partials = {1.0, 0.25, 0.08};
    v.VibratoHz = 5;
    v.VibratoSemis = 0.2;
    AddVoice(b, rate, at, v);
  };
  // Each sigh starts 20 ms before the previous one ends. The first two fall a semitone, the last
  // falls three and lasts longest, ending at 1.71 s of the 1.8.
  sigh(0.0, 67, 66, 0.4, 0.4);
  sigh(0.38, 64, 63, 0.4, 0.38);
  sigh(0.76, 60, 57, 0.95, 0.36);
  Noise breath = Whoosh(1200, 500, 0.9, 0.05, 171, 1.0);
  AddNoise(b, rate, 0.7, breath);
  Reverb(b, rate, 0.2, 1.0);
  return b;
}

Buffer OutOfMovesPopup(int rate) {
  Buffer b = Silence(rate, 0.75);
  AddVoice(b, rate, 0, Mallet(NoteHz(76), 0.4, 0.12));
  Voice down = Mallet(NoteHz(72), 0.4, 0.16);
  // Bends the second note down a semitone as it rings.
  down.EndHz = NoteHz(71);
  down.Glide = 0.2;
  AddVoice(b, rate, 0.2, down);
  return b;
}

Buffer LevelGoalsPopup(int rate) { return Arpeggio(rate, {79, 84, 88}, 0.09, 0.12, 0.32, 0.55); }

}  // namespace

Buffer FruitSelect(int rate, int chainLength) {
  // Major pentatonic up from C5: each longer chain sounds one step higher.
  const int degrees[] = {0, 2, 4, 7, 9};
  // Clamping keeps zero or negative lengths on the first note and holds chains above 11 at the
  // top. Chain 7 is step 6: 72 + 12 + 2 = 86; chain 11 is step 10: 72 + 24 + 0 = 96.
  int step = std::clamp(chainLength, 1, kSelectSteps) - 1;
  double midi = 72 + 12 * (step / 5) + degrees[step % 5];
  Buffer b = Silence(rate, 0.24);
  Voice v = Mallet(NoteHz(midi), 0.5, 0.07);
  AddVoice(b, rate, 0, v);
  AddVoice(b, rate, 0, Bell(NoteHz(midi + 12), 0.06, 0.03));
  return b;
}

Buffer Effect(const std::string& name, int rate) {
  // Built once, on the first call. The values are plain function pointers, so a lambda in the
  // table may not capture anything; that is why the coin pitch is written inside it.
  static const std::map<std::string, Buffer (*)(int)> effects = {
      {"Button", Button},
      {"PopupOpen", PopupOpen},
      {"PopupClose", PopupClose},
      {"PopupCloseButton", PopupCloseButton},
      {"BuyCoinsButton", [](int r) { return CoinChime(r, 83); }},
      {"TileMatch", TileMatch},
      {"TileFalling", TileFalling},
      {"Booster", Booster},
      {"Ice", Ice},
      {"Jelly", Jelly},
      {"Stone", Stone},
      {"Wood", Wood},
      {"Collectable", Collectable},
      {"GoalColect", GoalColect},
      {"GoalComplete", GoalComplete},
      {"StarProgressBar", StarProgressBar},
      {"CrushUse", CrushUse},
      {"BombUse", BombUse},
      {"BombColorUse", BombColorUse},
      {"SwapUse", SwapUse},
      {"PowerUpButton", PowerUpButton},
      {"AwardBoosterPop", AwardBoosterPop},
      {"Win", Win},
      {"Lose", Lose},
      {"OutOfMovesPopup", OutOfMovesPopup},
      {"LevelGoalsPopup", LevelGoalsPopup},
  };
  auto it = effects.find(name);
  return it == effects.end() ? Buffer{} : it->second(rate);
}

std::vector<Sound> AllSounds() {
  // Half the rate halves the samples of the long loops. It leaves room up to 11025 Hz, above the
  // 7500 and 6000 Hz low-passes the loops apply.
  constexpr int kEffectRate = 44100, kLoopRate = 22050;
  // Interface sounds sit under the game's own, the big moments above.
  const std::pair<const char*, double> effects[] = {
      {"Button", -15},
      {"PopupOpen", -15},
      {"PopupClose", -15},
      {"PopupCloseButton", -15},
      {"BuyCoinsButton", -13},
      {"TileMatch", -12},
      {"TileFalling", -16},
      {"Booster", -11},
      {"Ice", -12},
      {"Jelly", -13},
      {"Stone", -12},
      {"Wood", -12},
      {"Collectable", -12},
      {"GoalColect", -14},
      {"GoalComplete", -12},
      {"StarProgressBar", -12},
      {"CrushUse", -11},
      {"BombUse", -10},
      {"BombColorUse", -11},
      {"SwapUse", -12},
      {"PowerUpButton", -14},
      {"AwardBoosterPop", -12},
      {"Win", -11},
      {"Lose", -14},
      {"OutOfMovesPopup", -13},
      {"LevelGoalsPopup", -13},
  };
  std::vector<Sound> all;
  // Nothing is rendered here: each entry only holds a closure to run later. It keeps its own copy
  // of the name and takes the rate from the caller.
  for (auto [name, loudness] : effects)
    all.push_back({name, kEffectRate, false, loudness, [name = std::string(name)](int r) { return Effect(name, r); }});
  for (int n = 1; n <= kSelectSteps; ++n)
    all.push_back(
        {"FruitSelect_" + std::to_string(n), kEffectRate, false, -13, [n](int r) { return FruitSelect(r, n); }});
  // The loops set their own level in their generators, so the loudness of 0 is a filler that the
  // caller skips for looped sounds.
  all.push_back({"Rain", kLoopRate, true, 0, Rain});
  all.push_back({"MenuBGM", kLoopRate, true, 0, MenuBgm});
  all.push_back({"GameBGM", kLoopRate, true, 0, GameBgm});
  return all;
}

}  // namespace synth
