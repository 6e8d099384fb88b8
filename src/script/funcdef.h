// User-defined functions: the function tree of the console record, the drafts
// the parser fills while a "func" block is read, and their application.
//
// A function's tree node is made the first time its name is defined and lives as
// long as the console record, so that calls and parsed expressions may point at
// it; a later definition replaces its parameters and body.
#pragma once
#include <cstdint>

#include "common/tree.h"
#include "script/expression.h"
#include "script/reader.h"
#include "script/statement.h"

constexpr int CMD_PARAM_SIZE = 64;  // a parameter name entry: "@" and the name

struct CmdParamName {
  char name[CMD_PARAM_SIZE];
};

struct FunctionDef {
  CSTreeNode node;
  char name[CMD_NAME_SIZE];       // the key: 31 characters, case as written
  ExpOperator op;                 // how expressions call it
  int32_t defined;                // a definition has been applied
  CmdParamName* params;           // tag "cmdFNCPARM"
  int32_t paramCount;
  CmdList body;                   // from the FUNC statement to the ENDFUNC
  int32_t counter;                // debug numbers within the body
  char fileName[CMD_FILENAME_SIZE];
  int32_t line;                   // of the func statement
  int32_t activeCalls;            // calls running now
  CmdFuncDraft* draft;            // the newest definition not applied yet
};

// A definition being parsed, or parsed and waiting for its import to end.
struct CmdFuncDraft {
  CmdFuncDraft* next;             // drafts of one import
  FunctionDef* def;
  CmdParamName* params;
  int32_t paramCount;
  CmdList body;
  int32_t counter;
  char fileName[CMD_FILENAME_SIZE];
  int32_t line;
  int32_t failed;                 // a parse error inside the definition
};

// The function of that name (exact case), or null.
FunctionDef* cmdFindFunction(CslConsole* ctx, const char* name, int length);
// The function of that name, made (not yet defined) when there is none; null
// when storage is short.
FunctionDef* cmdMakeFunction(CslConsole* ctx, const char* name, int length);
// The parameter count a call is checked against: the newest definition's.
int cmdFunctionParamCount(const FunctionDef* def);

// A new draft for def; null when storage is short.
CmdFuncDraft* cmdNewDraft(FunctionDef* def);
// Makes the draft the function's definition (freeing the old one) and frees it.
void cmdApplyDraft(CmdFuncDraft* draft);
// Frees a draft that will not be applied, with its statements.
void cmdDiscardDraft(CmdFuncDraft* draft);
// Applies (or discards, when apply is 0) every draft of a chain.
void cmdSettleDrafts(CmdFuncDraft** chain, int apply);

// Installs the look-up that lets the expression tokenizer see user functions.
void cmdInstallFunctionFinder();
// Frees every function (at the end of the run).
void cmdFreeFunctions(CslConsole* ctx);
