// The MQ command engine's side of a request, as far as this build has it: the
// connect to a queue manager and the sending of MQSC commands arrive with the
// engine, which replaces this file.  Until then every request is completed at
// once with a message saying what is missing, so that no command waits in vain.
#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "console/linestore.h"
#include "startup/conndef.h"
#include "startup/console.h"
#include "startup/dispatch.h"
#include "startup/enginehooks.h"

namespace {

void errorLine(CslConsole* ctx, const char* text) {
  cslAddLine(ctx, nullptr, nullptr, text, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
}

bool startsWith(const char* text, const char* word) {
  return memicmp(text, word, std::strlen(word)) == 0;
}

}  // namespace

int mqtCmdConnect(CslConsole* ctx, ConnectionDef* def) {
  const ConnectionParms& p = def->parms;
  char message[CSL_QMNAME_SIZE + 100];
  std::snprintf(message, sizeof message,
                "Connect to '%s' failed: connecting to queue managers is not available in this "
                "build",
                p.via[0] ? p.via : p.target);
  errorLine(ctx, message);
  cslSetStatus(ctx, CSL_ST_CONNECT_FAILED);
  return 0;
}

int mqtCmdDisconnect(CslConsole* ctx, ConnectionDef* def, int announce) {
  if (!cslConnected(def)) {
    if (announce) errorLine(ctx, "Not currently connected.");
    return 0;
  }
  return 1;
}

int mqtProcessRequest(CslConsole* ctx, ConnectionDef* def) {
  const char* text = def->requestBuffer;
  int result = 0;
  if (def->requestKind == CSL_KIND_MQSC || def->requestKind == CSL_KIND_SCRIPT_MQSC) {
    errorLine(ctx, "Sending MQSC commands is not available in this build");
  } else if (startsWith(text, "=conn")) {
    result = mqtCmdConnect(ctx, def);
  } else if (startsWith(text, "=disc")) {
    result = mqtCmdDisconnect(ctx, def, 1);
  } else {
    errorLine(ctx, "Not currently connected.");
  }
  cslCompleteRequests(ctx, def);
  return result;
}
