// Loading the configuration file at start-up.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/memory.h"
#include "common/text.h"
#include "console/history.h"
#include "console/notices.h"
#include "startup/config.h"
#include "startup/configkeys.h"
#include "startup/configtoken.h"
#include "startup/console.h"

namespace {

// One key=value item of a line (pointers into the item buffers).
struct Item {
  const char* key;
  const char* value;
};

int32_t readDecimal(const char* text) {
  long long n = std::strtoll(text, nullptr, 10);
  if (n > INT32_MAX) return INT32_MAX;
  if (n < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(n);
}

uint32_t readHex(const char* text) {
  return static_cast<uint32_t>(std::strtoul(text, nullptr, 16));
}

// Colour keys fg0 ... fg13 and bg0 ... bg13; fg10 and bg10 also colour the
// sep and total slots (11, 12), which older files do not hold.
bool loadColour(CslSettings* set, const char* key, const char* value) {
  if ((key[0] != 'f' && key[0] != 'b') || key[1] != 'g' || !IsValidInt(key + 2) ||
      std::strlen(key + 2) > 2) {
    return false;
  }
  int slot = std::atoi(key + 2);
  if (slot >= CSL_COLOUR_SLOTS) return false;
  int32_t* slots = key[0] == 'f' ? set->fg : set->bg;
  slots[slot] = GetValueName(ColourValues, value);
  if (slot == 10) slots[11] = slots[12] = slots[10];
  return true;
}

bool loadKey(CslSettings* set, const ConfigKey& k, const char* value) {
  const Setting* s = cfgSetting(k);
  auto* base = reinterpret_cast<char*>(set);
  switch (k.kind) {
    case CFG_HEX_MASK:
      set->optMask = readHex(value);
      return true;
    case CFG_HEX_OPTIONS:
      set->options = (set->options & ~set->optMask) | (readHex(value) & set->optMask);
      return true;
    case CFG_DECIMAL:
      // In range at once: the history limit bounds the history lines that follow.
      *reinterpret_cast<int32_t*>(base + s->offset) = cslSettingInRange(*s, readDecimal(value));
      return true;
    case CFG_NAME:
      *reinterpret_cast<int32_t*>(base + s->offset) = GetValueName(s->values, value);
      return true;
    case CFG_TIME:
      *reinterpret_cast<int64_t*>(base + k.offset) = std::strtoll(value, nullptr, 10);
      return true;
    case CFG_TEXT:
      std::snprintf(base + k.offset, k.size, "%s", value);
      return true;
    default:
      return false;
  }
}

// Settings and colours take effect as they are read.
bool loadValue(CslSettings* set, const char* key, const char* value) {
  for (const ConfigKey* k = ConfigKeys; k->key; k++) {
    if (stricmp(k->key, key) == 0) return loadKey(set, *k, value);
  }
  return loadColour(set, key, value);
}

bool isKeyItem(const char* key) {
  return stricmp(key, "keyname") == 0 || stricmp(key, "seq") == 0 || stricmp(key, "key") == 0 ||
         stricmp(key, "act") == 0 || stricmp(key, "ko") == 0;
}

const char* find(const std::vector<Item>& items, const char* key) {
  for (const Item& i : items) {
    if (stricmp(i.key, key) == 0) return i.value;
  }
  return nullptr;
}

// Keeps a key binding line as read, so that a save writes it back.
void keepLine(CslConsole* ctx, int kind, const std::vector<Item>& items) {
  size_t size = 0;
  for (const Item& i : items) size += std::strlen(i.key) + std::strlen(i.value) + 2;
  size_t total = offsetof(CslKeptLine, text) + size + 1;
  if (total > UINT16_MAX) return;
  auto* kept = static_cast<CslKeptLine*>(CSGetMem(total, "CFGKEY"));
  if (!kept) {
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return;
  }
  kept->kind = kind;
  kept->items = static_cast<int32_t>(items.size());
  kept->size = static_cast<int32_t>(size);
  char* p = kept->text;
  for (const Item& i : items) {
    for (const char* s : {i.key, i.value}) {
      size_t n = std::strlen(s) + 1;
      std::memcpy(p, s, n);
      p += n;
    }
  }
  if (!CSListAdd(&ctx->config.keptLines, "CFGKEY", CS_LIST_TAKE_OVER, kept, total)) {
    CSFreeMem(kept);
  }
}

// What a line of collected items defines, decided at the end of the line.
void finishLine(CslConsole* ctx, std::vector<Item>& items) {
  if (items.empty()) return;
  if (find(items, "keyname")) {
    keepLine(ctx, CSL_KEPT_KEYNAME, items);
  } else if (find(items, "key")) {
    keepLine(ctx, find(items, "cmd") ? CSL_KEPT_KEYCMD : CSL_KEPT_KEYACT, items);
  } else if (const char* name = find(items, "syn")) {
    cslAddSynonym(ctx, name, find(items, "cmd"));
  } else if (const char* command = find(items, "cmd")) {
    cslSaveCommandHistory(ctx, command, -1);
  }
}

// "key" starts a binding: items of a binding read before it are dropped.
void collect(std::vector<Item>& items, const char* key, const char* value) {
  if (stricmp(key, "key") == 0) {
    std::erase_if(items, [](const Item& i) {
      return stricmp(i.key, "act") == 0 || stricmp(i.key, "cmd") == 0 || stricmp(i.key, "ko") == 0;
    });
  }
  items.push_back({key, value});
}

// Reads the items of one line.  Values are copied into store, which must
// outlive the items.
void loadLine(CslConsole* ctx, const char* line, std::vector<char>& store) {
  std::vector<Item> items;
  std::vector<size_t> offsets;  // key and value offsets in store
  store.clear();
  const char* p = line;
  char key[CSL_CONFIG_LINE];
  char value[CSL_CONFIG_LINE];
  while (cslGetToken(&p, key, sizeof key) == 1) {
    const char* afterKey = p;
    char eq[4];
    if (cslGetToken(&p, eq, sizeof eq) != 1 || std::strcmp(eq, "=") != 0) {
      p = afterKey;  // a key without "=" is ignored
      continue;
    }
    int r = cslGetToken(&p, value, sizeof value);
    if (r < 0) break;  // unterminated quote: the item and the rest are dropped
    bool collected = isKeyItem(key) || stricmp(key, "cmd") == 0 || stricmp(key, "syn") == 0;
    if (!collected) {
      loadValue(&ctx->set, key, value);
      continue;
    }
    offsets.push_back(store.size());
    store.insert(store.end(), key, key + std::strlen(key) + 1);
    offsets.push_back(store.size());
    store.insert(store.end(), value, value + std::strlen(value) + 1);
  }
  for (size_t i = 0; i + 1 < offsets.size(); i += 2) {
    collect(items, &store[offsets[i]], &store[offsets[i + 1]]);
  }
  finishLine(ctx, items);
}

bool isComment(const char* line) {
  while (*line == ' ' || *line == '\t') line++;
  return *line == '*' || *line == ';' || *line == '\0' || *line == '\n' || *line == '\r';
}

// Reads one line without its newline into buffer (at most CSL_CONFIG_LINE - 1
// characters); false at the end of the file.  A longer line is read to its end
// and marked too long; a NUL byte marks the line damaged.  Either way the next
// line starts after this line's newline.
bool readLine(FILE* f, char* buffer, bool* unusable) {
  size_t used = 0;
  bool any = false;
  int c;
  *unusable = false;
  while ((c = std::getc(f)) != EOF && c != '\n') {
    any = true;
    if (c == '\0' || used + 1 >= static_cast<size_t>(CSL_CONFIG_LINE)) *unusable = true;
    else buffer[used++] = static_cast<char>(c);
  }
  buffer[used] = '\0';
  return any || c == '\n';
}

// Reads every line; false on a read error.  Over-long and damaged lines are
// skipped whole.
bool readLines(CslConsole* ctx, FILE* f, char* buffer) {
  std::vector<char> store;
  bool unusable = false;
  while (readLine(f, buffer, &unusable)) {
    if (!unusable && !isComment(buffer)) loadLine(ctx, buffer, store);
  }
  return !std::ferror(f);
}

FILE* openConfig(const char* directory, char* fileName, size_t size, bool* unreadable) {
  *unreadable = false;
  for (const char* name : {"tamlo.cfg", "tamlo.cfb"}) {
    if (!cslBuildFileName(fileName, size, directory, name)) return nullptr;
    if (FILE* f = std::fopen(fileName, "r")) return f;
    if (errno != ENOENT) {
      *unreadable = true;
      return nullptr;
    }
  }
  cslBuildFileName(fileName, size, directory, "tamlo.cfg");
  return nullptr;
}

}  // namespace

int cslLoadConfig(CslConsole* ctx, char* fileName, size_t fileNameSize, char* errorText,
                  size_t errorSize) {
  char directory[CSL_PATH_SIZE];
  if (!cslGetConfigDir(ctx, directory, sizeof directory)) {
    std::snprintf(errorText, errorSize, "%s", directory);
    return 0;
  }
  bool unreadable = false;
  FILE* f = openConfig(directory, fileName, fileNameSize, &unreadable);
  char message[CSL_PATH_SIZE + 100];
  if (f) {
    auto* buffer = static_cast<char*>(CSGetMem(CSL_CONFIG_LINE, "Line"));
    if (!buffer) {
      std::fclose(f);
      std::snprintf(errorText, errorSize, "Can not allocate %d bytes", CSL_CONFIG_LINE);
      return 0;
    }
    unreadable = !readLines(ctx, f, buffer);
    CSFreeMem(buffer);
    std::fclose(f);
  }
  if (unreadable) {
    std::snprintf(message, sizeof message, "Error reading from file '%s'", fileName);
    cslError(ctx, message);
    ctx->config.unreadable = 1;
  }
  cslCheckSettings(&ctx->set);
  cslTrimCommandHistory(ctx);
  if (fileName != ctx->config.path) {
    std::snprintf(ctx->config.path, sizeof ctx->config.path, "%s", fileName);
  }
  ctx->config.changed = 0;
  return 1;
}
