/*
 * Runs a small TLS server on its own thread, which takes connections one at a time. The
 * constructor makes the certificate, the TLS context and the listening socket, and starts the
 * thread last, since Run and Handle use all of them. The answers are shared with the test thread
 * under a mutex, while the flags and the request count are atomic. The list of silent sockets has
 * no lock: the destructor touches it only after joining the thread.
 */
#include "tls_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <memory>

namespace fw::test {

namespace {
std::string ToPem(X509* cert) {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert);
  // The pointer leads into the BIO's own buffer, so the text is copied out before the BIO is
  // freed.
  char* data = nullptr;
  long n = BIO_get_mem_data(bio, &data);
  std::string pem(data, static_cast<size_t>(n));
  BIO_free(bio);
  return pem;
}

// A fresh P-256 key and a certificate for 127.0.0.1 signed by itself.
bool MakeCertificate(EVP_PKEY*& key, X509*& cert) {
  key = EVP_EC_gen("P-256");
  cert = X509_new();
  if (!key || !cert) return false;
  // The version field counts from zero, so 2 means X.509 v3, which extensions require.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Starting an hour in the past tolerates small clock differences.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600 * 24);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer equal to subject is what makes the certificate self-signed.
  X509_set_issuer_name(cert, name);
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
  // Clients match an IP host against the alternative name, and CA:TRUE lets the certificate act as
  // its own trust root.
  const char* exts[][2] = {{"subjectAltName", "IP:127.0.0.1"}, {"basicConstraints", "critical,CA:TRUE"}};
  for (auto& e : exts) {
    X509_EXTENSION* ext = X509V3_EXT_conf(nullptr, &v3, e[0], e[1]);
    if (!ext) return false;
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // The signature covers every field, so signing has to come last.
  return X509_sign(cert, key, EVP_sha256()) > 0;
}
}  // namespace

TlsTestServer::TlsTestServer() {
  std::signal(SIGPIPE, SIG_IGN);  // clients hang up on answers they refuse
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  bool ok = ctx && MakeCertificate(key, cert) && SSL_CTX_use_certificate(ctx, cert) == 1 &&
            SSL_CTX_use_PrivateKey(ctx, key) == 1;
  // The context holds its own references to certificate and key, so both can be freed below once
  // the PEM text is taken.
  if (ok) certPem_ = ToPem(cert);
  X509_free(cert);
  EVP_PKEY_free(key);
  // Leaving here keeps listenFd_ at -1, so Ok() reports false and no thread is started.
  if (!ok) {
    SSL_CTX_free(ctx);
    return;
  }
  ctx_ = ctx;
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one; getsockname reads it back for Url().
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    if (fd >= 0) close(fd);
    return;
  }
  listenFd_ = fd;
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Run(); });
}

TlsTestServer::~TlsTestServer() {
  // Run sees the flag within about 50 ms when idle, or after the current connection. Only after
  // the join may the sockets and the context go, because the thread uses them.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listenFd_ >= 0) close(listenFd_);
  for (int fd : silentFds_) close(fd);
  SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

std::string TlsTestServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void TlsTestServer::Serve(const std::string& path, Answer answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_[path] = std::move(answer);
}

void TlsTestServer::Run() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    int fd = accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    ++requests_;
    if (silent_) {
      silentFds_.push_back(fd);  // held open, never answered
      continue;
    }
    Handle(fd);
    close(fd);
  }
}

void TlsTestServer::Handle(int fd) {
  // Limits how long one read can wait, so a stalled client cannot hold the only thread for good.
  timeval tv{5, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
  SSL_set_fd(ssl, fd);
  if (SSL_accept(ssl) != 1) {  // e.g. a client that refused our certificate
    SSL_free(ssl);
    return;
  }
  std::string request;
  char buf[2048];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    int n = SSL_read(ssl, buf, sizeof buf);
    if (n <= 0) break;
    request.append(buf, static_cast<size_t>(n));
  }
  std::string path;
  // For "GET /doc HTTP/1.1" the next blank is at 8, so 8 - 4 = 4 characters give "/doc". Any other
  // method leaves the path empty.
  if (request.rfind("GET ", 0) == 0) path = request.substr(4, request.find(' ', 4) - 4);
  Answer a{404, "not found", "text/plain"};
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copied under the lock, so the slow sending below does not block Serve().
    if (auto it = answers_.find(path); it != answers_.end()) a = it->second;
  }
  std::string head = "HTTP/1.1 " + std::to_string(a.status) + " X\r\nContent-Type: " + a.contentType +
                     "\r\nContent-Length: " + std::to_string(a.body.size()) + "\r\nConnection: close\r\n\r\n";
  std::string all = head + a.body;
  for (size_t off = 0; off < all.size();) {
    // A write may take only part of the data, so off advances by what was accepted. Zero or less
    // means the client is gone.
    int n = SSL_write(ssl, all.data() + off, static_cast<int>(std::min<size_t>(all.size() - off, 1 << 16)));
    if (n <= 0) break;
    off += static_cast<size_t>(n);
  }
  SSL_shutdown(ssl);
  SSL_free(ssl);
}

}  // namespace fw::test
