#include "engine/net/link_opener.h"

#include "engine/base/log.h"
#include "engine/net/url_check.h"

namespace fw::net {

bool LinkOpener::IsSafeHttpsUrl(std::string_view url) {
  const std::string u(url);
  if (!IsHttpsUrl(u)) return false;
  // Handed to the system: nothing a command line or a page could read as
  // more than an address, and no user name before the host.
  for (unsigned char ch : url)
    if (ch >= 0x7f || ch == '"' || ch == '\'' || ch == '\\' || ch == '<' || ch == '>' || ch == '`') return false;
  const std::string_view rest = url.substr(8);
  return rest.substr(0, rest.find_first_of("/?#")).find('@') == std::string_view::npos;
}

bool LinkOpener::Open(const std::string& url) {
  if (!IsSafeHttpsUrl(url)) {
    log::Error("Link refused (only plain https addresses are opened): " + url);
    return false;
  }
  opened_.push_back(url);
  if (!platformOpen) return true;
  if (platformOpen(url)) return true;
  log::Warning("The system could not open " + url);
  return false;
}

}  // namespace fw::net
