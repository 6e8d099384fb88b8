// Fuzzes the configuration file reader: the input is a tamlo.cfg, loaded into a
// console record and saved again.  Loading must leave every setting inside its
// range and the history inside its limit; the saved file must load back to the
// same settings, history and synonyms; nothing may stay allocated once the
// history, synonyms, kept key lines and messages are freed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "console/history.h"
#include "console/linestore.h"
#include "fuzzcheck.h"
#include "fuzzconsole.h"
#include "startup/config.h"
#include "startup/console.h"
#include "startup/synonyms.h"

namespace {

std::string configFile() { return std::string(std::getenv("TAMLOCFG")) + "/tamlo.cfg"; }

void writeFile(const std::string& name, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(name.c_str(), "wb");
  CHECK(f != nullptr);
  CHECK(std::fwrite(data, 1, size, f) == size);
  CHECK(std::fclose(f) == 0);
}

// The loaded state as text, for comparing two loads.
// A text field as its text: the bytes after its end are whatever an earlier
// longer value left there.
template <size_t N>
void textOnly(char (&field)[N]) {
  size_t n = strnlen(field, N);
  std::memset(field + n, 0, N - n);
}

// The option mask is always saved as the full mask, and the version texts only
// with a check time, so those are compared as a save keeps them.
std::string snapshot(CslConsole* ctx) {
  CslSettings set = ctx->set;
  set.optMask = 0;
  if (set.vercheckTime == 0) set.latestVersion[0] = set.latestBuild[0] = '\0';
  textOnly(set.filepath);
  textOnly(set.prompt);
  textOnly(set.latestVersion);
  textOnly(set.latestBuild);
  std::string s(reinterpret_cast<const char*>(&set), sizeof set);
  for (const CslHistEntry* e = ctx->history.oldest; e; e = e->newer) s += std::string("\n") + e->text;
  for (const Synonym* y = cslFirstSynonym(ctx); y; y = cslNextSynonym(y))
    s += std::string("\n") + y->name + "=" + y->command;
  return s;
}

void forget(CslConsole* ctx, const CslSettings& defaults) {
  cslFreeCommandHistory(ctx);
  cslFreeSynonyms(ctx);
  cslFreeConfigState(ctx);
  cslEmptySection(ctx, CSL_SCN_OUTPUT);  // messages about the file
  ctx->set = defaults;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  CslConsole* ctx = fuzzConsole();
  static const CslSettings defaults = ctx->set;
  int blocks = CSGetMemCounters().blocks;
  writeFile(configFile(), data, size);
  char fileName[CSL_PATH_SIZE];
  char error[CSL_ERRTEXT_SIZE];
  CHECK(cslLoadConfig(ctx, fileName, sizeof fileName, error, sizeof error) != 0);
  CHECK(ctx->set.cmdhist >= 3 && ctx->set.cmdhist <= 1000);
  CHECK(ctx->history.count <= ctx->set.cmdhist);
  CHECK(ctx->set.respwait >= 1 && ctx->set.respwaiti >= 1);
  std::string first = snapshot(ctx);
  ctx->config.changed = 1;
  CHECK(cslSaveConfig(ctx, error, sizeof error) != 0);
  forget(ctx, defaults);
  CHECK(cslLoadConfig(ctx, fileName, sizeof fileName, error, sizeof error) != 0);
  CHECK(snapshot(ctx) == first);
  forget(ctx, defaults);
  if (CSGetMemCounters().blocks != blocks) {
    std::fprintf(stderr, "%d blocks left allocated\n", CSGetMemCounters().blocks - blocks);
    std::abort();
  }
  return 0;
}
