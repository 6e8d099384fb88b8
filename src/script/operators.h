// The operator tables of the expression engine and the handlers they name.
#pragma once
#include "script/expression.h"

// Scripts: every operator, "[" "]" for subscripts and every built-in function.
extern const ExpOperator StatementOperators[];
// Reply filters (=WHERE, =SORT): the operators and the ten pure functions.
extern const ExpOperator Operators[];
// The comparison operators the console suggests when the full set is not wanted.
extern const ExpOperator SimpleOperators[];

// Arithmetic and comparison of two operands, after coercion.
int expFncMathBinary(ExpContext* ctx, const ExpOperator* op, Lexeme* left, Lexeme* right,
                     Lexeme* result);
// Unary "+", "-", "!" and NOT.
int expFncMathUnary(ExpContext* ctx, const ExpOperator* op, Lexeme* operand, Lexeme* unused,
                    Lexeme* result);
// LK and NL (and "==", CT, EX on two strings): wildcard and equality tests.
int expFncStringBinary(ExpContext* ctx, const ExpOperator* op, Lexeme* left, Lexeme* right,
                       Lexeme* result);
// "==", CT, EX, CTG, EXG: a string, or every item of a list, against a string.
int expFncListBinary(ExpContext* ctx, const ExpOperator* op, Lexeme* left, Lexeme* right,
                     Lexeme* result);
