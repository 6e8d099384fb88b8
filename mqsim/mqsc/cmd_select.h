// Selection parsing shared by the DISPLAY handlers (template, included by cmd.h).
#pragma once
#include <cstring>

#include "mqi/reasons.h"
#include "mqsc/messages.h"

namespace mqsim {

template <class Valid>
bool ParseSelection(Cmd& c, Selection* sel, Valid valid, const char* const* skip) {
  for (size_t i = c.first; i < c.p.words.size(); ++i) {
    const MqscItem& it = c.p.words[i];
    bool skipped = false;
    for (const char* const* s = skip; s && *s; ++s) skipped = skipped || it.keyword == *s;
    if (skipped) continue;
    if (it.keyword == "ALL" && !it.hasValue) {
      sel->all = true;
    } else if (it.keyword == "WHERE" && it.hasValue) {
      if (sel->where.active || !ParseWhere(it.raw, &sel->where)) {
        c.Fail(MQRCCF_COMMAND_FAILED, kMsgFilter);
        return false;
      }
      std::string canon = valid(sel->where.attr);
      if (canon.empty()) {
        c.Fail(MQRCCF_COMMAND_FAILED, kMsgFilter);
        return false;
      }
      sel->where.attr = canon;
    } else if (!it.hasValue) {
      std::string canon = valid(it.keyword);
      if (canon.empty()) {
        c.Syntax(it.end);
        return false;
      }
      sel->names.push_back(canon);
    } else {
      c.Syntax(it.end);
      return false;
    }
  }
  return true;
}

}  // namespace mqsim
