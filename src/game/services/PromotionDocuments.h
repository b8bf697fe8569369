// Reading the two outside documents of the home screen: the promoted-games
// list ({"datas": [{"id", "url", "icon", "title"}, ...]}) and the fan page
// ({"fanpage": "..."}). Both come from the network and are trusted for
// nothing: every field is type-checked, links must be https, titles are
// cut and shown as plain text, and a bad entry is dropped with a logged
// error naming the document and the field.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

struct PromotionEntry {
  int id = 0;
  std::string url;    // checked https link
  std::string icon;   // checked https address, or empty: placeholder
  std::string title;  // at most MaxTitleChars characters, no control characters
};

class PromotionDocuments {
 public:
  static constexpr size_t MaxDocumentBytes = 64 * 1024;
  static constexpr size_t MaxEntries = 20;
  static constexpr size_t MaxTitleChars = 40;
  static constexpr size_t MaxIconBytes = 1024 * 1024;
  static constexpr int MaxIconSide = 512;

  PromotionDocuments() = delete;
  // Null when the document is unusable as a whole (too large, not JSON, no
  // "datas" array); otherwise the good entries, in order, at most MaxEntries.
  static std::optional<std::vector<PromotionEntry>> ParseList(const std::string& text, const std::string& source);
  // The fan-page link when the document holds a good one.
  static std::optional<std::string> ParseFanpage(const std::string& text, const std::string& source);
  // Plain text of at most `maxChars` UTF-8 characters, control characters
  // and broken sequences dropped.
  static std::string CleanText(const std::string& text, size_t maxChars);
};

}  // namespace game
