// CPU-side RGBA8 pictures: decoding atlas pages and writing screenshots.
// Every image decoder and PNG writer of the engine lives in image.cpp so the
// stb implementations are compiled exactly once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fw::render {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows top first, 4 bytes per pixel, straight alpha unless premultiplied

  bool Empty() const { return width <= 0 || height <= 0; }
  uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Decodes PNG/JPEG/etc. into RGBA. Logs an error naming the file on failure.
bool LoadImageFile(const std::string& path, Image& out);
// Reads only the header; false (logged) when the file is not an image.
bool ReadImageSize(const std::string& path, int& width, int& height);
bool DecodeImage(const uint8_t* data, size_t size, Image& out, const std::string& nameForErrors);
// Outside pictures: only PNG or JPEG (by their signatures) of at most
// maxSide x maxSide pixels are decoded; anything else is refused, logged
// with `nameForErrors`, before any pixel memory is taken.
bool DecodeUntrustedImage(const uint8_t* data, size_t size, int maxSide, Image& out, const std::string& nameForErrors);
// Writes a PNG; logs an error naming the file on failure.
bool SavePng(const std::string& path, const Image& image);

// Linear filtering of straight alpha bleeds dark fringes from transparent
// texels; the renderer blends premultiplied colours throughout.
void Premultiply(Image& image);
// zlib streams (baked pages): Inflate fails unless exactly `size` bytes come out.
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& data);
bool Inflate(const uint8_t* data, size_t length, size_t size, std::vector<uint8_t>& out);
void FlipRows(Image& image);

}  // namespace fw::render
