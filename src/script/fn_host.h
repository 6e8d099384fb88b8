// What the built-in functions and the print statements need from the console
// they run in.  They reach it through these hooks, installed by the console side
// of the print statements, so that the expression engine and its functions link
// without the console (unit tests, fuzz targets).  Without hooks, message lines
// go to standard error and the console-only services report that they are missing.
#pragma once
#include <cstdint>

#include "script/expression.h"

// One variable found by a walk over an array (or a plain variable of that name):
// its full internal name and its value (a view, valid during the callback).
struct FnVariable {
  const char* name;
  int length;
  int set;  // 0: declared but not set
  const Lexeme* value;
};
// Called for each variable of a walk; return 0 to stop the walk.
using FnVariableVisitor = int (*)(void* argument, const FnVariable* variable);

// Which frames a variable operation looks at.
enum FnScope : int {
  FN_SCOPE_CURRENT = 0,  // the current frame only
  FN_SCOPE_NEAREST = 1,  // the nearest frame, from the current one outwards, holding the name
};

struct FnConsoleHooks {
  // Adds one output line of the given line type (information, error, separator).
  void (*line)(void* console, const char* text, int length, uint32_t type) = nullptr;
  // Brings the console up to date before the program waits or hands the terminal
  // to another program: writes pending line-mode output, repaints the screen.
  void (*refresh)(void* console) = nullptr;
  // The run-time error report of the script executor for a failing statement.
  void (*runtimeError)(void* console, const char* statement, const char* message) = nullptr;
  // Parses text as a script expression (positions in messages counted from
  // base) and evaluates it with the script's variables and functions: 1 with
  // value, or 0 with the message in *error (a CSGetMem text the caller frees).
  int (*evaluate)(void* console, const char* text, int length, int base, uint32_t flags, Lexeme* value,
                  char** error) = nullptr;
  // Sets a variable (full internal name) the way an assignment does; 1, or 0 when
  // it could not be set.
  int (*setVariable)(void* console, const char* name, int length, const Lexeme* value) = nullptr;
  // Visits the variable called name and every element of the array called name
  // in the frame the scope selects; 1, or 0 when the walk could not be made.
  int (*walkVariables)(void* console, const char* name, int length, FnScope scope,
                       FnVariableVisitor visitor, void* argument) = nullptr;
  // Deletes the variable and the array elements of that name from the current
  // frame; the number deleted.
  int (*deleteVariables)(void* console, const char* name, int length) = nullptr;
  // The rule a separator line is written as in a plain file (settings of the
  // separator style and output width) into out: its length, at most size.
  int (*fileRule)(void* console, char* out, int size) = nullptr;
  // 1 when the script language has used so much of the stack that recursion
  // must stop (EVAL within EVAL).
  int (*stackLow)(void* console) = nullptr;
  // Waits up to seconds for a key on the full-screen console: its code, 0 on
  // time-out, or -1 when the console reads its input line by line.
  int (*readKey)(void* console, int seconds) = nullptr;
};

// Installs the hooks (null removes them); the table must outlive its use.
void fnSetConsoleHooks(const FnConsoleHooks* hooks);
const FnConsoleHooks* fnConsoleHooks();

// Shows a message line for the console of the expression (standard error when
// there is no console hook).
void fnShowLine(ExpContext* ctx, uint32_t type, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void fnShowConsoleLine(void* console, uint32_t type, const char* text, int length);
// Asks the console to bring its output up to date.
void fnRefresh(void* console);
// Ends the evaluation of a parsed expression: on failure (rc 0) its message
// moves to *error; the expression is deleted; rc is returned.
int fnEndEvaluation(ExpContext* e, int rc, char** error);
// Reports a failing statement through the executor's run-time error report (an
// error line when there is none).
void fnRuntimeError(void* console, const char* statement, const char* message);
// Parses text (part of the statement, which positions count from) with the
// script's operators and variables and evaluates it: 1 with value filled, or 0
// after reporting the failure as a run-time error of the statement.
int fnEvaluateStatement(void* console, const char* statement, const char* text, int length,
                        uint32_t flags, Lexeme* value);
