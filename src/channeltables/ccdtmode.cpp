// Entering client-table mode, and =merge of channels from another table.
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "channeltables/channeltable.h"
#include "channeltables/clientcommands.h"
#include "common/text.h"
#include "console/linestore.h"
#include "script/match.h"
#include "startup/console.h"

namespace {

void line(CslConsole* ctx, const std::string& text, uint32_t type) {
  cslAddLine(ctx, nullptr, nullptr, text.c_str(), static_cast<int>(text.size()), type, CSL_CURRENT_GROUP);
}

ChannelTableKind kindOf(const std::string& name, bool json) {
  return json || stristr(name.c_str(), ".json") ? ChannelTableKind::Json : ChannelTableKind::Binary;
}

// The channels of the source table whose names match; false after the message.
bool readSource(CslConsole* ctx, const std::string& source, const std::string& pattern,
                std::vector<ChannelEntry>* out) {
  int rc = 0;
  std::string error;
  auto table = OpenChannelFile(kindOf(source, false), source, false, &rc, &error);
  if (!table) {
    line(ctx, error, CSL_LT_ERROR);
    return false;
  }
  for (const std::string& problem : table->takeMessages()) line(ctx, problem, CSL_LT_ERROR);
  ChannelEntry e;
  int index = 0;
  for (rc = table->first(&e, &index, &error); rc == 0; rc = table->next(&e, &index, &error)) {
    std::string name = chlEntryName(e);
    if (Match(name.data(), static_cast<int>(name.size()), pattern.data(), static_cast<int>(pattern.size()))) {
      out->push_back(e);
    }
  }
  if (rc == CHL_END) return true;
  line(ctx, error, CSL_LT_ERROR);
  return false;
}

// The problems found in a JSON table, then how many channels it holds.
void reportJsonRead(CslConsole* ctx, ChannelTable* table) {
  for (const std::string& problem : table->takeMessages()) line(ctx, problem, CSL_LT_ERROR);
  if (table->kind() != ChannelTableKind::Json) return;
  char text[400];
  if (access(table->path().c_str(), F_OK) != 0) {
    std::snprintf(text, sizeof text, "Commands directed to file '%s' (Does not exist)", table->path().c_str());
  } else {
    std::snprintf(text, sizeof text, "CCDT file '%s', %d channels read", table->path().c_str(),
                  jsnChannelsRead(table->path()));
  }
  line(ctx, text, CSL_LT_INFO);
}

struct MergeCounts {
  int found = 0, written = 0, replaced = 0, notReplaced = 0;
};

// Writes one source channel into the current table; false after an error.
bool mergeOne(CslConsole* ctx, ChannelTable* target, ChannelEntry* e, bool replace, MergeCounts* n) {
  std::string name = chlEntryName(*e), error;
  ChannelEntry stored;
  int rc = target->read(name, 1, &stored, &error);
  if (rc && rc != CHL_NOT_FOUND) {
    line(ctx, error, CSL_LT_ERROR);
    return false;
  }
  bool exists = rc == 0;
  if (exists && !replace) {
    n->notReplaced++;
    return true;
  }
  if ((rc = target->write(e, 1, &error))) {
    line(ctx, error, CSL_LT_ERROR);
    return false;
  }
  (exists ? n->replaced : n->written)++;
  line(ctx, "Channel '" + name + (exists ? "' replaced." : "' written."), CSL_LT_INFO);
  return true;
}

}  // namespace

int cslCCDTMode(CslConsole* ctx, int json, const char* fileName) {
  std::string name = fileName && *fileName ? fileName : "*";
  ChannelTableKind kind = kindOf(name, json != 0);
  int rc = 0;
  std::string error;
  // A table that does not exist yet is made by the first DEFINE.  One that
  // cannot be used is reported now, and by every command, but the mode is
  // entered all the same: commands meant for the table must never reach a
  // queue manager.
  auto table = OpenChannelFile(kind, name, false, &rc, &error);
  if (!table && rc != CHL_FILE_NOT_FOUND) line(ctx, error, CSL_LT_ERROR);
  if (table) reportJsonRead(ctx, table.get());
  CslLocal& local = ctx->local;
  local.ccdtMode = 1;
  local.ccdtJson = kind == ChannelTableKind::Json;
  std::snprintf(local.ccdtFile, sizeof local.ccdtFile, "%s", name.c_str());
  return 1;
}

int cslMergeCCDT(CslConsole* ctx, const char* sourceTable, const char* pattern, int replace) {
  std::vector<ChannelEntry> channels;
  if (!readSource(ctx, sourceTable, pattern, &channels)) return 0;
  MergeCounts n;
  n.found = static_cast<int>(channels.size());
  int rc = 0;
  std::string error;
  ChannelTableKind kind = ctx->local.ccdtJson ? ChannelTableKind::Json : ChannelTableKind::Binary;
  auto target = channels.empty() ? nullptr : OpenChannelFile(kind, ctx->local.ccdtFile, true, &rc, &error);
  if (!channels.empty() && !target) {
    line(ctx, error, CSL_LT_ERROR);
    return 0;
  }
  bool ok = true;
  for (ChannelEntry& e : channels) {
    if (!(ok = mergeOne(ctx, target.get(), &e, replace != 0, &n))) break;
  }
  if (target && target->commit(ctx->set.jsonfields, &error)) {
    line(ctx, error, CSL_LT_ERROR);
    ok = false;
  }
  char summary[200];
  std::snprintf(summary, sizeof summary, "CCDT Migration:  Found:%d  Written:%d  Replaced:%d  Not Replaced:%d",
                n.found, n.written, n.replaced, n.notReplaced);
  line(ctx, summary, CSL_LT_INFO);
  return ok ? 1 : 0;
}
