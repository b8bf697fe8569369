/*
 * Typed access to one JSON object. The typed readers fetch a value through Find, check its type,
 * and write the target only after the last check has passed; a failure goes through Problem, which
 * puts the file and the prefix in front of it and appends it to the list the caller passed in.
 * Nothing stops at a failure, so one pass can gather many problems. The object and the list are
 * held by reference and must outlive the reader.
 */
#include "game/model/JsonFields.h"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

namespace game {

std::string FileProblem(const std::string& file, const std::string& field, const std::string& what) {
  return field.empty() ? file + ": " + what : file + ": " + field + ": " + what;
}

JsonFields::JsonFields(const nlohmann::json& obj, std::string file, std::string prefix,
                       std::vector<std::string>& problems)
    : obj_(obj), file_(std::move(file)), prefix_(std::move(prefix)), problems_(problems) {}

std::string JsonFields::Expected(const char* what, const nlohmann::json& got) {
  return std::string("expected ") + what + ", got " + got.type_name();
}

void JsonFields::Problem(const std::string& key, const std::string& what) {
  problems_.push_back(FileProblem(file_, FieldName(key), what));
}

bool JsonFields::Has(const char* key) const { return obj_.is_object() && obj_.contains(key); }

// An explicit null counts as present, so even an optional field set to null reaches the type check
// and is reported, as in "expected an integer, got null".
const nlohmann::json* JsonFields::Find(const char* key, bool required) {
  auto it = obj_.find(key);
  if (it == obj_.end()) {
    if (required) Problem(key, "missing");
    return nullptr;
  }
  return &*it;
}

bool JsonFields::Int(const char* key, int32_t& out, bool required, int64_t min, int64_t max) {
  const nlohmann::json* v = Find(key, required);
  if (!v) return false;
  int64_t n = 0;
  // Unsigned comes first because is_number_integer is also true for unsigned values. One above
  // INT64_MAX is capped, since a cast would turn it negative; the cap then fails any max below it.
  if (v->is_number_unsigned()) {
    uint64_t u = v->get<uint64_t>();
    n = u > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(u);
  } else if (v->is_number_integer()) {
    n = v->get<int64_t>();
  } else {
    Problem(key, Expected("an integer", *v));
    return false;
  }
  if (n < min || n > max) {
    Problem(key, std::to_string(n) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return false;
  }
  // The range check makes this cast lossless as long as min and max lie within int32, as the
  // defaults do.
  out = static_cast<int32_t>(n);
  return true;
}

bool JsonFields::Bool(const char* key, bool& out, bool required) {
  const nlohmann::json* v = Find(key, required);
  if (!v) return false;
  if (!v->is_boolean()) {
    Problem(key, Expected("true or false", *v));
    return false;
  }
  out = v->get<bool>();
  return true;
}

bool JsonFields::Float(const char* key, float& out, bool required) {
  const nlohmann::json* v = Find(key, required);
  if (!v) return false;
  if (!v->is_number()) {
    Problem(key, Expected("a number", *v));
    return false;
  }
  out = v->get<float>();
  return true;
}

bool JsonFields::String(const char* key, std::string& out, bool required) {
  const nlohmann::json* v = Find(key, required);
  if (!v) return false;
  if (!v->is_string()) {
    Problem(key, Expected("a string", *v));
    return false;
  }
  out = v->get<std::string>();
  return true;
}

const nlohmann::json* JsonFields::Array(const char* key, bool required) {
  const nlohmann::json* v = Find(key, required);
  if (!v) return nullptr;
  if (!v->is_array()) {
    Problem(key, Expected("an array", *v));
    return nullptr;
  }
  return v;
}

void JsonFields::UnknownKeys(std::initializer_list<const char*> known) {
  for (auto it = obj_.begin(); it != obj_.end(); ++it) {
    bool listed =
        std::any_of(known.begin(), known.end(), [&](const char* k) { return std::strcmp(k, it.key().c_str()) == 0; });
    if (!listed) Problem(it.key(), "unknown field");
  }
}

}  // namespace game
