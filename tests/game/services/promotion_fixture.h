// A loopback HTTPS server with the promotion documents and icons, and a
// client that trusts only its certificate.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "../../engine/net/tls_test_server.h"
#include "engine/net/http_client.h"
#include "engine/render/image.h"

namespace game::test {

inline uint32_t Crc32(const std::string& bytes) {
  uint32_t c = 0xffffffffu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// A PNG whose header claims w x h pixels (no pixels follow).
inline std::string PngHeaderOnly(uint32_t w, uint32_t h) {
  auto be = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
  std::string ihdr = "IHDR" + be(w) + be(h) + std::string("\x08\x06\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + ihdr + be(Crc32(ihdr));
}

// A real w x h PNG.
inline std::string SmallPng(int w, int h) {
  fw::render::Image img;
  img.width = w;
  img.height = h;
  img.rgba.assign(static_cast<size_t>(w) * h * 4, 200);
  auto path = std::filesystem::temp_directory_path() / ("fw_icon_" + std::to_string(::getpid()) + ".png");
  fw::render::SavePng(path.string(), img);
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::filesystem::remove(path);
  return ss.str();
}

class PromotionFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Ok()); }
  // Polls as the frame loop does until `done` or the time passes.
  int PollUntil(const std::function<bool()>& done, double seconds = 5) {
    int frames = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      client.Poll();
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    client.Poll();
    return frames;
  }
  static std::string Entry(int id, const std::string& url, const std::string& icon, const std::string& title) {
    return "{\"id\":" + std::to_string(id) + ",\"url\":\"" + url + "\",\"icon\":\"" + icon + "\",\"title\":\"" + title +
           "\"}";
  }

  fw::test::TlsTestServer server;
  fw::net::HttpClient client{{server.CertificatePem()}};
};

}  // namespace game::test
