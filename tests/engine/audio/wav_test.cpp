/*
 * Writes small WAV files into a temporary directory, reads them back through the WAV functions,
 * and checks both the samples and the refusals. Damaged files are made by writing a good one,
 * loading its bytes into a string, changing or cutting them at fixed header offsets and saving the
 * result. Those offsets assume the plain layout WriteWav16 produces, a 16-byte fmt chunk followed
 * directly by the data, so a change to the writer's header would break them.
 */
#include "engine/audio/wav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/store/temp_dir.h"

namespace fw::audio {
namespace {

// The stream is a temporary that closes at the end of the statement, so the bytes are on file
// before the next line reads them.
void WriteBytes(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Wav, RoundTripKeepsRateLengthAndSamplesAndClampsOverload) {
  test::TempDir dir;
  ASSERT_TRUE(dir.Ok());
  // Four values in range to survive the trip, then two beyond ±1 to be clamped.
  std::vector<float> mono = {0.0f, 0.5f, -0.5f, 0.25f, 1.7f, -3.0f};
  std::string error;
  ASSERT_TRUE(WriteWav16(dir.File("a.wav"), 22050, mono, error)) << error;

  Wav wav;
  ASSERT_TRUE(ReadWav(dir.File("a.wav"), wav, error)) << error;
  EXPECT_EQ(wav.Info.SampleRate, 22050);
  EXPECT_EQ(wav.Info.Channels, 1);
  EXPECT_EQ(wav.Info.BitsPerSample, 16);
  ASSERT_EQ(wav.Info.Frames, mono.size());
  EXPECT_NEAR(wav.Info.Seconds(), 6.0 / 22050, 1e-12);
  // One step of a 16-bit sample is the most that rounding may cost.
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(wav.Samples[i], mono[i], 1.0 / 32768) << i;
  EXPECT_NEAR(wav.Samples[4], 1.0f, 1.0 / 32768) << "over-range clamps, never wraps round";
  EXPECT_NEAR(wav.Samples[5], -1.0f, 1.0 / 32768);
}

TEST(Wav, SkipsUnknownChunksBeforeTheData) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(WriteWav16(dir.File("plain.wav"), 44100, {0.1f, -0.2f, 0.3f}, error));
  std::string bytes = ReadBytes(dir.File("plain.wav"));
  // A 3-byte "LIST" chunk (odd size, so one pad byte) between fmt and data.
  std::string extra = std::string("LIST") + std::string("\x03\0\0\0", 4) + "abc" + std::string(1, '\0');
  // Offset 36 is where the data chunk begins: 12 bytes of RIFF header, then the fmt chunk's 8-byte
  // header and 16-byte body. A reader that forgot the pad byte would look for the next chunk one
  // byte early.
  bytes.insert(36, extra);
  WriteBytes(dir.File("list.wav"), bytes);
  Wav wav;
  ASSERT_TRUE(ReadWav(dir.File("list.wav"), wav, error)) << error;
  ASSERT_EQ(wav.Samples.size(), 3u);
  EXPECT_NEAR(wav.Samples[2], 0.3f, 1e-4);
}

TEST(Wav, BadFilesAreRefusedWithTheFileAndReasonNamed) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(WriteWav16(dir.File("good.wav"), 22050, std::vector<float>(100, 0.1f), error));
  std::string good = ReadBytes(dir.File("good.wav"));
  std::string float32 = good;
  float32[20] = 3;  // format tag: IEEE float
  std::string bits24 = good;
  // The low byte of the bits-per-sample field; the number is little-endian, so changing this byte
  // alone turns 16 into 24.
  bits24[34] = 24;
  std::string noRiff = good;
  noRiff.replace(0, 4, "RIFX");

  // Each reason is a piece of the expected message, so a file refused on the wrong grounds fails
  // too. The truncated case loses 50 of its 200 data bytes while its header still promises them
  // all.
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"empty.wav", "", "RIFF header"},
      {"text.wav", "hello, this is not a sound at all", "not a RIFF/WAVE"},
      {"rifx.wav", noRiff, "not a RIFF/WAVE"},
      {"truncated.wav", good.substr(0, good.size() - 50), "truncated"},
      {"nodata.wav", good.substr(0, 36), "no data chunk"},
      {"float.wav", float32, "not integer PCM"},
      {"bits24.wav", bits24, "bits per sample 24"},
      {"noise.ogg", "OggS" + std::string(200, '\x5a'), "not a readable Ogg Vorbis file"},
      {"cut.ogg", "OggS", "not a readable Ogg Vorbis file"},
  };
  for (const Case& c : cases) {
    WriteBytes(dir.File(c.name), c.bytes);
    Wav wav;
    WavInfo info;
    EXPECT_FALSE(ReadWav(dir.File(c.name), wav, error)) << c.name;
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    // Probing must refuse the same files as reading, even where only the sample data is short.
    EXPECT_FALSE(ProbeWav(dir.File(c.name), info, error)) << c.name;
  }
  WavInfo info;
  EXPECT_FALSE(ProbeWav(dir.File("missing.wav"), info, error));
  EXPECT_NE(error.find("missing.wav: cannot open"), std::string::npos) << error;
}

}  // namespace
}  // namespace fw::audio
