// The bootstrap file is handed to "=import" as an internal command; a missing
// default bootstrap is not an error, a missing named one is.
#include "startup/bootstrap.h"

#include <cstdio>
#include <cstdlib>

#include "console/linestore.h"
#include "startup/console.h"
#include "startup/dispatch.h"

void cslLoadBootstrap(CslConsole* ctx) {
  ctx->run.bootstrapRunning = 1;
  char name[CSL_PATH_SIZE];
  const char* env = std::getenv("TAMLO_BOOTSTRAP");
  bool named = env != nullptr;
  bool known = true;
  if (named) {
    std::snprintf(name, sizeof name, "%s", env);
  } else {
    char directory[CSL_PATH_SIZE];
    known = cslGetConfigDir(ctx, directory, sizeof directory) &&
            cslBuildFileName(name, sizeof name, directory, "bootstrap.tlx");
  }
  if (known) {
    if (FILE* f = std::fopen(name, "r")) {
      std::fclose(f);
      char command[CSL_PATH_SIZE + 20];
      std::snprintf(command, sizeof command, "=import file(%s)", name);
      cslIssueLocalCommand(ctx, nullptr, command, CSL_KIND_INTERNAL);
    } else if (named) {
      char message[CSL_PATH_SIZE + 40];
      std::snprintf(message, sizeof message, "Can not open bootstrap file '%s'", name);
      cslAddLine(ctx, nullptr, nullptr, message, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
    }
  }
  ctx->run.bootstrapRunning = 0;
}
