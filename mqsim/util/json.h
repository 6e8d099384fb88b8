// A small JSON reader (objects, arrays, strings, numbers, literals) for client
// channel definition tables.  Malformed input gives false, never a crash.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mqsim {

struct JsonValue {
  enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
  double number = 0;
  bool boolean = false;
  std::string text;
  std::vector<JsonValue> items;                        // Array
  std::vector<std::string> keys;                       // Object: member names, in order
  std::vector<JsonValue> values;                       // Object: member values
  // The member of an object with this key (the last one when repeated), or null.
  const JsonValue* Get(std::string_view key) const;
};

bool ParseJson(std::string_view text, JsonValue* out);

}  // namespace mqsim
