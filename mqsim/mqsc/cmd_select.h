// Selection parsing shared by the DISPLAY handlers (template, included by cmd.h).
#pragma once
#include "mqi/reasons.h"
#include "mqsc/messages.h"
#include "mqsc/selection.h"

namespace mqsim {

template <class Valid>
bool ParseSelection(Cmd& c, Selection* sel, Valid valid, const char* const* skip) {
  SelectionError e = ParseItems(c.p.words, c.first, sel, valid, skip);
  if (e.kind == SelectionError::Filter) c.Fail(MQRCCF_COMMAND_FAILED, kMsgFilter);
  if (e.kind == SelectionError::Syntax) c.Syntax(e.at);
  return e.kind == SelectionError::None;
}

}  // namespace mqsim
