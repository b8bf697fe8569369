// Opens web addresses outside the game (the store page, a fan page). Only
// absolute https addresses that parse cleanly are passed on, and they are
// handed to the platform's own opener, never to a shell.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw::net {

class LinkOpener {
 public:
  // An address that passes IsHttpsUrl and has no quotes, backslashes,
  // angle brackets, backticks or user name.
  static bool IsSafeHttpsUrl(std::string_view url);

  // Checks `url`, then hands it to `platformOpen`. False (and logged) when
  // refused or when the platform could not open it. Without a platform
  // opener (headless, tests) the address is only recorded.
  bool Open(const std::string& url);

  std::function<bool(const std::string&)> platformOpen;
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

// The system's browser or store app (SDL); false when it refuses.
bool OpenUrlWithSystem(const std::string& url);

}  // namespace fw::net
