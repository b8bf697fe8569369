// libcurl, loaded the first time an address is checked or fetched rather
// than at launch: the library and the dozen it pulls in (TLS, Kerberos,
// LDAP, SSH) cost every launch over a megabyte of the program's own memory
// in relocations and start-up data, and a game with no network addresses
// configured never needs them.
#pragma once
#include <curl/curl.h>
#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "engine/base/log.h"

namespace fw::net {

struct CurlApi {
  CURLcode (*global_init)(long flags) = nullptr;
  CURL* (*easy_init)() = nullptr;
  void (*easy_cleanup)(CURL* easy) = nullptr;
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...) = nullptr;
  CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
  const char* (*easy_strerror)(CURLcode code) = nullptr;
  CURLM* (*multi_init)() = nullptr;
  CURLMcode (*multi_cleanup)(CURLM* multi) = nullptr;
  CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy) = nullptr;
  CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy) = nullptr;
  CURLMcode (*multi_perform)(CURLM* multi, int* running) = nullptr;
  CURLMsg* (*multi_info_read)(CURLM* multi, int* left) = nullptr;
  CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeoutMs, int* ready) = nullptr;
  CURLMcode (*multi_wakeup)(CURLM* multi) = nullptr;
  CURLU* (*url)() = nullptr;
  void (*url_cleanup)(CURLU* url) = nullptr;
  CURLUcode (*url_set)(CURLU* url, CURLUPart part, const char* text, unsigned int flags) = nullptr;
  CURLUcode (*url_get)(const CURLU* url, CURLUPart part, char** text, unsigned int flags) = nullptr;
  void (*free)(void* p) = nullptr;

  // Every entry point of `library` (a dlopen handle); false, naming the
  // first one missing in `missing`, when the library lacks one.
  bool Resolve(void* library, std::string& missing) {
    bool ok = true;
    auto find = [&](auto& fn, const char* name) {
      if (!ok) return;
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(library, name));
      if (!fn) {
        ok = false;
        missing = name;
      }
    };
    find(global_init, "curl_global_init");
    find(easy_init, "curl_easy_init");
    find(easy_cleanup, "curl_easy_cleanup");
    find(easy_setopt, "curl_easy_setopt");
    find(easy_getinfo, "curl_easy_getinfo");
    find(easy_strerror, "curl_easy_strerror");
    find(multi_init, "curl_multi_init");
    find(multi_cleanup, "curl_multi_cleanup");
    find(multi_add_handle, "curl_multi_add_handle");
    find(multi_remove_handle, "curl_multi_remove_handle");
    find(multi_perform, "curl_multi_perform");
    find(multi_info_read, "curl_multi_info_read");
    find(multi_poll, "curl_multi_poll");
    find(multi_wakeup, "curl_multi_wakeup");
    find(url, "curl_url");
    find(url_cleanup, "curl_url_cleanup");
    find(url_set, "curl_url_set");
    find(url_get, "curl_url_get");
    find(free, "curl_free");
    return ok;
  }
};

// The library's entry points, loaded and initialised on the first call
// (from any thread) and kept for the life of the process; nullptr, logged
// once, when it cannot be loaded: then no address passes and nothing is
// fetched.
inline const CurlApi* Curl() {
  static const CurlApi* api = [] {
    static CurlApi loaded;
    constexpr const char* kLibrary = "libcurl.so.4";
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = dlerror();
      log::Error(std::string("network: cannot load ") + kLibrary + ": " + (why ? why : "?"));
      return static_cast<const CurlApi*>(nullptr);
    }
    std::string missing;
    if (!loaded.Resolve(library, missing)) {
      log::Error(std::string("network: ") + kLibrary + " has no " + missing);
      dlclose(library);
      return static_cast<const CurlApi*>(nullptr);
    }
    if (loaded.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      log::Error(std::string("network: ") + kLibrary + " does not start");
      return static_cast<const CurlApi*>(nullptr);
    }
    return static_cast<const CurlApi*>(&loaded);
  }();
  return api;
}

}  // namespace fw::net
