// The one test every outside address passes before it is requested or
// opened: an absolute https:// address that parses, with a host, and no
// spaces or control characters. Anything else (javascript:, http://, a
// relative path, garbage) is refused.
#pragma once
#include <string>

namespace fw::net {

bool IsHttpsUrl(const std::string& url);

}  // namespace fw::net
