// A displayable record (one object or one status instance as named fields), the
// attribute selection of a DISPLAY command, its WHERE filter, and the rendering
// of a record into reply text.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace mqsim {

enum class FieldKind : uint8_t { Value, Word, List };

struct Field {
  std::string_view name;   // keyword used in requests and WHERE
  std::string_view value;  // for Word the keyword shown; for List "A,B"
  FieldKind kind = FieldKind::Value;
  bool key = false;        // shown in every display
  bool numeric = false;    // compared as a number in WHERE
  bool alone = false;      // takes a line by itself
  uint16_t width = 0;      // the value's fixed width in z/OS replies (0: as long as it is)
};

struct Record {
  std::vector<Field> fields;
  std::deque<std::string> owned;  // storage for values computed on the spot
  void Clear() { fields.clear(); owned.clear(); }
  std::string_view Own(std::string s) { owned.push_back(std::move(s)); return owned.back(); }
  Field& Add(std::string_view name, std::string_view value, bool numeric = false) {
    fields.push_back(Field{name, value, FieldKind::Value, false, numeric, false, 0});
    return fields.back();
  }
  const Field* Find(std::string_view name) const;
};

struct Where {
  bool active = false;
  std::string attr;
  std::string op;        // EQ NE LT GT LE GE LK NL CT EX CTG EXG
  std::string value;
  bool numeric = false;
  long long number = 0;
};

struct Selection {
  bool all = false;
  std::vector<std::string> names;  // requested attribute names (canonical)
  Where where;
  bool Wants(std::string_view name) const;
};

// Parses the text of WHERE( ... ); false when it is not a valid filter.
bool ParseWhere(std::string_view raw, Where* w);
// True when the record passes the filter (always when none is set).
bool Passes(const Record& r, const Where& w);
// The reply text: the message line then the selected fields.
std::string Render(const Record& r, const Selection& sel, std::string_view messageLine);

}  // namespace mqsim
