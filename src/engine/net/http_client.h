// Plain HTTPS GETs on one worker thread, several at once. The main loop queues a request and
// later collects finished ones with Poll(), which never waits. Only
// https:// is spoken (also on redirects), certificates are verified, every
// request has a time limit and a size cap, and a body over the cap fails
// the request rather than being cut.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace fw::net {

struct HttpRequest {
  std::string url;
  size_t maxBytes = 64 * 1024;
  int timeoutMs = 10000;
};

struct HttpResponse {
  bool ok = false;  // transfer finished with a 2xx status
  long status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // why it failed, for the log
};

class HttpClient {
 public:
  struct Options {
    // PEM of the only certificate (or chain) to trust; empty: the system's.
    std::string trustedPem;
  };

  explicit HttpClient(Options options = {});
  ~HttpClient();  // abandons unfinished requests without waiting for the network
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // `done` runs inside a later Poll() on the polling thread. A request for
  // an address that is not https:// fails at once without a connection.
  void Get(HttpRequest request, std::function<void(const HttpResponse&)> done);
  // Runs the callbacks of finished requests; returns how many ran.
  int Poll();
  // Requests queued or running, or answers not yet polled.
  bool Busy() const;
  // The browser's fetch of request `id` has ended (the page's back end only).
  void Deliver(int id);

 private:
  struct Job {
    HttpRequest request;
    std::function<void(const HttpResponse&)> done;
    HttpResponse response;
  };
  struct Transfer;
  void Run();
  void Start(Transfer& t);
  void Finish(Transfer& t, int code);

  Options options_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // the idle worker sleeps on it
  void* multi_ = nullptr;         // the worker's transfers; woken when a request comes
  std::deque<std::shared_ptr<Job>> queue_;
  std::deque<std::shared_ptr<Job>> finished_;
  int running_ = 0;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace fw::net
