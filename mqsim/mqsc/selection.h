// Parsing the selection items of a DISPLAY command: attribute names, ALL and WHERE.
#pragma once
#include <cstdint>
#include <vector>

#include "mqsc/parse.h"
#include "mqsc/record.h"

namespace mqsim {

// Where parsing the selection items of a DISPLAY went wrong.
struct SelectionError {
  enum Kind : uint8_t { None, Filter, Syntax } kind = None;
  size_t at = 0;  // end of the segment shown with a syntax error
};

// Parses the selection items words[first...] of a DISPLAY: attribute names
// (checked with `valid`, which returns the canonical name or "" when unknown),
// ALL and WHERE; the items named in `skip` are left to the caller.
template <class Valid>
SelectionError ParseItems(const std::vector<MqscItem>& words, size_t first, Selection* sel, Valid valid,
                          const char* const* skip) {
  for (size_t i = first; i < words.size(); ++i) {
    const MqscItem& it = words[i];
    bool skipped = false;
    for (const char* const* s = skip; s && *s; ++s) skipped = skipped || it.keyword == *s;
    if (skipped) continue;
    if (it.keyword == "ALL" && !it.hasValue) {
      sel->all = true;
    } else if (it.keyword == "WHERE" && it.hasValue) {
      if (sel->where.active || !ParseWhere(it.raw, &sel->where)) return {SelectionError::Filter, 0};
      std::string canon = valid(sel->where.attr);
      if (canon.empty()) return {SelectionError::Filter, 0};
      sel->where.attr = canon;
    } else if (!it.hasValue) {
      std::string canon = valid(it.keyword);
      if (canon.empty()) return {SelectionError::Syntax, it.end};
      sel->names.push_back(canon);
    } else {
      return {SelectionError::Syntax, it.end};
    }
  }
  return {};
}

}  // namespace mqsim
