// The page's fetch() in place of the worker thread: the browser runs the
// transfer, the answer waits in the finished queue for the next Poll().
// The same rules as on the desktop: https only (also where a redirect
// lands), only a 2xx status counts, a time limit, and a body over the cap
// fails the request while it streams in.
#include <emscripten.h>

#include <unordered_map>

#include "engine/net/http_client.h"
#include "engine/net/url_check.h"

namespace fw::net {

namespace {

struct Pending {
  HttpClient* client;
  std::function<void(const HttpResponse&)> done;
  HttpResponse response;
};

// Requests the page is fetching, by id; a client that goes away forgets its own.
std::unordered_map<int, Pending>& InFlight() {
  static std::unordered_map<int, Pending> all;
  return all;
}
int& NextId() {
  static int id = 0;
  return id;
}

// clang-format off
EM_JS(void, PageFetch, (int id, const char* url, int maxBytes, int timeoutMs), {
  var done = function(status, body, error) {
    var len = lengthBytesUTF8(body) + 1;
    var b = _malloc(len); stringToUTF8(body, b, len);
    var elen = lengthBytesUTF8(error) + 1;
    var e = _malloc(elen); stringToUTF8(error, e, elen);
    _fw_http_fetched(id, status, b, e);
    _free(b); _free(e);
  };
  var ctl = new AbortController();
  var timer = setTimeout(function() { ctl.abort(); }, timeoutMs);
  fetch(UTF8ToString(url), { signal: ctl.signal, credentials: 'omit', redirect: 'follow', cache: 'no-store' })
    .then(function(r) {
      if (!r.url.startsWith('https://')) throw new Error('redirected away from https');
      if (r.status < 200 || r.status > 299) { clearTimeout(timer); done(r.status, '', 'status ' + r.status); return; }
      var reader = r.body.getReader(), parts = [], size = 0;
      var pump = function() {
        return reader.read().then(function(c) {
          if (c.done) {
            clearTimeout(timer);
            var all = new Uint8Array(size), at = 0;
            parts.forEach(function(p) { all.set(p, at); at += p.length; });
            done(r.status, new TextDecoder('utf-8').decode(all), '');
            return;
          }
          size += c.value.length;
          if (size > maxBytes) { ctl.abort(); clearTimeout(timer); done(r.status, '', 'over ' + maxBytes + ' bytes'); return; }
          parts.push(c.value);
          return pump();
        });
      };
      return pump();
    })
    .catch(function(err) { clearTimeout(timer); done(0, '', String(err && err.message || err)); });
});
// clang-format on

}  // namespace

}  // namespace fw::net

extern "C" EMSCRIPTEN_KEEPALIVE void fw_http_fetched(int id, int status, const char* body, const char* error) {
  auto& all = fw::net::InFlight();
  auto it = all.find(id);
  if (it == all.end()) return;  // its client has gone
  fw::net::HttpResponse& r = it->second.response;
  r.status = status;
  r.body = body;
  r.error = error;
  r.ok = r.error.empty() && status >= 200 && status <= 299;
  if (!r.ok) r.body.clear();
  it->second.client->Deliver(id);
}

namespace fw::net {

HttpClient::HttpClient(Options options) : options_(std::move(options)) {}

HttpClient::~HttpClient() {
  auto& all = InFlight();
  for (auto it = all.begin(); it != all.end();) it = it->second.client == this ? all.erase(it) : std::next(it);
}

void HttpClient::Get(HttpRequest request, std::function<void(const HttpResponse&)> done) {
  if (!IsHttpsUrl(request.url)) {
    auto job = std::make_shared<Job>();
    job->done = std::move(done);
    job->response.error = "not an https address: " + request.url.substr(0, 80);
    finished_.push_back(std::move(job));
    return;
  }
  const int id = ++NextId();
  InFlight()[id] = Pending{this, std::move(done), {}};
  ++running_;
  PageFetch(id, request.url.c_str(), static_cast<int>(request.maxBytes), request.timeoutMs);
}

void HttpClient::Deliver(int id) {
  auto& all = InFlight();
  auto it = all.find(id);
  if (it == all.end()) return;
  auto job = std::make_shared<Job>();
  job->done = std::move(it->second.done);
  job->response = std::move(it->second.response);
  all.erase(it);
  --running_;
  finished_.push_back(std::move(job));
}

int HttpClient::Poll() {
  int ran = 0;
  while (!finished_.empty()) {
    std::shared_ptr<Job> job = finished_.front();
    finished_.pop_front();
    if (job->done) job->done(job->response);
    ++ran;
  }
  return ran;
}

bool HttpClient::Busy() const { return running_ > 0 || !finished_.empty(); }

// The worker's steps have no part in the page.
void HttpClient::Run() {}
void HttpClient::Start(Transfer&) {}
void HttpClient::Finish(Transfer&, int) {}

}  // namespace fw::net
