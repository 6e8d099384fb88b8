// Internals shared by the modules of the expression engine (tokenizer, shunting
// pass, evaluator, cache); not for other subsystems.
#pragma once
#include "script/expression.h"

// Appends item to the stream (head, tail).
void expAppend(Lexeme** head, Lexeme** tail, Lexeme* item);
// Frees every item of a stream, EPSTR storage included.
void expFreeStream(Lexeme* head);

// The first record of table matching the start of the token (case-insensitive;
// word operators only when followed in the text by a blank, "(", "+", "-", "!" or
// the end), skipping binary operators when skipBinary is set; or null.
const ExpOperator* expFindOperator(const ExpOperator* table, const char* token, int length,
                                   const char* end, bool skipBinary);
int expNameLength(const ExpOperator* op);

// Turns the text into the input stream; 0 after expError.
int expTokenize(ExpContext* ctx, const char* text, int length);
// Moves the input stream into the output stream in postfix order; 0 after expError.
int expShunt(ExpContext* ctx);
// Evaluates the subtree whose last postfix item is item; *before receives the item
// preceding the subtree.
int expEvalExp(ExpContext* ctx, Lexeme* item, Lexeme* result, Lexeme** before, int depth);

// Room for the internal name of an array element with the longest allowed name.
constexpr int EXP_NAME_ROOM = EXP_MAX_NAME + 4 + 4 * EXP_MAX_SUBSCRIPTS + 8;
// The name a VAR item stands for, as the look-up sees it: the plain name, or for
// an array element its internal name (subscripts evaluated) in buffer
// (EXP_NAME_ROOM bytes).  1 with named filled, or 0 after expError.
int expVariableName(ExpContext* ctx, Lexeme* var, Lexeme* named, char* buffer);

// The user-function finder installed by the script parser, or null.
ExpFunctionFinder expFunctionFinder();

// Bridges to the MQSC vocabulary.  The value of a CONST. name (the program's own
// constants first, then IBM MQ's): 1 when known.
int expConstantValue(const char* name, int64_t* value);
// The attribute record a filter variable names, or null (no attribute table, or
// not an attribute).
const MqscField* expFindField(ExpContext* ctx, const char* name, int length);
// A number with a unit after an attribute with units (ctx->field): -1 when no
// units apply, 0 with *value, or 1 with the reason in message.
int expUnitValue(ExpContext* ctx, const char* text, int length, int64_t* value, char* message);

// Expression cache.
ExpContext* expCacheFind(const char* text, int length, uint32_t flags, const ExpOperator* operators,
                         ExpVariableLookup lookup, ExpUserFunction userFunction);
// 1 when the context now belongs to the cache.
int expCacheAdd(ExpContext* ctx, const char* text, int length);
