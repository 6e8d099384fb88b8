// Helpers of the tests that look at what "=conn" puts in the template.
#pragma once
#include <string>

#include "console/testconsole.h"
#include "startup/conndef.h"
#include "startup/dispatch.h"

// Runs "=conn ..." while the console is still starting up: the keywords are
// applied to the template and the connect is only marked as pending.
inline const ConnectionParms& templateOf(TestConsole& t, const char* command) {
  t.ctx->run.startupFlags |= CSL_SU_STARTING;
  cslIssueLocalCommand(t.ctx, nullptr, command, CSL_KIND_INTERNAL);
  return t.ctx->conns.templ.parms;
}

// An MQ character field without its trailing blanks.
inline std::string field(const char* f, size_t n) {
  std::string s(f, n);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}
