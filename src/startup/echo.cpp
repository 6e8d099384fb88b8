// Echo lines and the command line reset.
#include "startup/echo.h"

#include "console/linestore.h"
#include "script/reader.h"
#include "startup/console.h"
#include "startup/dispatch.h"

// Clearing echoPending first stops showPendingEcho from echoing this command a second time; a
// hidden echo is still stored but is shown only with the non-echoed lines.
CslLine* cslEchoCommand(CslConsole* ctx, const char* text, int length, int hidden) {
  ctx->local.echoPending = 0;
  if (!hidden) return cmdEchoCommand(ctx, text, length);
  return cslAddLine(ctx, nullptr, nullptr, text, length, CSL_LT_SCRIPT | CSL_LT_HIDDENREPLY,
                    CSL_CURRENT_GROUP);
}

void cslResetCommandLine(CslConsole* ctx, int kind) {
  // Internal commands keep the command line, and the entry buffer is null until allocateBuffers
  // has run.
  if (kind == CSL_KIND_INTERNAL || !ctx->run.entryBuffer) return;
  ctx->run.entryBuffer[0] = '\0';
}
