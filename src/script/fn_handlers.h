// Handlers of the built-in functions, named in the operator tables.  Each takes
// (context, operator record, parameter array, null, result) and returns 1 with
// the result filled, or 0 after expError.  During the trial evaluation after
// parsing (ctx->check) each gives a placeholder of its result type and has no
// side effects.
#pragma once
#include "script/expression.h"

#define EXP_FUNCTION_HANDLER(name) \
  int name(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme* unused, Lexeme* result)

// Numbers (fn_number.cpp).
EXP_FUNCTION_HANDLER(expFncSqrt);
EXP_FUNCTION_HANDLER(expFncPower);
EXP_FUNCTION_HANDLER(expFncMax);
EXP_FUNCTION_HANDLER(expFncMin);
EXP_FUNCTION_HANDLER(expFncFloor);
EXP_FUNCTION_HANDLER(expFncCeil);
EXP_FUNCTION_HANDLER(expFncRound);
EXP_FUNCTION_HANDLER(expFncRandom);
EXP_FUNCTION_HANDLER(expFncSeedRand);

// Strings (fn_string.cpp) and item lists (fn_items.cpp).
EXP_FUNCTION_HANDLER(expFncLower);
EXP_FUNCTION_HANDLER(expFncUpper);
EXP_FUNCTION_HANDLER(expFncSubstr);
EXP_FUNCTION_HANDLER(expFncFindStr);
EXP_FUNCTION_HANDLER(expFncFindStrI);
EXP_FUNCTION_HANDLER(expFncCmpVer);
EXP_FUNCTION_HANDLER(expFncStr);
EXP_FUNCTION_HANDLER(expFncStrLen);
EXP_FUNCTION_HANDLER(expFncStrReplace);
EXP_FUNCTION_HANDLER(expFncTrimStr);
EXP_FUNCTION_HANDLER(expFncNumItems);
EXP_FUNCTION_HANDLER(expFncItemVal);

// Dates (fn_date.cpp), constants (fn_const.cpp), attributes in text (fn_attr.cpp).
EXP_FUNCTION_HANDLER(expFncDate);
EXP_FUNCTION_HANDLER(expFncMQTime);
EXP_FUNCTION_HANDLER(expFncConstName);
EXP_FUNCTION_HANDLER(expFncConstDesc);
EXP_FUNCTION_HANDLER(expFncConstValue);
EXP_FUNCTION_HANDLER(expFncValueOf);
EXP_FUNCTION_HANDLER(expFncAttrStr);

// Files (fn_file.cpp), programs, time and keys (fn_system.cpp).
EXP_FUNCTION_HANDLER(expFncFOpen);
EXP_FUNCTION_HANDLER(expFncFGets);
EXP_FUNCTION_HANDLER(expFncFClose);
EXP_FUNCTION_HANDLER(expFncSystem);
EXP_FUNCTION_HANDLER(expFncWait);
EXP_FUNCTION_HANDLER(expFncGetKey);
EXP_FUNCTION_HANDLER(expFncEval);

// Variables and arrays by reference (fn_array.cpp).
EXP_FUNCTION_HANDLER(expFncDelVar);
EXP_FUNCTION_HANDLER(expFncExists);
EXP_FUNCTION_HANDLER(expFncNumSubs);
EXP_FUNCTION_HANDLER(expFncMinSub);
EXP_FUNCTION_HANDLER(expFncMaxSub);
EXP_FUNCTION_HANDLER(expFncSort);
EXP_FUNCTION_HANDLER(expFncSortD);

#undef EXP_FUNCTION_HANDLER
