// Command-level capability flags and the operations on them.
#include "vocabulary/cmdlevel.h"

#include <cstring>

#include "vocabulary/cmdlevel_tables.h"

namespace {

// Capability identifiers run from 0 to PCF_CMDLEVEL_COUNT - 1, that is 0..79.
bool validId(int id) { return id >= 0 && id < PCF_CMDLEVEL_COUNT; }

// The list ends at 0, so identifier 0 is never found in it.
bool listed(const unsigned char* ids, int id) {
  for (; *ids; ids++)
    if (*ids == id) return true;
  return false;
}

// Example: the row {0, 114, ...} applies at level 113 but not at 114.
bool rowApplies(const CmdLevelRow& row, int32_t level) {
  return row.level <= level && (row.belowLevel == 0 || level < row.belowLevel);
}

// Skips rows below from, and never sets an identifier found in notSet; flags are only ever set,
// never cleared.
void addRows(unsigned char* flags, const CmdLevelRow* rows, int count, int32_t from,
             const unsigned char* notSet, int32_t level) {
  for (int i = 0; i < count; i++) {
    if (rows[i].level < from || !rowApplies(rows[i], level)) continue;
    for (const unsigned char* id = rows[i].ids; *id; id++)
      if (!listed(notSet, *id)) PCFAddCmdLevel(flags, *id);
  }
}

}  // namespace

void PCFAddCmdLevel(unsigned char* flags, int id) {
  if (flags && validId(id)) flags[id] = 1;
}

void PCFRmvCmdLevel(unsigned char* flags, int id) {
  if (flags && validId(id)) flags[id] = 0;
}

void PCFAdjustCmdLevel(unsigned char* flags, int id, int on) {
  if (on)
    PCFAddCmdLevel(flags, id);
  else
    PCFRmvCmdLevel(flags, id);
}

int PCFCmdLevelIsSet(const unsigned char* flags, int id) {
  if (!flags) return 1;
  return validId(id) && flags[id];
}

void PCFSetAllCmdLevels(unsigned char* flags) {
  if (flags) std::memset(flags, 1, PCF_CMDLEVEL_COUNT);
}

void PCFCombineCmdLevels(unsigned char* target, const unsigned char* source) {
  if (!target) return;
  for (int i = 0; i < PCF_CMDLEVEL_COUNT; i++)
    if (!source || source[i]) target[i] = 1;
}

// A 0 entry is no condition. Example: pair {12, 0} needs only flag 12.
int PCFCheckKnownFn(const unsigned char* flags, const unsigned char* pair) {
  for (int i = 0; i < 2; i++)
    if (pair[i] && !PCFCmdLevelIsSet(flags, pair[i])) return 0;
  return 1;
}

int PCFCheckCmdLevelFn(const void*, const unsigned char* flags, const unsigned char* triple) {
  if (!flags) return 1;
  if (!PCFCheckKnownFn(flags, triple)) return 0;
  // triple[2] excludes: the command is refused when that identifier is set.
  return !(triple[2] && PCFCmdLevelIsSet(flags, triple[2]));
}

int PCFCmdReqSet(const unsigned char* pair, int id) {
  return id != 0 && (pair[0] == id || pair[1] == id);
}

// Uses only the first entry whose platform matches; flags already set stay set.
void PCFSetCmdLevel(unsigned char* flags, int32_t platform, int32_t commandLevel) {
  if (!flags) return;
  for (int i = 0; i < CmdLevelPlatformCount; i++) {
    const CmdLevelPlatform& p = CmdLevelPlatforms[i];
    if (p.platform != platform) continue;
    static const unsigned char none[] = {0};
    // The platform's own rows apply at every level and ignore notSet; only the shared rows are
    // filtered.
    addRows(flags, p.rows, p.rowCount, 0, none, commandLevel);
    addRows(flags, p.shared, p.sharedCount, p.sharedFrom, p.notSet, commandLevel);
    return;
  }
}

// PCFAddCmdLevel ignores a null array, so a null flags argument is harmless here.
void PCFSetTERVINCmdLevel(unsigned char* flags, int32_t tervinLevel) {
  if (tervinLevel >= 1) PCFAddCmdLevel(flags, 24);
  if (tervinLevel >= 940) PCFAddCmdLevel(flags, 78);
}
