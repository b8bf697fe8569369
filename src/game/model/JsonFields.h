// Reads the fields of one JSON object and records every problem as
// "<file>: <field>: <what>", e.g. "levels/4.json: Tiles[12].SlotType:
// unknown SlotType 31". A field that cannot be read leaves its target
// untouched, so the caller's default stays.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/model/Enums.h"

namespace game {

class JsonFields {
 public:
  // `prefix` names the object inside the file ("" for the document,
  // "Tiles[3]." for a cell). `obj` must be a JSON object.
  JsonFields(const nlohmann::json& obj, std::string file, std::string prefix, std::vector<std::string>& problems);

  bool Has(const char* key) const;
  // Each returns true when the field was present, of the right type and in
  // range, and was stored. A missing field is a problem only when required.
  bool Int(const char* key, int32_t& out, bool required, int64_t min = INT32_MIN, int64_t max = INT32_MAX);
  bool Bool(const char* key, bool& out, bool required);
  bool Float(const char* key, float& out, bool required);
  bool String(const char* key, std::string& out, bool required);
  // The field's array, or null (with a problem) when it is something else.
  const nlohmann::json* Array(const char* key, bool required);

  template <class E>
  bool Enum(const char* key, E& out, const char* enumName, bool required) {
    int32_t n = 0;
    if (!Int(key, n, required)) return false;
    if (!IsDefined(static_cast<E>(n))) {
      Problem(key, std::string("unknown ") + enumName + " " + std::to_string(n));
      return false;
    }
    out = static_cast<E>(n);
    return true;
  }

  // Reports every key not in `known` (a typo in a field name is silently a
  // default otherwise).
  void UnknownKeys(std::initializer_list<const char*> known);
  void Problem(const std::string& key, const std::string& what);
  std::string FieldName(const std::string& key) const { return prefix_ + key; }

  // "expected an integer, got string"
  static std::string Expected(const char* what, const nlohmann::json& got);

 private:
  const nlohmann::json* Find(const char* key, bool required);

  const nlohmann::json& obj_;
  std::string file_;
  std::string prefix_;
  std::vector<std::string>& problems_;
};

// "<file>: <field>: <what>", or "<file>: <what>" without a field.
std::string FileProblem(const std::string& file, const std::string& field, const std::string& what);

}  // namespace game
