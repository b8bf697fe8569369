// A loopback HTTPS server for tests: it makes its own self-signed
// certificate for 127.0.0.1 at start, serves canned answers by path, and
// can be told to accept connections and never answer. Clients under test
// trust only CertificatePem().
#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fw::test {

class TlsTestServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
  };

  TlsTestServer();
  ~TlsTestServer();
  TlsTestServer(const TlsTestServer&) = delete;
  TlsTestServer& operator=(const TlsTestServer&) = delete;

  bool Ok() const { return listenFd_ >= 0; }
  const std::string& CertificatePem() const { return certPem_; }
  // "https://127.0.0.1:<port><path>"
  std::string Url(const std::string& path) const;
  void Serve(const std::string& path, Answer answer);
  // Connections are accepted and then left without a word.
  void SetSilent(bool silent) { silent_ = silent; }
  int Requests() const { return requests_; }

 private:
  void Run();
  void Handle(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::string certPem_;
  void* ctx_ = nullptr;  // SSL_CTX
  std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::vector<int> silentFds_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> silent_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

}  // namespace fw::test
