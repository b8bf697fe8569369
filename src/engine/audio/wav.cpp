/*
 * Parses RIFF/WAVE files into format figures or float samples, and builds mono 16-bit files from
 * floats. Probing and reading first look for an Ogg signature and pass such files on; the rest go
 * through one header parser, which checks the format and stops at the sample data. Reading then
 * continues from that stream position, so nothing may move the stream in between. Multi-byte
 * fields are put together and taken apart byte by byte, which keeps them little-endian on any
 * host.
 */
#include "engine/audio/wav.h"

#include "engine/audio/ogg_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace fw::audio {
namespace {

// The top byte is widened before its shift, as a value of 128 or more would not fit a signed int.
// Bytes 44 AC 00 00 (hex) give 44100.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Walks the chunks up to "data"; leaves `in` at the first sample.
bool ParseHeader(std::ifstream& in, const std::string& file, WavInfo& info, uint32_t& dataBytes, std::string& error) {
  // Sets the message and returns false, so each check can report and leave in one statement.
  auto fail = [&](const std::string& why) {
    error = file + ": " + why;
    return false;
  };
  if (!in) return fail("cannot open");
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12)) return fail("shorter than a RIFF header");
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return fail("not a RIFF/WAVE file");
  bool haveFmt = false;
  while (true) {
    unsigned char head[8];
    // Running out of chunks ends the walk; haveFmt tells which of the two required chunks was not
    // found.
    if (!in.read(reinterpret_cast<char*>(head), 8)) return fail(haveFmt ? "no data chunk" : "no fmt chunk");
    uint32_t size = U32(head + 4);
    if (std::memcmp(head, "fmt ", 4) == 0) {
      if (size < 16) return fail("fmt chunk too short");
      std::vector<unsigned char> fmt(size);
      if (!in.read(reinterpret_cast<char*>(fmt.data()), size)) return fail("fmt chunk truncated");
      // RIFF chunks are padded to an even length, and the padding byte is not counted in size.
      if (size & 1) in.ignore(1);
      uint16_t tag = U16(&fmt[0]);
      if (tag == 0xFFFE && size >= 40) tag = U16(&fmt[24]);  // extensible: sub-format GUID
      if (tag != 1) return fail("format tag " + std::to_string(tag) + " is not integer PCM");
      info.Channels = U16(&fmt[2]);
      info.SampleRate = static_cast<int>(U32(&fmt[4]));
      info.BitsPerSample = U16(&fmt[14]);
      // The limits here and below also keep frameBytes from being zero when it is used as a
      // divisor.
      if (info.Channels < 1 || info.Channels > 8) return fail("channel count " + std::to_string(info.Channels));
      if (info.SampleRate < 1000 || info.SampleRate > 384000)
        return fail("sample rate " + std::to_string(info.SampleRate));
      if (info.BitsPerSample != 8 && info.BitsPerSample != 16)
        return fail("bits per sample " + std::to_string(info.BitsPerSample) + " (8 or 16 expected)");
      haveFmt = true;
    } else if (std::memcmp(head, "data", 4) == 0) {
      if (!haveFmt) return fail("data chunk before fmt chunk");
      size_t frameBytes = static_cast<size_t>(info.Channels) * (info.BitsPerSample / 8);
      // Measures what is left of the file and returns to the first sample, so even a probe notices
      // a cut-off clip without reading the samples.
      auto start = in.tellg();
      in.seekg(0, std::ios::end);
      auto avail = static_cast<uint64_t>(in.tellg() - start);
      in.seekg(start);
      if (size > avail) return fail("data chunk truncated");
      dataBytes = size;
      // Whole frames only: 1003 bytes of 16-bit stereo, at 4 bytes a frame, make 250 frames and
      // the last 3 bytes are ignored.
      info.Frames = size / frameBytes;
      return true;
    } else {
      // Skips an unknown chunk with its padding: a size of 5 moves on by 6.
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
}

void PutU32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

}  // namespace

bool ProbeWav(const std::string& file, WavInfo& info, std::string& error) {
  if (IsOggFile(file)) return ProbeOgg(file, info, error);
  std::ifstream in(file, std::ios::binary);
  uint32_t bytes = 0;
  info = {};
  return ParseHeader(in, file, info, bytes, error);
}

bool ReadWav(const std::string& file, Wav& out, std::string& error) {
  if (IsOggFile(file)) return ReadOgg(file, out, error);
  std::ifstream in(file, std::ios::binary);
  uint32_t bytes = 0;
  out = {};
  if (!ParseHeader(in, file, out.Info, bytes, error)) return false;
  // Counted from whole frames, so leftover bytes at the end of the data chunk are not read.
  size_t count = out.Info.Frames * out.Info.Channels;
  std::vector<unsigned char> raw(count * (out.Info.BitsPerSample / 8));
  if (!in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()))) {
    error = file + ": data chunk truncated";
    return false;
  }
  out.Samples.resize(count);
  // 16-bit samples are signed, so -32768 becomes -1. 8-bit samples are unsigned with silence at
  // 128, so 0 becomes -1 and 255 becomes 127/128.
  for (size_t i = 0; i < count; ++i) {
    if (out.Info.BitsPerSample == 16)
      out.Samples[i] = static_cast<int16_t>(U16(&raw[2 * i])) / 32768.0f;
    else
      out.Samples[i] = (static_cast<int>(raw[i]) - 128) / 128.0f;
  }
  return true;
}

bool WriteWav16(const std::string& file, int sampleRate, const std::vector<float>& mono, std::string& error) {
  uint32_t dataBytes = static_cast<uint32_t>(mono.size() * 2);
  std::string s;
  s.reserve(44 + dataBytes);
  s += "RIFF";
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. 1000 samples
  // give 2000 data bytes and a size of 2036.
  PutU32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  PutU32(s, 16);
  PutU16(s, 1);  // PCM
  PutU16(s, 1);  // mono
  PutU32(s, static_cast<uint32_t>(sampleRate));
  // Bytes per second, then bytes per frame and bits per sample; all three follow from one 16-bit
  // channel.
  PutU32(s, static_cast<uint32_t>(sampleRate * 2));
  PutU16(s, 2);
  PutU16(s, 16);
  s += "data";
  PutU32(s, dataBytes);
  for (float v : mono) {
    // Scaling by 32767 keeps +1 within int16_t; -1 becomes -32767, and 0.5 gives 16383.5, which
    // rounds to 16384.
    long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    PutU16(s, static_cast<uint16_t>(static_cast<int16_t>(q)));
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out || !out.write(s.data(), static_cast<std::streamsize>(s.size()))) {
    error = file + ": cannot write";
    return false;
  }
  return true;
}

}  // namespace fw::audio
