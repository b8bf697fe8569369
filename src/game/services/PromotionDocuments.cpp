/*
 * Turns JSON text from outside into checked values, logging what it refuses. Both parsers go
 * through ParseObject(), which settles size and syntax before they look at a field. A fault in the
 * document yields nullopt, whereas a fault in one list entry costs just that entry, or just its
 * icon.
 */
#include "game/services/PromotionDocuments.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/net/url_check.h"

namespace game {

namespace {
std::optional<nlohmann::json> ParseObject(const std::string& text, const std::string& source) {
  if (text.size() > PromotionDocuments::MaxDocumentBytes) {
    fw::log::Error(source + ": refused, " + std::to_string(text.size()) + " bytes is over the limit");
    return std::nullopt;
  }
  // The false argument turns parse exceptions off; bad text gives a discarded value, tested next.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    fw::log::Error(source + ": not a JSON object");
    return std::nullopt;
  }
  return doc;
}
}  // namespace

std::string PromotionDocuments::CleanText(const std::string& text, size_t maxChars) {
  std::string out;
  size_t chars = 0;
  // The limit counts characters, not bytes: 40 characters may take up to 160 bytes.
  for (size_t i = 0; i < text.size() && chars < maxChars;) {
    unsigned char c = text[i];
    // The lead byte gives the sequence length: 0xE2 >> 4 is 14, so 3 bytes. A stray continuation
    // byte such as 0x80 matches no case and gives 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool good = len > 0 && i + len <= text.size();
    for (size_t k = 1; good && k < len; ++k) good = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
    if (!good) {
      // Skips one byte, not len, so a valid character right after a broken sequence is still
      // found.
      ++i;
      continue;
    }
    if (len == 1 && (c < 0x20 || c == 0x7f)) {
      // Tabs and line breaks become a space, which counts towards the limit; other control
      // characters vanish uncounted.
      if (c == '\t' || c == '\n' || c == '\r') out += ' ', ++chars;
    } else {
      out.append(text, i, len);
      ++chars;
    }
    i += len;
  }
  return out;
}

std::optional<std::vector<PromotionEntry>> PromotionDocuments::ParseList(const std::string& text,
                                                                         const std::string& source) {
  auto doc = ParseObject(text, source);
  if (!doc) return std::nullopt;
  auto it = doc->find("datas");
  if (it == doc->end() || !it->is_array()) {
    fw::log::Error("DATA IS NULL");
    fw::log::Error(source + ": datas: missing or not an array");
    return std::nullopt;
  }
  std::vector<PromotionEntry> out;
  for (size_t i = 0; i < it->size(); ++i) {
    // Counts kept entries, so dropped ones use up no place. With 25 entries of which only the
    // first 2 are bad, the loop stops at i = 22 and reports 3 ignored.
    if (out.size() >= MaxEntries) {
      fw::log::Warning(source + ": datas: " + std::to_string(it->size() - i) + " entries past the first " +
                       std::to_string(MaxEntries) + " ignored");
      break;
    }
    const nlohmann::json& m = (*it)[i];
    std::string field = source + ": datas[" + std::to_string(i) + "]";
    if (!m.is_object()) {
      fw::log::Error(field + ": not an object, dropped");
      continue;
    }
    PromotionEntry e;
    // A missing id is accepted and stays 0, whereas a missing url or title drops the entry.
    if (auto id = m.find("id"); id != m.end()) {
      if (!id->is_number_integer() || id->get<int64_t>() < INT32_MIN || id->get<int64_t>() > INT32_MAX) {
        fw::log::Error(field + ".id: not an integer, dropped");
        continue;
      }
      e.id = id->get<int>();
    }
    auto url = m.find("url");
    if (url == m.end() || !url->is_string() || !fw::net::IsHttpsUrl(url->get<std::string>())) {
      fw::log::Error(field + ".url: not an https address, dropped");
      continue;
    }
    e.url = url->get<std::string>();
    auto title = m.find("title");
    if (title == m.end() || !title->is_string()) {
      fw::log::Error(field + ".title: not a string, dropped");
      continue;
    }
    e.title = CleanText(title->get<std::string>(), MaxTitleChars);
    // An absent or empty icon is normal and not logged; a bad one is logged, but the entry stays.
    if (auto icon = m.find("icon"); icon != m.end() && !(icon->is_string() && icon->get<std::string>().empty())) {
      if (icon->is_string() && fw::net::IsHttpsUrl(icon->get<std::string>()))
        e.icon = icon->get<std::string>();
      else
        fw::log::Error(field + ".icon: not an https address, placeholder shown");
    }
    out.push_back(std::move(e));
  }
  return out;
}

std::optional<std::string> PromotionDocuments::ParseFanpage(const std::string& text, const std::string& source) {
  auto doc = ParseObject(text, source);
  if (!doc) return std::nullopt;
  auto it = doc->find("fanpage");
  if (it == doc->end() || !it->is_string()) {
    fw::log::Error("DATA IS NULL");
    fw::log::Error(source + ": fanpage: missing or not a string");
    return std::nullopt;
  }
  if (!fw::net::IsHttpsUrl(it->get<std::string>())) {
    fw::log::Error(source + ": fanpage: not an https address");
    return std::nullopt;
  }
  return it->get<std::string>();
}

}  // namespace game
