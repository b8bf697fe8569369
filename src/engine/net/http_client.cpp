/*
 * Fetches https addresses on one worker thread and hands the results back on the thread that
 * polls. A request moves from the queue to a running transfer to the finished list, and its
 * callback runs only inside Poll. The mutex guards the queue, the finished list, the running count
 * and the stop flag; the transfers themselves belong to the worker. The worker starts with the
 * first request that passes the address check and gets a multi handle.
 */
#include "engine/net/http_client.h"

#include <csignal>
#include <mutex>
#include <vector>

#include "engine/net/curl_api.h"
#include "engine/net/url_check.h"

namespace fw::net {

namespace {
void IgnoreBrokenPipes() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Transfers run without curl's signal handling (it is not thread-safe),
    // so a peer that hangs up mid-write must not kill the game.
    std::signal(SIGPIPE, SIG_IGN);
  });
}
}  // namespace

// One transfer in the worker's multi handle.
struct HttpClient::Transfer {
  std::shared_ptr<Job> job;
  CURL* easy = nullptr;
  bool overflow = false;
  char error[CURL_ERROR_SIZE] = {0};

  // The limit is tested before appending, so the body never exceeds maxBytes: with a limit of 100
  // and 90 bytes held, a block of 20 is refused whole. Returning fewer bytes than offered is how
  // curl is told to stop.
  static size_t OnData(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * n;
    if (t->job->response.body.size() + bytes > t->job->request.maxBytes) {
      t->overflow = true;
      return 0;  // aborts the transfer
    }
    t->job->response.body.append(data, bytes);
    return bytes;
  }
};

// The library is loaded and the transfers' handle made at the first request.
HttpClient::HttpClient(Options options) : options_(std::move(options)) {}

// The worker must be joined before multi_cleanup, since it uses the handle until Run returns. Both
// wake-ups are needed: one ends the idle wait, the other a poll on running transfers. Requests not
// yet delivered by Poll never get their callback.
HttpClient::~HttpClient() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (multi_) Curl()->multi_wakeup(static_cast<CURLM*>(multi_));
  // The worker drops what is running without waiting for it.
  if (worker_.joinable()) worker_.join();
  if (multi_) Curl()->multi_cleanup(static_cast<CURLM*>(multi_));
}

// Failures found here also go through the finished list, so the callback is never called from
// within Get.
void HttpClient::Get(HttpRequest request, std::function<void(const HttpResponse&)> done) {
  auto job = std::make_shared<Job>();
  job->request = std::move(request);
  job->done = std::move(done);
  std::lock_guard<std::mutex> lock(mutex_);
  if (!IsHttpsUrl(job->request.url)) {
    job->response.error = "not an https address";
    finished_.push_back(job);
    return;
  }
  if (!multi_) {
    IgnoreBrokenPipes();
    multi_ = Curl()->multi_init();  // the address check above loaded the library
  }
  if (!multi_) {
    job->response.error = "cannot start transfers";
    finished_.push_back(job);
    return;
  }
  queue_.push_back(job);
  // multi_ is set before the thread starts, which lets Run read it without the lock.
  if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  wake_.notify_one();
  Curl()->multi_wakeup(static_cast<CURLM*>(multi_));
}

int HttpClient::Poll() {
  std::deque<std::shared_ptr<Job>> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping the list out lets callbacks run without the mutex, so a callback may call Get
    // without deadlock; whatever that finishes waits for a later Poll.
    ready.swap(finished_);
  }
  for (auto& j : ready)
    if (j->done) j->done(j->response);
  return static_cast<int>(ready.size());
}

bool HttpClient::Busy() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return !queue_.empty() || running_ > 0 || !finished_.empty();
}

// curl keeps pointers to the Transfer and its error buffer, so the object must stay at one address
// until its easy handle is cleaned up.
void HttpClient::Start(Transfer& t) {
  const HttpRequest& req = t.job->request;
  CURL* curl = t.easy;
  auto set = Curl()->easy_setopt;
  set(curl, CURLOPT_URL, req.url.c_str());
  set(curl, CURLOPT_PRIVATE, &t);
  set(curl, CURLOPT_PROTOCOLS_STR, "https");
  set(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(curl, CURLOPT_FOLLOWLOCATION, 1L);
  set(curl, CURLOPT_MAXREDIRS, 3L);
  set(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(req.timeoutMs));
  set(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(req.timeoutMs));
  set(curl, CURLOPT_NOSIGNAL, 1L);
  set(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  set(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  set(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(req.maxBytes));
  set(curl, CURLOPT_WRITEFUNCTION, Transfer::OnData);
  set(curl, CURLOPT_WRITEDATA, &t);
  set(curl, CURLOPT_ERRORBUFFER, t.error);
  set(curl, CURLOPT_USERAGENT, "fruitweave");
  if (!options_.trustedPem.empty()) {
    curl_blob blob{const_cast<char*>(options_.trustedPem.data()), options_.trustedPem.size(), CURL_BLOB_COPY};
    set(curl, CURLOPT_CAINFO_BLOB, &blob);
    set(curl, CURLOPT_CAPATH, nullptr);
  }
}

void HttpClient::Finish(Transfer& t, int code) {
  HttpResponse& res = t.job->response;
  CURLcode rc = static_cast<CURLcode>(code);
  Curl()->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &res.status);
  // Tested first because an abort from OnData reaches here as a write error, whose text would hide
  // the real cause.
  if (t.overflow || rc == CURLE_FILESIZE_EXCEEDED) {
    res.error = "larger than " + std::to_string(t.job->request.maxBytes) + " bytes";
    res.body.clear();
  } else if (rc != CURLE_OK) {
    // The error buffer holds the more specific text when curl filled it; otherwise the general
    // text for the code is used.
    res.error = t.error[0] ? t.error : Curl()->easy_strerror(rc);
    res.body.clear();
  } else if (res.status < 200 || res.status >= 300) {
    res.error = "status " + std::to_string(res.status);
    res.body.clear();
  } else {
    res.ok = true;
  }
}

void HttpClient::Run() {
  auto* multi = static_cast<CURLM*>(multi_);
  const CurlApi& curl = *Curl();  // loaded before the worker started
  std::vector<std::unique_ptr<Transfer>> active;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Sleeps only when nothing is running; with active transfers the loop just collects new
      // requests and carries on driving them.
      if (active.empty()) wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) break;
      while (!queue_.empty()) {
        auto t = std::make_unique<Transfer>();
        t->job = queue_.front();
        queue_.pop_front();
        t->easy = curl.easy_init();
        if (!t->easy) {
          t->job->response.error = "cannot start a transfer";
          finished_.push_back(t->job);
          continue;
        }
        Start(*t);
        curl.multi_add_handle(multi, t->easy);
        active.push_back(std::move(t));
        ++running_;
      }
    }
    int still = 0;
    curl.multi_perform(multi, &still);
    int left = 0;
    while (CURLMsg* msg = curl.multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl.easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      // The result is read before the handle is removed, because curl's message does not outlive
      // that removal. No lock is needed yet: the job is not in the finished list, so Poll cannot
      // see it.
      Finish(*t, msg->data.result);
      curl.multi_remove_handle(multi, t->easy);
      curl.easy_cleanup(t->easy);
      std::lock_guard<std::mutex> lock(mutex_);
      // Listing the job and lowering the count under one lock keeps Busy from reporting false
      // between the two.
      finished_.push_back(t->job);
      --running_;
      // Destroys the Transfer, so this comes last; the job lives on through the finished list's
      // shared pointer.
      std::erase_if(active, [t](const std::unique_ptr<Transfer>& a) { return a.get() == t; });
    }
    if (!active.empty()) curl.multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Reached only on stop: running transfers are detached and freed before the destructor cleans up
  // the multi handle.
  for (auto& t : active) {
    curl.multi_remove_handle(multi, t->easy);
    curl.easy_cleanup(t->easy);
  }
}

}  // namespace fw::net
