/*
 * Decodes picture files and memory blocks into RGBA8 images, and writes PNG files and zlib
 * streams, using the stb code compiled into it. A successful decode hands its stb buffer to Take,
 * which copies the pixels into the Image and frees the buffer. A failed decode is logged, returns
 * false and leaves the Image as it was. Premultiply and FlipRows then change an Image in place.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"

// Third-party code, compiled as it is.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Static linkage keeps these from clashing with another library or tool that
// also compiles stb.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace fw::render {
namespace {
// Takes over an stb buffer of w * h * 4 bytes: the pixels are copied and the buffer freed, so the
// caller must not use `pixels` afterwards.
bool Take(unsigned char* pixels, int w, int h, Image& out) {
  out.width = w;
  out.height = h;
  out.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
  stbi_image_free(pixels);
  return true;
}
}  // namespace

bool LoadImageFile(const std::string& path, Image& out) {
  int w = 0, h = 0, n = 0;
  // The final 4 asks stb for RGBA whatever the file holds; `n` merely reports the file's own
  // channel count.
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!pixels) {
    log::Error("Cannot load image " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
    return false;
  }
  return Take(pixels, w, h, out);
}

bool ReadImageSize(const std::string& path, int& width, int& height) {
  int n = 0;
  if (!stbi_info(path.c_str(), &width, &height, &n)) {
    log::Error("Cannot read image " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
    return false;
  }
  return true;
}

bool DecodeImage(const uint8_t* data, size_t size, Image& out, const std::string& nameForErrors) {
  int w = 0, h = 0, n = 0;
  // stb takes the length as an int, so empty data and lengths of 2 GiB or more count as failures
  // without a call.
  unsigned char* pixels =
      size > 0 && size < (1u << 31) ? stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4) : nullptr;
  if (!pixels) {
    log::Error("Cannot decode image " + nameForErrors + ": " +
               (stbi_failure_reason() ? stbi_failure_reason() : "empty data"));
    return false;
  }
  return Take(pixels, w, h, out);
}

bool DecodeUntrustedImage(const uint8_t* data, size_t size, int maxSide, Image& out, const std::string& nameForErrors) {
  static const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static const uint8_t jpeg[] = {0xff, 0xd8, 0xff};
  // The size test comes first, so data shorter than the signature is not read past its end.
  bool isPng = size >= sizeof png && std::equal(png, png + sizeof png, data);
  bool isJpeg = size >= sizeof jpeg && std::equal(jpeg, jpeg + sizeof jpeg, data);
  if (!isPng && !isJpeg) {
    log::Error("Refused image " + nameForErrors + ": neither PNG nor JPEG");
    return false;
  }
  int w = 0, h = 0, n = 0;
  // stb parses just the header here, so the side limit below is applied before DecodeImage
  // allocates w * h * 4 bytes: 8192 x 8192 would take 256 MiB.
  if (size >= (1u << 31) || !stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &n)) {
    log::Error("Refused image " + nameForErrors + ": unreadable header");
    return false;
  }
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
    log::Error("Refused image " + nameForErrors + ": " + std::to_string(w) + " x " + std::to_string(h) +
               " pixels, more than " + std::to_string(maxSide) + " a side");
    return false;
  }
  return DecodeImage(data, size, out, nameForErrors);
}

bool SavePng(const std::string& path, const Image& image) {
  // The writer reads `height` rows of width * 4 bytes, so a shorter buffer is refused.
  if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
    log::Error("Cannot write " + path + ": empty image");
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    log::Error("Cannot write " + path);
    return false;
  }
  return true;
}

void Premultiply(Image& image) {
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    unsigned a = image.rgba[i + 3];
    // Adding 127 rounds to nearest: 255 at alpha 128 gives (32640 + 127) / 255 = 128. A second
    // call would darken the colours again.
    for (int c = 0; c < 3; ++c) image.rgba[i + c] = static_cast<uint8_t>((image.rgba[i + c] * a + 127) / 255);
  }
}

void FlipRows(Image& image) {
  size_t stride = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> row(stride);
  // Swaps rows from both ends towards the middle; with height 5, rows 0 and 1 change places with 4
  // and 3, and row 2 stays.
  for (int y = 0; y < image.height / 2; ++y) {
    uint8_t* a = &image.rgba[y * stride];
    uint8_t* b = &image.rgba[(image.height - 1 - y) * stride];
    std::memcpy(row.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row.data(), stride);
  }
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& data) {
  int len = 0;
  unsigned char* z =
      stbi_zlib_compress(const_cast<unsigned char*>(data.data()), static_cast<int>(data.size()), &len, 9);
  // stb allocated `z`, so it is copied and then freed; a null result gives an empty vector.
  std::vector<uint8_t> out(z, z + (z ? len : 0));
  STBIW_FREE(z);
  return out;
}

bool Inflate(const uint8_t* data, size_t length, size_t size, std::vector<uint8_t>& out) {
  out.assign(size, 0);
  const int got = stbi_zlib_decode_buffer(reinterpret_cast<char*>(out.data()), static_cast<int>(size),
                                          reinterpret_cast<const char*>(data), static_cast<int>(length));
  // stb returns the number of bytes written, or -1 on failure, so a stream that comes out shorter
  // is refused too.
  if (got != static_cast<int>(size)) {
    out.clear();
    return false;
  }
  return true;
}

}  // namespace fw::render
