// Facilities of later work, reported as not available in this build.
#include "startup/pending.h"

#include <cstdio>

#include "console/linestore.h"

int cslCCDTMode(CslConsole* ctx, int, const char*) {
  cslAddLine(ctx, nullptr, nullptr, "Client channel table mode is not available in this build",
             -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
  return 0;
}
