// Output of the engine's threads: error and information lines, reason texts.
#include "engine/report.h"

#include <cstdarg>
#include <cstdio>

#include "console/linestore.h"
#include "console/screenstate.h"
#include "startup/console.h"
#include "vocabulary/mqconst.h"

namespace {

constexpr int kLineSize = 1024;

// Formats into a fixed 1024-byte buffer, so any text longer than 1023 characters is cut short.
void addLine(CslConsole* ctx, uint32_t request, uint32_t type, const char* format, va_list args) {
  char text[kLineSize];
  std::vsnprintf(text, sizeof text, format, args);
  cslAddLine(ctx, nullptr, nullptr, text, -1, type, static_cast<int32_t>(request));
}

}  // namespace

// Each variadic wrapper opens and closes its own va_list around addLine. mqtError and mqtInfo
// differ only in the line type they pass.
void mqtError(CslConsole* ctx, uint32_t request, const char* format, ...) {
  va_list args;
  va_start(args, format);
  addLine(ctx, request, CSL_LT_ERROR, format, args);
  va_end(args);
}

void mqtInfo(CslConsole* ctx, uint32_t request, const char* format, ...) {
  va_list args;
  va_start(args, format);
  addLine(ctx, request, CSL_LT_INFO, format, args);
  va_end(args);
}

const char* mqtReasonText(int32_t reason) { return MQReason(reason); }

// An atomic load, so the number can be read from any thread without taking a lock.
uint32_t mqtRequestOf(const ConnectionDef* def) { return def->requestNumber.load(); }

void mqtRefreshPrompt(CslConsole* ctx) {
  CslScreenGuard guard(ctx);
  cslInvalidate(ctx, CSL_INV_CMDLINE);
}
