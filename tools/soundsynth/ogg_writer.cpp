/*
 * Encodes one mono float buffer as a variable-bitrate Ogg Vorbis file in a single call. Samples
 * enter the analysis state in chunks and come out as blocks, then packets, then Ogg pages, which
 * go to disk as they fill. The header packets must enter the stream before any audio, and the
 * codec states are cleared in the reverse order of their setup.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace synth {

bool WriteOggVorbis(const std::string& file, int sampleRate, const std::vector<float>& mono, float quality,
                    std::string& error) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out) {
    error = file + ": cannot write";
    return false;
  }
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, sampleRate, quality) != 0) {
    vorbis_info_clear(&vi);
    error = file + ": the encoder refuses " + std::to_string(sampleRate) + " Hz";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);  // a fixed serial number: the same bytes on every run
  bool ok = true;
  // After one failed write the short-circuit skips all later ones, while encoding runs on to the
  // cleanup.
  auto write = [&](const ogg_page& pg) {
    ok = ok &&
         std::fwrite(pg.header, 1, static_cast<size_t>(pg.header_len), out.get()) == static_cast<size_t>(pg.header_len);
    ok = ok && std::fwrite(pg.body, 1, static_cast<size_t>(pg.body_len), out.get()) == static_cast<size_t>(pg.body_len);
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  // The flush after these three puts them on their own pages, since Vorbis audio must begin on a
  // fresh page.
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page pg;
  while (ogg_stream_flush(&os, &pg)) write(pg);

  constexpr size_t kChunk = 4096;
  for (size_t at = 0;;) {
    // For 10000 samples n runs 4096, 4096, 1808, 0; the zero pass still drains the last blocks
    // before the loop ends.
    const size_t n = std::min(kChunk, mono.size() - at);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(mono[at + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      at += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &pg)) write(pg);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&os, &pg)) write(pg);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  if (!ok) error = file + ": cannot write";
  return ok;
}

}  // namespace synth
