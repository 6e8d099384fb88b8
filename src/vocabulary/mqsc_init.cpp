// Start-up preparation of the MQSC tables: text and name lengths, and the mark of
// commands whose attributes carry units.
#include <cstdio>
#include <cstring>
#include <mutex>

#include "vocabulary/mqsc_local.h"
#include "vocabulary/mqsc_lookup.h"
#include "vocabulary/mqsc_walk.h"
#include "vocabulary/units.h"

namespace {

int32_t lengthOf(const char* text) { return text ? static_cast<int32_t>(strlen(text)) : 0; }

// Sets the name lengths of a table; 1 when an attribute has a unit family.
bool prepareFields(MqscField* table) {
  bool units = false;
  for (MqscField* f = table; f && !mqscFieldsEnd(f); f++) {
    if (!f->name) continue;
    f->nameLength = lengthOf(mqscVisibleName(f));
    if (f->flags & MQSC_FLD_UNITS) units = true;
  }
  return units;
}

void prepareCommand(MqscCommand* c) {
  c->lengths[0] = lengthOf(c->verb);
  c->lengths[1] = lengthOf(c->verbAbbrev);
  c->lengths[2] = lengthOf(c->objType);
  c->lengths[3] = lengthOf(c->objAbbrev);
  if (prepareFields(c->fields)) c->flags |= MQSC_CMD_HAS_UNITS;
}

void prepareAll() {
  UnitsInitialise();
  for (MqscCommand* c = Commands; c->verb; c++) prepareCommand(c);
  prepareFields(MQMDFields);
}

}  // namespace

void InitialiseCommandFields(int trace) {
  // The tables are shared by every thread: they are written once only.
  static std::once_flag once;
  if (trace) fputs("InitialiseCommandFields\n", stderr);
  std::call_once(once, prepareAll);
  for (const MqscCommand* c = Commands; trace && c->verb; c++)
    fprintf(stderr, "Command - %s %s\n", c->verb, c->objType ? c->objType : "");
  if (trace) fputs("InitialiseCommandFields (Return)\n", stderr);
}
