// "=import": runs a command file in place of the command.  A relative name is
// found beside the importing file, else in the filepath setting's folder; a file
// already in the chain of files being read is refused with the chain.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/linestore.h"
#include "script/reader.h"
#include "startup/console.h"
#include "startup/localcmd.h"
#include "startup/scriptlink.h"

namespace {

// The folder part of a file name ("" when it has none).
std::string folderOf(const char* file) {
  const char* slash = std::strrchr(file, '/');
  return slash ? std::string(file, slash - file + 1) : std::string();
}

std::string resolve(CslConsole* ctx, const char* name) {
  if (name[0] == '/') return name;
  const ReadContext* rc = ctx->script.context;
  if (rc && rc->fileName[0]) return folderOf(rc->fileName) + name;
  if (ctx->set.filepath[0]) return std::string(ctx->set.filepath) + "/" + name;
  return name;
}

// Two names of the same file: their real paths agree, or, for names that do not
// resolve, their texts.
bool sameFile(const char* a, const char* b) {
  char realA[PATH_MAX];
  char realB[PATH_MAX];
  if (realpath(a, realA) && realpath(b, realB)) return std::strcmp(realA, realB) == 0;
  return std::strcmp(a, b) == 0;
}

// True (with the chain written) when path is one of the files being read.
bool recursion(CslConsole* ctx, const std::string& path) {
  std::vector<const ReadContext*> chain;
  const ReadContext* rc = ctx->script.context;
  for (; rc && rc->fileName[0]; rc = rc->parent) {
    chain.push_back(rc);
    if (sameFile(rc->fileName, path.c_str())) break;
  }
  if (!rc || !rc->fileName[0]) return false;
  cslLocalError(ctx, "Import file recursion detected");
  const char* imported = path.c_str();
  for (const ReadContext* level : chain) {
    char line[2 * CMD_FILENAME_SIZE + 60];
    std::snprintf(line, sizeof line, "'%s' imports file '%s' on line %u", level->fileName,
                  imported, static_cast<unsigned>(level->lineNumber));
    cslLocalError(ctx, line);
    imported = level->fileName;
  }
  return true;
}

unsigned importFlags(const CslParsedCommand* parsed) {
  int quiet = 0;
  int sof = 0;
  int history = 0;
  cslItemValue(parsed, "quiet", &quiet);
  cslItemValue(parsed, "sof", &sof);
  cslItemValue(parsed, "cmdhist", &history);
  return (quiet ? CSL_IMPORT_QUIET : 0u) | (sof ? CSL_IMPORT_SOF : 0u) |
         (history ? CSL_IMPORT_HISTORY : 0u);
}

}  // namespace

int cslDoImportCommand(CslConsole* ctx, const char*, int, CslParsedCommand* parsed) {
  if (cslInFunction(ctx)) {
    cslAddLine(ctx, nullptr, nullptr, "You can not call =import from within a function.", -1,
               CSL_LT_MSG, CSL_CURRENT_GROUP);
    ctx->run.abandonInput = 1;
    return 0;
  }
  const char* name = cslItemValue(parsed, "file");
  if (!name || !*name) {
    cslLocalError(ctx, "Please specify a file name.");
    return 0;
  }
  std::string path = resolve(ctx, name);
  char message[CMD_FILENAME_SIZE + 40];
  if (path.size() >= static_cast<size_t>(CMD_FILENAME_SIZE)) {
    std::snprintf(message, sizeof message, "Can not open file '%.300s'", path.c_str());
    cslLocalError(ctx, message);
    return 0;
  }
  if (recursion(ctx, path)) return 0;
  unsigned flags = importFlags(parsed);
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    if (!(ctx->run.bootstrapRunning && (flags & CSL_IMPORT_QUIET))) {
      std::snprintf(message, sizeof message, "Can not open file '%s'", path.c_str());
      cslLocalError(ctx, message);
    }
    return 0;
  }
  int parmsGiven = 0;
  const char* parms = cslItemValue(parsed, "parms", &parmsGiven);
  return cslImportFile(ctx, ctx->local.frame, file, path.c_str(),
                       parmsGiven ? (parms ? parms : "") : nullptr, flags);
}
