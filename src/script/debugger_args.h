// Arguments of the debugger's commands: line numbers, breakpoint arguments and
// the ranges of list and llist.  Pure text work, no console record.
#pragma once
#include <cstdint>

constexpr int DBG_LIST_COUNT = 16;           // statements a listing shows by default
constexpr int32_t DBG_MAX_NUMBER = 99999998;  // highest line number accepted
constexpr int DBG_MESSAGE_SIZE = 200;

// A line number: digits, optionally after "#".  1 with *number, or 0 with the
// message ("Please enter a valid line number.", "The line number should be 1
// or greater.") in message (DBG_MESSAGE_SIZE bytes).
int dbgParseNumber(const char* text, int length, int32_t* number, char* message);

enum DbgBreakKind { DBG_BREAK_CURRENT, DBG_BREAK_ALL, DBG_BREAK_LINE, DBG_BREAK_FUNCTION };

struct DbgBreakArg {
  DbgBreakKind kind;
  int32_t number;       // LINE; FUNCTION: the line within it, 0 when not given
  const char* name;     // FUNCTION: the name in the text
  int32_t nameLength;
};

// The argument of bp and bc: none (the current statement), "*", a line number,
// or a function name optionally followed by a line number.  1, or 0 with the
// message.
int dbgParseBreakArg(const char* text, int length, DbgBreakArg* arg, char* message);

enum DbgListKind {
  DBG_LIST_AROUND,     // count statements placed round the current one
  DBG_LIST_FROM,       // count statements from first
  DBG_LIST_SPAN,       // first to last
  DBG_LIST_ALL,
  DBG_LIST_NEXT,       // count statements after the last listing
  DBG_LIST_PREVIOUS,   // count statements before the last listing
  DBG_LIST_FUNCTIONS,  // the defined functions
};

struct DbgListRange {
  DbgListKind kind;
  int32_t first;
  int32_t last;
  int32_t count;
  int32_t internal;       // every statement, not only those with numbers
  const char* function;   // "func name": list within that function, else null
  int32_t functionLength;
};

// The arguments of list and llist: [internal] [func [name]] [range], where the
// range is empty, N, @a,n, @a,@b, *, +, +,n, - or -,n.  1, or 0 with the message.
int dbgParseListRange(const char* text, int length, DbgListRange* range, char* message);

// The numbers a range covers, from the current statement's number and the
// first and last numbers of the last listing.
void dbgResolveListRange(const DbgListRange* range, int32_t current, int32_t lastFirst,
                         int32_t lastLast, int32_t* from, int32_t* to);
