// A small recursive JSON reader with a depth limit.
#include "util/json.h"

#include <cstdlib>

namespace mqsim {

namespace {

struct Reader {
  std::string_view s;
  size_t i = 0;
  // Nesting level of Value calls; a 65th level makes the parse fail, which bounds recursion on
  // deeply nested input.
  int depth = 0;

  void Space() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  }
  // Whitespace is skipped first, so punctuation may be surrounded by blanks; the character is
  // consumed only when it matches.
  bool Take(char c) {
    Space();
    if (i < s.size() && s[i] == c) return ++i, true;
    return false;
  }
  bool String(std::string* out) {
    if (!Take('"')) return false;
    while (i < s.size() && s[i] != '"') {
      char c = s[i++];
      if (c == '\\') {
        if (i >= s.size()) return false;
        char e = s[i++];
        switch (e) {
          case 'n': c = '\n'; break;
          case 't': c = '\t'; break;
          case 'r': c = '\r'; break;
          case 'b': c = '\b'; break;
          case 'f': c = '\f'; break;
          case 'u':
            if (i + 4 > s.size()) return false;
            c = static_cast<char>(strtol(std::string(s.substr(i, 4)).c_str(), nullptr, 16) & 0x7f);
            i += 4;
            break;
          default: c = e;
        }
      }
      out->push_back(c);
    }
    return Take('"');
  }
  bool Value(JsonValue* v) {
    if (++depth > 64) return false;
    Space();
    if (i >= s.size()) return false;
    bool ok = true;
    char c = s[i];
    if (c == '{') {
      ++i;
      v->kind = JsonValue::Object;
      if (!Take('}')) {
        do {
          // The key and value slots are appended before parsing, so on failure the object keeps a
          // partial last member; the false result ends the parse anyway.
          v->keys.emplace_back();
          v->values.emplace_back();
          ok = String(&v->keys.back()) && Take(':') && Value(&v->values.back());
          if (!ok) break;
        } while (Take(','));
        ok = ok && Take('}');
      }
    } else if (c == '[') {
      ++i;
      v->kind = JsonValue::Array;
      if (!Take(']')) {
        do {
          v->items.emplace_back();
          ok = Value(&v->items.back());
          if (!ok) break;
        } while (Take(','));
        ok = ok && Take(']');
      }
    } else if (c == '"') {
      v->kind = JsonValue::String;
      ok = String(&v->text);
    } else if (s.substr(i, 4) == "true" || s.substr(i, 5) == "false") {
      v->kind = JsonValue::Bool;
      v->boolean = s[i] == 't';
      i += v->boolean ? 4 : 5;
    } else if (s.substr(i, 4) == "null") {
      // kind keeps the value it already had, which is Null for a fresh JsonValue.
      i += 4;
    } else {
      size_t start = i;
      // A run of digits, signs, dots and exponent letters is gathered and strtod converts it; an
      // empty run means no value starts here.
      while (i < s.size() && (isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == '+' ||
                              s[i] == '.' || s[i] == 'e' || s[i] == 'E'))
        ++i;
      if (start == i) return false;
      v->kind = JsonValue::Number;
      v->number = strtod(std::string(s.substr(start, i - start)).c_str(), nullptr);
    }
    --depth;
    return ok;
  }
};

}  // namespace

const JsonValue* JsonValue::Get(std::string_view key) const {
  const JsonValue* found = nullptr;
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
    if (keys[i] == key) found = &values[i];
  return found;
}

bool ParseJson(std::string_view text, JsonValue* out) {
  Reader r{text};
  if (!r.Value(out)) return false;
  // Only whitespace may follow the top value; any other trailing text makes the whole input fail.
  r.Space();
  return r.i == text.size();
}

}  // namespace mqsim
