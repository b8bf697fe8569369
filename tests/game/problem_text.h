// Reading the problem lists that level checks return.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

namespace game::test {

// The problems one a line, for a failure message.
inline std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

// Whether any problem says `text`.
inline bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

}  // namespace game::test
