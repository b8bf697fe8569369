/*
 * Checks the HTTPS client end to end against a loopback TLS server, plus the address check on its
 * own. Each request is started with Get, and its callback sets the result once repeated Poll calls
 * deliver it, as a frame loop would. The server supplies the certificate a client is told to
 * trust, the canned answers, the silence that provokes a timeout, and a connection count that
 * shows whether the client connected at all.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/url_check.h"
#include "tls_test_server.h"

namespace fw::net {
namespace {

// Polls like a frame loop until the answer arrives; counts the frames.
HttpResponse Await(HttpClient& client, HttpRequest req, int* frames = nullptr) {
  HttpResponse got;
  bool done = false;
  client.Get(std::move(req), [&](const HttpResponse& r) {
    got = r;
    done = true;
  });
  // The pass limit keeps a lost answer from hanging the run: 3000 passes of at least 5 ms are 15
  // seconds or more, after which the EXPECT below fails.
  for (int i = 0; !done && i < 3000; ++i) {
    client.Poll();
    if (frames) ++*frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(done);
  return got;
}

// The scheme must be lower case and followed by a host. Blanks and control characters are refused
// anywhere in the address.
TEST(UrlCheck, OnlyAbsoluteHttpsAddresses) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://example.org/list.json", true},
      {"https://127.0.0.1:8443/a?b=c", true},
      {"http://example.org/", false},
      {"javascript:alert(1)", false},
      {"HTTPS://example.org/", false},
      {"//example.org/x", false},
      {"example.org", false},
      {"https://", false},
      {"https://exa mple.org/", false},
      {"https://example.org/\n", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsHttpsUrl(c.url), c.ok) << c.url;
}

class HttpClientTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running against a server that did not start.
  void SetUp() override { ASSERT_TRUE(server.Ok()); }
  test::TlsTestServer server;
};

TEST_F(HttpClientTest, FetchesFromAServerItTrustsOnly) {
  server.Serve("/doc", {200, R"({"a":1})"});
  HttpClient trusting({server.CertificatePem()});
  HttpResponse r = Await(trusting, {server.Url("/doc")});
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, R"({"a":1})");

  test::TlsTestServer other;  // another certificate: not trusted
  // The server's certificate is signed by itself, so trusting a different one gives no chain to it
  // and the handshake fails before any body can arrive.
  HttpClient trustsOther({other.CertificatePem()});
  r = Await(trustsOther, {server.Url("/doc")});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.body.empty());
  EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpClientTest, RefusesWhatItShouldNotTake) {
  server.Serve("/big", {200, std::string(200 * 1024, 'x')});
  HttpClient client({server.CertificatePem()});
  // The second request field limits the body: 200 KiB is served against a limit of 64 KiB.
  HttpResponse r = Await(client, {server.Url("/big"), 64 * 1024});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.body.empty());  // refused, not cut

  // An error status makes ok false, but the status itself is still reported to the caller.
  r = Await(client, {server.Url("/missing")});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 404);

  // The server counts a connection when it accepts it, before TLS, so even a failed handshake
  // would raise this number.
  int before = server.Requests();
  std::string plain = server.Url("/big");
  plain.replace(0, 5, "http");
  r = Await(client, {plain});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(server.Requests(), before);  // never connected
}

TEST_F(HttpClientTest, ASilentServerTimesOutWhileTheLoopRuns) {
  server.SetSilent(true);
  HttpClient client({server.CertificatePem()});
  int frames = 0;
  auto start = std::chrono::steady_clock::now();
  // The third field is the timeout in milliseconds. The bound of 0.35 s leaves some slack under
  // 400 ms, and 20 frames is far below the 80 or so that 5 ms sleeps would allow.
  HttpResponse r = Await(client, {server.Url("/doc"), 1024, 400}, &frames);
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(r.ok);
  EXPECT_GE(took, 0.35);
  EXPECT_GT(frames, 20);  // the caller kept polling; nothing waited on the network
}

TEST_F(HttpClientTest, DestroyedMidRequestWithoutWaitingForTheTimeout) {
  server.SetSilent(true);
  auto start = std::chrono::steady_clock::now();
  {
    // The inner block makes the client's destructor run before the clock is read, so its time is
    // part of the measurement.
    HttpClient client({server.CertificatePem()});
    client.Get({server.Url("/doc")},
               [](const HttpResponse&) { ADD_FAILURE() << "abandoned requests never call back"; });
    // Gives the request time to get under way, so that destruction interrupts a live transfer.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(took, 5.0);
}

}  // namespace
}  // namespace fw::net
