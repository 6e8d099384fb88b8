// The breakpoint table.
#include "script/debugger_breaks.h"

#include <algorithm>
#include <cstring>

#include "script/funcdef.h"

namespace {

// The main program's breakpoints first, then each function's by name; by number
// within each.
bool before(const DbgBreakpoint& a, const DbgBreakpoint& b) {
  // Main-program entries, whose function is null, order before every function's; different
  // functions order by name, and entries of one function by number.
  if (a.function != b.function) {
    if (!a.function || !b.function) return !a.function;
    int order = std::strcmp(a.function->name, b.function->name);
    if (order != 0) return order < 0;
  }
  return a.number < b.number;
}

// Cleared entries carry the highest number and go behind all others.
bool sortsBefore(const DbgBreakpoint& a, const DbgBreakpoint& b) {
  // Cleared entries order behind all live ones whatever their function, so sorting gathers them at
  // the end.
  bool aCleared = a.number == DBG_CLEARED_NUMBER;
  bool bCleared = b.number == DBG_CLEARED_NUMBER;
  if (aCleared != bCleared) return bCleared;
  return before(a, b);
}

void sortTable(DbgBreakpoints* t) { std::sort(t->entry, t->entry + t->count, sortsBefore); }

}  // namespace

DbgAddResult dbgAddBreakpoint(DbgBreakpoints* t, int32_t number, const FunctionDef* function) {
  // A duplicate is reported before a full table, so re-adding an existing breakpoint never reports
  // the table as full.
  if (dbgHasBreakpoint(t, number, function)) return DBG_BP_ALREADY_SET;
  if (t->count >= DBG_MAX_BREAKPOINTS) return DBG_BP_TABLE_FULL;
  // New entries are appended, and the sort puts them back in order.
  t->entry[t->count++] = DbgBreakpoint{number, function};
  sortTable(t);
  return DBG_BP_ADDED;
}

int dbgClearBreakpoint(DbgBreakpoints* t, int32_t number, const FunctionDef* function) {
  for (int i = 0; i < t->count; i++) {
    DbgBreakpoint& e = t->entry[i];
    if (e.number != number || e.function != function) continue;
    // The entry is marked cleared so that the sort moves it to the end, where the lowered count
    // drops it.
    e.number = DBG_CLEARED_NUMBER;
    e.function = nullptr;
    sortTable(t);
    t->count--;
    return 1;
  }
  return 0;
}

// Only the count is reset; later adds overwrite the old entries.
void dbgClearAllBreakpoints(DbgBreakpoints* t) { t->count = 0; }
