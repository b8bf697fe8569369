#include "engine/net/link_opener.h"

#include <cctype>

#include "engine/base/log.h"

namespace fw::net {

bool LinkOpener::IsSafeHttpsUrl(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size() || url.size() > 2048 || url.substr(0, scheme.size()) != scheme) return false;
  for (unsigned char ch : url)
    if (ch <= 0x20 || ch >= 0x7f || ch == '"' || ch == '\'' || ch == '\\' || ch == '<' || ch == '>' || ch == '`')
      return false;
  std::string_view rest = url.substr(scheme.size());
  const size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  if (authority.find('@') != std::string_view::npos) return false;  // no user names in links
  std::string_view host = authority;
  if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char ch : port)
      if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  }
  if (host.empty() || host.front() == '.' || host.back() == '.' || host.front() == '-') return false;
  for (char ch : host)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '.' && ch != '-') return false;
  return host.find("..") == std::string_view::npos;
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
