// The debugger's breakpoint table: at most ten (debug number, function) pairs,
// kept sorted with the main program's first and each function's by number.
#pragma once
#include <cstdint>

struct FunctionDef;

constexpr int DBG_MAX_BREAKPOINTS = 10;
// The number a cleared entry takes while it is sorted to the end.
constexpr int32_t DBG_CLEARED_NUMBER = 99999999;

struct DbgBreakpoint {
  int32_t number;
  const FunctionDef* function;  // null: the main program
};

struct DbgBreakpoints {
  DbgBreakpoint entry[DBG_MAX_BREAKPOINTS];
  int32_t count;
};

enum DbgAddResult { DBG_BP_ADDED, DBG_BP_ALREADY_SET, DBG_BP_TABLE_FULL };

DbgAddResult dbgAddBreakpoint(DbgBreakpoints* table, int32_t number, const FunctionDef* function);
// 1 when the breakpoint was set and is now cleared, 0 when it was not set.
int dbgClearBreakpoint(DbgBreakpoints* table, int32_t number, const FunctionDef* function);
void dbgClearAllBreakpoints(DbgBreakpoints* table);

// Asked before every statement while running to a breakpoint: kept small.
inline bool dbgHasBreakpoint(const DbgBreakpoints* table, int32_t number, const FunctionDef* function) {
  for (int i = 0; i < table->count; i++) {
    if (table->entry[i].number == number && table->entry[i].function == function) return true;
  }
  return false;
}
