// Expressions of script statements: parsing with the script operator table and
// callbacks, and evaluation with the frame that is current at run time.
#pragma once
#include <cstdint>

#include "script/expression.h"

struct CslConsole;

// Parse flags of scripts: statement expressions (conditions, values, returns,
// loop headers), call arguments, and texts evaluated at once (print items,
// command substitution).
constexpr uint32_t CMD_EXP_STATEMENT = EXP_CASE_SENSITIVE | EXP_AT_NAMES;
constexpr uint32_t CMD_EXP_ARGUMENT = CMD_EXP_STATEMENT | EXP_COPY_STRINGS;
constexpr uint32_t CMD_EXP_IMMEDIATE = CMD_EXP_STATEMENT | EXP_NO_CHECK;

// Parses text (length -1: NUL-terminated); positions in messages count from
// base.  Null with the error text in *error (freed by the caller; may be null).
ExpContext* cmdParseExpression(CslConsole* ctx, const char* text, int length, int base,
                               uint32_t flags, char** error);
// Evaluates with the current frame: 1 with result (release it with expReleaseLex),
// or 0 with the message in e->error.
int cmdEvaluate(CslConsole* ctx, ExpContext* e, Lexeme* result);
// Evaluates and converts to text (decimals places for doubles): a new text (tag
// "LAS"), or null with the message in e->error.
char* cmdEvaluateString(CslConsole* ctx, ExpContext* e, int decimals);
// Parses and evaluates a text at once as a string; a new text, or null with the
// message in *error.
char* cmdEvaluateText(CslConsole* ctx, const char* text, int length, int decimals, char** error);
// The same, with error positions counted from positionBase (the text's place in
// the statement that is shown with the error).
char* cmdEvaluateTextAt(CslConsole* ctx, const char* text, int length, int positionBase, int decimals,
                        char** error);
