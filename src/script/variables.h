// Script variables: the records held in each frame's variable tree, setting and
// finding them along the chain of frames, and the variable look-up that the
// expression evaluator calls for scripts.
//
// A variable name starts with "@"; an array element has the internal name built
// by the evaluator (the name, "%", the subscript count, filler, the subscripts).
#pragma once
#include <cstdint>

#include "common/tree.h"
#include "script/expression.h"
#include "script/scriptstate.h"

constexpr int CMD_VARNAME_SIZE = 51;  // 50 bytes of name, the key of the tree
constexpr int CMD_VARKEY_SIZE = 50;

struct CslVariable {
  CSTreeNode node;
  char name[CMD_VARNAME_SIZE];  // zero-padded; the first 50 bytes are the key
  int32_t set;                  // var and parameters without argument are not set
  Lexeme value;                 // strings owned by the variable (tag "VARS")
};

// The frame statements run in now (the global frame when no call runs).
StackFrame* cmdCurrentFrame(CslConsole* ctx);

// The variable of that name in the frame, or null.
CslVariable* cslFindLocal(StackFrame* frame, const char* name, int length);
// The variable in the nearest frame from the current one out to the global frame
// that holds it, or null; *holder (when given) receives the frame.
CslVariable* cslFindVariable(CslConsole* ctx, const char* name, int length, StackFrame** holder);
// Sets a variable (value null: exists but not set).  local: in the current frame;
// otherwise in the frame that holds the variable (for an array element, any
// element of the array), else the current frame.  Null when the name is longer
// than 50 bytes or storage is short.
CslVariable* cslSetVariable(CslConsole* ctx, int local, int array, const char* name, int length,
                            const Lexeme* value);
// Deletes a variable, and for a plain name every element of the array of that
// name, from the frame; the count deleted.
int cslDeleteVariable(CslConsole* ctx, StackFrame* frame, const char* name, int length);
// The assignment of value to the variable that the target expression (a
// variable reference) names, its name as evaluated in named: as
// cslSetVariable(ctx, 0, subscripted, ...), with a plain name resolved once for
// as long as the same frame is current and no variable came or went.
CslVariable* cslAssignReference(CslConsole* ctx, ExpContext* target, const Lexeme* named,
                                const Lexeme* value);
// The first element of the array name in the frame (in key order), and the next.
CslVariable* cslFirstElement(StackFrame* frame, const char* name, int length);
CslVariable* cslNextElement(CslVariable* element, const char* name, int length);
// Deletes "@_Parm" of the current frame and sets @_Parm[1], @_Parm[2] ... to the
// items of the text (split at commas outside quotes, brackets and parentheses,
// trimmed).  0 when storage is short.
int cslSetParameterArray(CslConsole* ctx, const char* text, int length);
// Frees every variable of the frame.
void cslDeleteFrameVariables(StackFrame* frame);

// The script look-up callback of the expression evaluator.
int cslStatementVariableLookup(ExpContext* e, Lexeme* contextItem, Lexeme* variable, Lexeme* result);
// Finds the value of a name: "@" variables along the frames (and then the
// environment), "_" system variables, other names in the current foreach
// response.  1 with result, 0 when it is not defined.  A string is a view of
// the variable's storage unless copies is set (then an owned copy).
int cslLookupVariable(CslConsole* ctx, Lexeme* variable, const char* name, int length, Lexeme* result,
                      int copies);

// Variable strings are read as views, except in expressions that can change
// variables while they are evaluated (user functions, EVAL, parameters passed by
// reference): those are marked after parsing and read copies.
void cmdMarkCopies(ExpContext* e);
int cmdExpressionCopies(const ExpContext* e);
// 1 when evaluating the expression reads script variables ("@" and "_"
// names) or runs script code (script functions, EVAL, by-reference built-ins).
int cmdExpressionUsesScript(const ExpContext* e);
