// System variables: the "_" names scripts read (and, for _stream and _error_func,
// set).  The table holds each name with its type and its reader.
#pragma once
#include <cstdint>

#include "script/lexeme.h"

struct CslConsole;

using CmdSysVarReader = int (*)(CslConsole* ctx, Lexeme* result);

struct CmdSystemVariable {
  const char* name;
  uint16_t type;  // LEX_INT or LEX_STR: what the variable holds
  CmdSysVarReader read;
};

// Every system variable, ended by a null name (sysvartable.cpp).
extern const CmdSystemVariable CmdSystemVariables[];

// The value of a system variable (name case-insensitive): 1 with result (a
// string is a view or an owned PSTR), 0 when there is no such variable.
int cmdSystemVariable(CslConsole* ctx, const char* name, int length, Lexeme* result);
// A value of the variable's type for the trial evaluation, with no side effects.
void cmdSystemVariablePlaceholder(const char* name, Lexeme* result);
// Sets _stream or _error_func; any other name, or a value of the wrong type, is
// refused with a message and flags an error.  1 when set.
int cslSetSystemVariable(CslConsole* ctx, const char* name, int length, const Lexeme* value);
