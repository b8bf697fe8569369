/*
 * Gets the format and length of an Ogg Vorbis file, or decodes the whole file to interleaved
 * floats. A probe first tries to take its figures from the page headers and opens the decoder only
 * when that fails; a full read opens the decoder straight away. Opening fills the format fields,
 * and a full read then sizes its sample buffer from them. The decoder is held in an owning handle,
 * so early returns close it too.
 */
#include "engine/audio/ogg_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>

// Third-party code, compiled as it is.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_VORBIS_NO_PUSHDATA_API
// Our copy of the decoder gets names of its own: the browser's mixer links
// its own copy under the plain names.
#define stb_vorbis_close fw_stb_vorbis_close
// These renames must come before the include. They apply to the names inside the header and to the
// calls further down alike, so the code below can keep using the plain names.
#define stb_vorbis_decode_filename fw_stb_vorbis_decode_filename
#define stb_vorbis_decode_frame_pushdata fw_stb_vorbis_decode_frame_pushdata
#define stb_vorbis_decode_memory fw_stb_vorbis_decode_memory
#define stb_vorbis_flush_pushdata fw_stb_vorbis_flush_pushdata
#define stb_vorbis_get_comment fw_stb_vorbis_get_comment
#define stb_vorbis_get_error fw_stb_vorbis_get_error
#define stb_vorbis_get_file_offset fw_stb_vorbis_get_file_offset
#define stb_vorbis_get_frame_float fw_stb_vorbis_get_frame_float
#define stb_vorbis_get_frame_short fw_stb_vorbis_get_frame_short
#define stb_vorbis_get_frame_short_interleaved fw_stb_vorbis_get_frame_short_interleaved
#define stb_vorbis_get_info fw_stb_vorbis_get_info
#define stb_vorbis_get_sample_offset fw_stb_vorbis_get_sample_offset
#define stb_vorbis_get_samples_float fw_stb_vorbis_get_samples_float
#define stb_vorbis_get_samples_float_interleaved fw_stb_vorbis_get_samples_float_interleaved
#define stb_vorbis_get_samples_short fw_stb_vorbis_get_samples_short
#define stb_vorbis_get_samples_short_interleaved fw_stb_vorbis_get_samples_short_interleaved
#define stb_vorbis_open_file fw_stb_vorbis_open_file
#define stb_vorbis_open_file_section fw_stb_vorbis_open_file_section
#define stb_vorbis_open_filename fw_stb_vorbis_open_filename
#define stb_vorbis_open_memory fw_stb_vorbis_open_memory
#define stb_vorbis_open_pushdata fw_stb_vorbis_open_pushdata
#define stb_vorbis_seek fw_stb_vorbis_seek
#define stb_vorbis_seek_frame fw_stb_vorbis_seek_frame
#define stb_vorbis_seek_start fw_stb_vorbis_seek_start
#define stb_vorbis_stream_length_in_samples fw_stb_vorbis_stream_length_in_samples
#define stb_vorbis_stream_length_in_seconds fw_stb_vorbis_stream_length_in_seconds
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

namespace fw::audio {
namespace {
// unique_ptr does not call its deleter on null, so a failed open needs no check here.
struct Closer {
  void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};
using Handle = std::unique_ptr<stb_vorbis, Closer>;

// On failure the returned handle is empty and error is set; on success info is complete and error
// is left untouched.
Handle Open(const std::string& file, WavInfo& info, std::string& error) {
  int code = 0;
  Handle v(stb_vorbis_open_filename(file.c_str(), &code, nullptr));
  if (!v) {
    error = file + ": not a readable Ogg Vorbis file (error " + std::to_string(code) + ")";
    return v;
  }
  const stb_vorbis_info vi = stb_vorbis_get_info(v.get());
  info.SampleRate = static_cast<int>(vi.sample_rate);
  info.Channels = vi.channels;
  // Vorbis has no sample width of its own; 16 is reported so that callers see the same kind of
  // figures as for a WAV file.
  info.BitsPerSample = 16;
  info.Frames = stb_vorbis_stream_length_in_samples(v.get());
  if (info.SampleRate <= 0 || info.Channels <= 0) {
    error = file + ": Ogg Vorbis stream without a sample rate or channels";
    // Closes the decoder and makes the handle empty, which is how callers recognise failure.
    v.reset();
  }
  return v;
}
}  // namespace

// A missing file or one shorter than four bytes gives false, so the WAV reader goes on to its own
// parser and that reports the error.
bool IsOggFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  return in.read(magic, 4) && std::memcmp(magic, "OggS", 4) == 0;
}

// Rate and channels from the identification header on the first page, the
// length from the last page's granule position: no decoder is set up, so
// the silent device of bots and tests learns a clip's length cheaply.
bool QuickProbe(const std::string& file, WavInfo& info) {
  std::ifstream in(file, std::ios::binary);
  // Room for the largest case: a 27-byte page header, up to 255 segment table entries and the
  // first 16 bytes of the packet.
  unsigned char head[27 + 255 + 16];
  // 28 bytes are the page header and the first table entry. The next read fetches the other
  // segments - 1 entries and 16 packet bytes; with one segment that makes 44 bytes in all, and the
  // packet starts at offset 28.
  if (!in.read(reinterpret_cast<char*>(head), 28)) return false;
  const int segments = head[26];
  if (std::memcmp(head, "OggS", 4) != 0 || !in.read(reinterpret_cast<char*>(head + 28), segments - 1 + 16))
    return false;
  const unsigned char* id = head + 27 + segments;
  // An identification header starts with packet type 1 and the word "vorbis". A four-byte version
  // follows, which puts the channel count at 11 and the little-endian rate at 12.
  if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return false;
  info.Channels = id[11];
  info.SampleRate = static_cast<int>(id[12] | id[13] << 8 | id[14] << 16 | static_cast<uint32_t>(id[15]) << 24);
  info.BitsPerSample = 16;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // An Ogg page is at most 65307 bytes long, so the last 64 KiB are enough to hold the start of
  // the final page. A shorter file is read from its beginning.
  const std::streamoff from = std::max<std::streamoff>(0, size - 65536);
  std::string tail(static_cast<size_t>(size - from), '\0');
  in.seekg(from);
  if (!in.read(tail.data(), static_cast<std::streamsize>(tail.size()))) return false;
  // Searches backwards, so the last usable page wins. A match at 0 must end the loop: at - 1 would
  // wrap round to npos and restart the search from the end.
  for (size_t at = tail.rfind("OggS"); at != std::string::npos;
       at = at ? tail.rfind("OggS", at - 1) : std::string::npos) {
    // The position takes bytes 6 to 13 of the page header; a match too close to the end of the
    // file to hold them is passed over.
    if (at + 14 > tail.size()) continue;
    int64_t granule = 0;
    std::memcpy(&granule, &tail[at + 6], sizeof granule);
    if (granule < 0) continue;  // a page where no packet ends
    info.Frames = static_cast<size_t>(granule);
    return info.SampleRate > 0 && info.Channels > 0;
  }
  return false;
}

// The quick probe may have filled some fields before giving up, so info is cleared again before
// the decoder is tried. Only the decoder sets error.
bool ProbeOgg(const std::string& file, WavInfo& info, std::string& error) {
  info = {};
  if (QuickProbe(file, info)) return true;
  info = {};
  return Open(file, info, error) != nullptr;
}

bool ReadOgg(const std::string& file, Wav& out, std::string& error) {
  out = {};
  Handle v = Open(file, out.Info, error);
  if (!v) return false;
  out.Samples.assign(out.Info.Frames * static_cast<size_t>(out.Info.Channels), 0.f);
  // The call takes the buffer size in floats but returns samples per channel: a stereo clip of
  // 1000 frames passes 2000 and should get 1000 back. That is why the result is compared with
  // Frames and not with the buffer size.
  const int got = stb_vorbis_get_samples_float_interleaved(v.get(), out.Info.Channels, out.Samples.data(),
                                                           static_cast<int>(out.Samples.size()));
  if (got < 0 || static_cast<size_t>(got) < out.Info.Frames) {
    error = file + ": Ogg Vorbis stream ends after " + std::to_string(got) + " of " + std::to_string(out.Info.Frames) +
            " samples";
    return false;
  }
  return true;
}

}  // namespace fw::audio
