// Saving the configuration: written completely to a file of the save's own
// ("tamlo.cfb.XXXXXX", created exclusively beside "tamlo.cfg"), synced, then
// renamed over "tamlo.cfg": an interrupted save leaves the old file whole, and
// saves running at once leave one complete file or the other, never a mix.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "common/sync.h"
#include "console/history.h"
#include "startup/config.h"
#include "startup/configkeys.h"
#include "startup/configtoken.h"
#include "startup/console.h"

namespace {

// Serialises saves from the main thread and the version-check thread.
CSMutex* configMutex() {
  static CSMutex* mutex = [] {
    static CSMutex m;
    CSCreateMutex(&m);
    return &m;
  }();
  return mutex;
}

void writeKey(FILE* f, const CslSettings* set, const ConfigKey& k) {
  const Setting* s = cfgSetting(k);
  auto* base = reinterpret_cast<const char*>(set);
  switch (k.kind) {
    case CFG_HEX_MASK:
      std::fprintf(f, "%s=%X\n", k.key, OPT_MASK);
      break;
    case CFG_HEX_OPTIONS:
      std::fprintf(f, "%s=%X\n", k.key, set->options);
      break;
    case CFG_DECIMAL:
      std::fprintf(f, "%s=%d\n", k.key, *reinterpret_cast<const int32_t*>(base + s->offset));
      break;
    case CFG_NAME: {
      const char* name = GetValue(s->values, *reinterpret_cast<const int32_t*>(base + s->offset));
      WriteKV(f, k.key, name ? name : s->values[0].name, '\n');
      break;
    }
    case CFG_TIME:
      std::fprintf(f, "%s=%" PRId64 "\n", k.key, *reinterpret_cast<const int64_t*>(base + k.offset));
      break;
    case CFG_TEXT:
      WriteKV(f, k.key, base + k.offset, '\n');
      break;
    default:
      break;
  }
}

// A key is written unless it is empty, or depends on a key that was not written.
bool wanted(const CslSettings* set, const ConfigKey& k) {
  auto* base = reinterpret_cast<const char*>(set);
  if (k.after && set->vercheckTime == 0) return false;
  if (k.kind == CFG_TIME) return *reinterpret_cast<const int64_t*>(base + k.offset) != 0;
  if (k.kind == CFG_TEXT && k.after) return base[k.offset] != '\0';
  if (k.kind == CFG_TEXT && k.omitWhen) return std::strcmp(base + k.offset, k.omitWhen) != 0;
  return true;
}

void writeSettings(FILE* f, const CslSettings* set) {
  time_t now = time(nullptr);
  char when[32];
  ctime_r(&now, when);
  std::fprintf(f, "* MQSC Configuration file (%.24s)\n\n", when);
  for (const ConfigKey* k = ConfigKeys; k->key; k++) {
    if (wanted(set, *k)) writeKey(f, set, *k);
  }
  std::fprintf(f, "\n* Colour settings\n\n");
  for (int i = 0; i < CSL_COLOUR_SLOTS; i++) {
    char key[8];
    const char* fg = GetValue(ColourValues, set->fg[i]);
    const char* bg = GetValue(ColourValues, set->bg[i]);
    std::snprintf(key, sizeof key, "fg%d", i);
    WriteKV(f, key, fg ? fg : "default", '\n');
    std::snprintf(key, sizeof key, "bg%d", i);
    WriteKV(f, key, bg ? bg : "default", '\n');
  }
}

bool hasKept(const CslConsole* ctx, int kind) {
  for (CSListItem* i = ctx->config.keptLines.head; i; i = i->next) {
    if (reinterpret_cast<CslKeptLine*>(i)->kind == kind) return true;
  }
  return false;
}

void writeKept(FILE* f, const CslConsole* ctx, int kind) {
  for (CSListItem* i = ctx->config.keptLines.head; i; i = i->next) {
    auto* kept = reinterpret_cast<CslKeptLine*>(i);
    if (kept->kind != kind) continue;
    const char* p = kept->text;
    for (int n = 0; n < kept->items; n++) {
      const char* key = p;
      const char* value = key + std::strlen(key) + 1;
      p = value + std::strlen(value) + 1;
      WriteKV(f, key, value, n + 1 < kept->items ? ' ' : '\n');
    }
  }
}

void writeKeys(FILE* f, const CslConsole* ctx) {
  if (hasKept(ctx, CSL_KEPT_KEYNAME)) {
    std::fprintf(f, "\n* User Keys\n\n");
    writeKept(f, ctx, CSL_KEPT_KEYNAME);
  }
  std::fprintf(f, "\n* Key Assignments\n\n");
  writeKept(f, ctx, CSL_KEPT_KEYACT);
  if (hasKept(ctx, CSL_KEPT_KEYCMD)) {
    std::fprintf(f, "\n* Key Commands\n\n");
    writeKept(f, ctx, CSL_KEPT_KEYCMD);
  }
}

// Oldest first, so that loading (which makes each entry the most recent)
// rebuilds the same order.
void writeHistory(FILE* f, const CslConsole* ctx) {
  std::fprintf(f, "\n* Command History\n\n");
  for (const CslHistEntry* e = ctx->history.oldest; e; e = e->newer) WriteKV(f, "cmd", e->text, '\n');
}

void writeSynonyms(FILE* f, CslConsole* ctx) {
  const Synonym* s = cslFirstSynonym(ctx);
  if (!s) return;
  std::fprintf(f, "\n* Synonyms\n\n");
  for (; s; s = cslNextSynonym(s)) {
    WriteKV(f, "syn", s->name, ' ');
    WriteKV(f, "cmd", s->command, '\n');
  }
}

// Writes the whole file to f and closes it; false when any write failed.
bool writeFile(FILE* f, CslConsole* ctx) {
  writeSettings(f, &ctx->set);
  writeKeys(f, ctx);
  writeHistory(f, ctx);
  writeSynonyms(f, ctx);
  bool ok = std::fflush(f) == 0 && !std::ferror(f) && fsync(fileno(f)) == 0;
  return std::fclose(f) == 0 && ok;
}

// Makes the rename itself durable.
void syncDirectory(const char* directory) {
  int fd = open(directory[0] ? directory : ".", O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

int cslSaveConfig(CslConsole* ctx, char* errorText, size_t errorSize) {
  CSMutexGuard guard(configMutex());
  if (!ctx->config.changed) return 1;
  if (ctx->config.unreadable) {
    std::snprintf(errorText, errorSize, "Configuration file '%s' could not be read; not replaced",
                  ctx->config.path);
    return 0;
  }
  char directory[CSL_PATH_SIZE];
  if (!cslGetConfigDir(ctx, directory, sizeof directory)) {
    std::snprintf(errorText, errorSize, "%s", directory);
    return 0;
  }
  char saveName[CSL_PATH_SIZE];
  char fileName[CSL_PATH_SIZE];
  if (!cslBuildFileName(saveName, sizeof saveName, directory, "tamlo.cfb.XXXXXX") ||
      !cslBuildFileName(fileName, sizeof fileName, directory, "tamlo.cfg")) {
    std::snprintf(errorText, errorSize, "Configuration directory name too long");
    return 0;
  }
  // A file of this save's own, created new (mode 0600: the history may hold
  // commands worth keeping private), so that saves by other runs sharing the
  // folder can not write into it.
  char pattern[CSL_PATH_SIZE];
  std::memcpy(pattern, saveName, sizeof pattern);
  int fd = mkstemp(saveName);
  FILE* f = fd < 0 ? nullptr : fdopen(fd, "w");
  if (!f) {
    int reason = errno;
    if (fd >= 0) {
      close(fd);
      unlink(saveName);
    }
    std::snprintf(errorText, errorSize, "Can not open file '%s' - %s", pattern, std::strerror(reason));
    return 0;
  }
  if (!writeFile(f, ctx)) {
    int reason = errno;
    unlink(saveName);
    std::snprintf(errorText, errorSize, "Error writing to file '%s' - %s", saveName, std::strerror(reason));
    return 0;
  }
  // rename replaces the old file in one step: a reader sees one whole file.
  if (std::rename(saveName, fileName) != 0) {
    int reason = errno;
    unlink(saveName);
    std::snprintf(errorText, errorSize, "Can not rename file '%s' to '%s' - %s", saveName, fileName,
                  std::strerror(reason));
    return 0;
  }
  syncDirectory(directory);
  ctx->config.changed = 0;
  return 1;
}
