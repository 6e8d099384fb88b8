// The expression engine shared by scripts and reply filters: an expression text
// is tokenized into Lexemes, put into postfix order by a recursive shunting pass,
// trial-evaluated once, and then evaluated as often as needed.  The caller
// supplies the operator table and the variable and user-function callbacks.
#pragma once
#include <cstdint>

#include "script/lexeme.h"

// Handler of an operator or built-in function.  Binary operators get (left,
// right), unary operators (operand, null), functions (parameter array, null),
// the array being a run of items ended by one of type LEX_NOTSET.  1 with the
// result filled, or 0 after expError.  Operands and parameters are released by
// the evaluator after the call; a handler must not keep their storage.
using ExpHandler = int (*)(ExpContext* ctx, const ExpOperator* op, Lexeme* first,
                           Lexeme* second, Lexeme* result);

// Operator record flags.
constexpr uint32_t EXP_OP_BINARY = 0x01;
constexpr uint32_t EXP_OP_UNARY = 0x02;     // unary operator or punctuation
constexpr uint32_t EXP_OP_FUNCTION = 0x04;  // built-in function
constexpr uint32_t EXP_OP_WORD = 0x10;      // the name is a word (letters)
constexpr uint32_t EXP_OP_HIDDEN = 0x20;    // not offered as a suggestion
constexpr uint32_t EXP_OP_USER = 0x40;      // user-defined script function

// What an operator does; the handlers and the shunting pass switch on it.
enum ExpOpCode : uint8_t {
  EXP_NONE, EXP_EQ, EXP_NE, EXP_GE, EXP_LE, EXP_GT, EXP_LT, EXP_SUB, EXP_ADD, EXP_MUL,
  EXP_DIV, EXP_MOD, EXP_BITOR, EXP_BITAND, EXP_OR, EXP_AND, EXP_MATCH, EXP_LK, EXP_NL,
  EXP_CT, EXP_EX, EXP_CTG, EXP_EXG, EXP_NEG, EXP_PLUS, EXP_NOT, EXP_LPAREN, EXP_RPAREN,
  EXP_COMMA, EXP_LSQUARE, EXP_RSQUARE,
};

struct ExpOperator {
  const char* name;  // null ends a table
  uint16_t inPrecedence;
  uint16_t stackPrecedence;
  uint32_t flags;
  ExpHandler handler;
  int32_t parameterCount;  // functions; -1 any number
  uint32_t byReference;    // 1: the first parameter is a variable reference, 2: the second
  int32_t nameLength;      // 0 until expInitOperator fills it
  ExpOpCode code;
};

// Fills the name length and the word flag of a record made at run time (the
// operator record of a user-defined function).
void expInitOperator(ExpOperator* op);

// Parse flags.
constexpr uint32_t EXP_COPY_STRINGS = 1;    // quoted strings are copied (EPSTR)
constexpr uint32_t EXP_CASE_SENSITIVE = 2;  // string comparisons respect case
constexpr uint32_t EXP_AT_NAMES = 4;        // names may begin with "@"
constexpr uint32_t EXP_CACHED = 8;          // keep in the cache; delete leaves it alone (implies 1)
constexpr uint32_t EXP_NO_CHECK = 16;       // no trial evaluation after parsing
constexpr uint32_t EXP_SORT_KEY = 32;       // a sort key rather than a WHERE condition

// Limits, each with its own message.
constexpr int EXP_MAX_PARAMETERS = 20;
constexpr int EXP_MAX_SUBSCRIPTS = 4;
constexpr int EXP_MAX_TEXT = 65535;   // positions are 16 bits
constexpr int EXP_MAX_NESTING = 500;  // nested operands, calls and subscripts
constexpr int EXP_MAX_NAME = 100;     // name of a subscripted variable

// What the caller hands to every callback: the console record, the current
// script frame and a spare word (a filter's command description).
struct ExpUserContext {
  void* console;
  void* frame;
  void* spare;
};

// Resolves a variable: 1 with result filled, or 0 after expError.  contextItem is
// the left operand of a comparison whose right operand is this bare name.
using ExpVariableLookup = int (*)(ExpContext* ctx, Lexeme* contextItem, Lexeme* variable,
                                  Lexeme* result);
// Runs a user-defined function with its evaluated parameters.
using ExpUserFunction = int (*)(ExpContext* ctx, Lexeme* function, Lexeme* parameters,
                                Lexeme* result);

// What the variable look-up remembers about one plain variable reference of a
// parsed expression (a name without subscripts): what it resolved to, in which
// scope and when, in the look-up's own terms.  Empty until the look-up fills it.
struct ExpSlot {
  const Lexeme* item;  // the reference the slot belongs to
  const void* target;  // what it resolved to
  const void* scope;   // where
  uint64_t stamp;      // when
  int32_t size;        // the look-up's own numbers about it
  int32_t hint;
};

struct ExpContext {
  ExpContext* link;
  const ExpOperator* operators;
  char* error;  // owned; replaced by each new error
  uint32_t flags;
  Lexeme* inputHead;
  Lexeme* inputTail;
  Lexeme* outputHead;  // postfix order
  Lexeme* outputTail;
  int check;   // trial evaluation in progress
  int absent;  // a filter lookup met an attribute missing from the reply
  ExpVariableLookup lookup;
  ExpUserFunction userFunction;
  ExpUserContext user;
  int positionBase;
  const MqscField* field;  // the attribute the last filter variable resolved to (units)
  int busy;           // evaluations in progress (the cache keeps such contexts)
  ExpSlot* slots;     // one per plain variable reference (Lexeme::slot), tag "EXPSLOTS"
  int slotCount;
};

// Parses text (length -1: NUL-terminated).  The parsed context, or null with the
// error text in *error (the caller frees it with CSFreeMem).
ExpContext* expParseExpression(const char* text, int length, int positionBase, uint32_t flags,
                               const ExpOperator* operators, ExpVariableLookup lookup,
                               ExpUserFunction userFunction, const ExpUserContext* user,
                               char** error);
// Evaluates: 1 with result filled (release it with expReleaseLex), or 0 with the
// message in ctx->error.  A failure caused by an attribute missing from the reply
// gives success with INT 0.
int expEvaluateExpression(ExpContext* ctx, Lexeme* result);
// The slot of a plain variable reference of the context, or null (an item of
// another context, a subscripted name, a name built during evaluation).
inline ExpSlot* expSlot(ExpContext* ctx, const Lexeme* variable) {
  uint32_t n = variable->slot;
  if (n == 0 || n > static_cast<uint32_t>(ctx->slotCount)) return nullptr;
  ExpSlot* slot = &ctx->slots[n - 1];
  return slot->item == variable ? slot : nullptr;
}
// Frees the context and clears the pointer, unless the cache owns it.
void expDeleteExpression(ExpContext** ctx);
// Empties the expression cache (contexts being evaluated stay).
void expClearCache();

// Replaces the context's error text with the formatted message; always 0, so that
// callers can return it.  extra is a hint of the room the arguments need.
int expError(ExpContext* ctx, int extra, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Builds the internal name of an array element into out (size bytes, a
// terminator follows): the name, "%", one byte holding the subscript count, filler
// bytes 0xDD up to the next multiple of 4, then each subscript as a 32-bit
// integer.  Its length, or -1 when out is too small.
int expBuildVariableName(const char* name, int length, const int32_t* subscripts, int count,
                         char* out, int size);
// The display form of a variable name: the internal name of an array element
// (name, "%", count, filler, 32-bit subscripts) becomes name[s1,s2,...].
// Writes at most size bytes including the terminator.
void expGetFullVariableName(const char* name, int length, char* out, int size);

// Finds a user-defined function by name for the tokenizer: its operator record, or
// null.  The script parser installs it; without one no name is a user function.
using ExpFunctionFinder = ExpOperator* (*)(const ExpUserContext* user, const char* name,
                                           int length);
void expSetFunctionFinder(ExpFunctionFinder finder);

// Finds the attribute record a filter variable names: installed by the reply
// filters, which know the command being filtered (ctx->user.spare).  Null when
// the name is not an attribute; without a finder no name is.
using ExpFieldFinder = const MqscField* (*)(ExpContext* ctx, const char* name, int length);
void expSetFieldFinder(ExpFieldFinder finder);
