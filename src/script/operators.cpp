// Operator tables.  Lookup is by prefix in table order, so "==" precedes "=",
// "||" precedes "|" and so on.  Precedences: "|"/OR loosest (10), then "&"/AND
// (11), the equality group with ">=" and "<=" (12), ">" and "<" (13), "+" and "-"
// (14), then "*", "/", "%" and the pattern operators (15); unary operators push
// with 18 and stay with 17, so they bind tightest and associate right to left.
#include "script/operators.h"

#include "script/fn_handlers.h"

namespace {

// Counts the characters before the terminator at compile time; each row stores the count, so "=="
// gets 2 and "CTG" gets 3.
constexpr int32_t textLength(const char* s) {
  int32_t n = 0;
  while (s[n]) n++;
  return n;
}

// Only the first character is tested. Rows whose name starts with an ASCII letter (EQ, AND, NOT,
// SQRT and so on) get EXP_OP_WORD added in row. Symbol rows such as "==", "!" or "(" do not.
constexpr bool startsWithLetter(const char* s) {
  return (s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z');
}

// Every table row is built here, and the brace order is name, input precedence, stack precedence,
// flags, handler, count, byReference, name length, code. Operator and punctuation rows keep the
// default count and byReference of 0. Only function rows pass other values.
constexpr ExpOperator row(const char* name, uint16_t in, uint16_t stack, uint32_t flags,
                          ExpHandler handler, ExpOpCode code, int32_t count = 0,
                          uint32_t byReference = 0) {
  return ExpOperator{name,  in,          stack,           flags | (startsWithLetter(name) ? EXP_OP_WORD : 0),
                     handler, count, byReference, textLength(name), code};
}

// A binary operator gets the same number for both precedences. For example, "-" becomes row("-",
// 14, 14, EXP_OP_BINARY, expFncMathBinary, EXP_SUB).
constexpr ExpOperator binary(const char* name, uint16_t precedence, ExpHandler handler,
                             ExpOpCode code) {
  return row(name, precedence, precedence, EXP_OP_BINARY, handler, code);
}

// Every unary row uses expFncMathUnary with 18 and 17, and only the extra flags differ. Unary "+"
// and "-" add EXP_OP_HIDDEN, and "!" and NOT add nothing. Their names also appear as binary rows,
// which stand earlier in each table.
constexpr ExpOperator unary(const char* name, uint32_t flags, ExpOpCode code) {
  return row(name, 18, 17, EXP_OP_UNARY | flags, expFncMathUnary, code);
}

// Punctuation has no handler and is flagged EXP_OP_UNARY. Its precedences come per row: "," and
// "(" take 20 and 8, and ")" takes 9 and 14.
constexpr ExpOperator punctuation(const char* name, uint16_t in, uint16_t stack, ExpOpCode code) {
  return row(name, in, stack, EXP_OP_UNARY, nullptr, code);
}

// Functions share the 20 and 8 of "(" and ",", and their code is EXP_NONE, so only the handler
// tells them apart. byReference is nonzero only for SORT, SORTD, DELVAR, EXISTS, NUMSUBS, MINSUB
// and MAXSUB (1) and FGETS (2).
constexpr ExpOperator function(const char* name, int32_t count, ExpHandler handler,
                               uint32_t byReference = 0) {
  return row(name, 20, 8, EXP_OP_FUNCTION, handler, EXP_NONE, count, byReference);
}

// All fields are zero and the name is null. This row ends each of the three tables below.
constexpr ExpOperator endOfTable{};

}  // namespace

// Operators common to both full tables, in lookup order.
#define EXP_OPERATOR_ROWS                                                                    \
  binary("==", 12, expFncListBinary, EXP_MATCH), binary("=", 12, expFncMathBinary, EXP_EQ),  \
      binary("EQ", 12, expFncMathBinary, EXP_EQ), binary("!=", 12, expFncMathBinary, EXP_NE), \
      binary("<>", 12, expFncMathBinary, EXP_NE), binary("NE", 12, expFncMathBinary, EXP_NE), \
      binary("||", 10, expFncMathBinary, EXP_BITOR),                                         \
      binary("|", 10, expFncMathBinary, EXP_OR), binary("OR", 10, expFncMathBinary, EXP_OR), \
      binary("&&", 11, expFncMathBinary, EXP_BITAND),                                        \
      binary("&", 11, expFncMathBinary, EXP_AND),                                            \
      binary("AND", 11, expFncMathBinary, EXP_AND),                                          \
      binary(">=", 12, expFncMathBinary, EXP_GE), binary("GE", 12, expFncMathBinary, EXP_GE), \
      binary("<=", 12, expFncMathBinary, EXP_LE), binary("LE", 12, expFncMathBinary, EXP_LE), \
      binary(">", 13, expFncMathBinary, EXP_GT), binary("GT", 13, expFncMathBinary, EXP_GT),  \
      binary("<", 13, expFncMathBinary, EXP_LT), binary("LT", 13, expFncMathBinary, EXP_LT),  \
      binary("-", 14, expFncMathBinary, EXP_SUB), binary("+", 14, expFncMathBinary, EXP_ADD), \
      binary("*", 15, expFncMathBinary, EXP_MUL), binary("%", 15, expFncMathBinary, EXP_MOD), \
      binary("/", 15, expFncMathBinary, EXP_DIV),                                            \
      binary("LK", 15, expFncStringBinary, EXP_LK),                                          \
      binary("NL", 15, expFncStringBinary, EXP_NL),                                          \
      binary("CT", 15, expFncListBinary, EXP_CT), binary("EX", 15, expFncListBinary, EXP_EX), \
      binary("CTG", 15, expFncListBinary, EXP_CTG),                                          \
      binary("EXG", 15, expFncListBinary, EXP_EXG),                                          \
      unary("+", EXP_OP_HIDDEN, EXP_PLUS), unary("-", EXP_OP_HIDDEN, EXP_NEG),               \
      unary("!", 0, EXP_NOT), unary("NOT", 0, EXP_NOT)

// The pure functions, offered to filters as well as scripts.
#define EXP_FILTER_FUNCTION_ROWS                                                           \
  function("SQRT", 1, expFncSqrt), function("MAX", -1, expFncMax),                         \
      function("MIN", -1, expFncMin), function("LOWER", 1, expFncLower),                   \
      function("UPPER", 1, expFncUpper), function("SUBSTR", 3, expFncSubstr),             \
      function("FINDSTR", 2, expFncFindStr), function("FINDSTRI", 2, expFncFindStrI),      \
      function("CMPVER", 2, expFncCmpVer), function("DATE", -1, expFncDate)

// Shared by StatementOperators and Operators, but not SimpleOperators. StatementOperators adds "["
// and "]" with the same precedences as "(" and ")".
#define EXP_PUNCTUATION_ROWS                                                         \
  punctuation(",", 20, 8, EXP_COMMA), punctuation("(", 20, 8, EXP_LPAREN),           \
      punctuation(")", 9, 14, EXP_RPAREN)

// The shared operator rows come first, then the filter functions, then the script-only functions,
// then the punctuation. In the shared rows "||" and "&&" carry EXP_BITOR and EXP_BITAND, which
// opmath.cpp evaluates bitwise on integers. "|", "&", OR and AND are logical. So 6 || 3 gives 7,
// while 6 | 3 gives 1.
const ExpOperator StatementOperators[] = {
    EXP_OPERATOR_ROWS,
    EXP_FILTER_FUNCTION_ROWS,
    function("POWER", 2, expFncPower),
    function("VALUEOF", -1, expFncValueOf),
    function("ATTRSTR", 2, expFncAttrStr),
    function("CONSTNAME", 2, expFncConstName),
    function("CONSTDESC", 2, expFncConstDesc),
    function("CONSTVALUE", 1, expFncConstValue),
    function("SORT", -1, expFncSort, 1),
    function("SORTD", -1, expFncSortD, 1),
    function("WAIT", 1, expFncWait),
    function("MQTIME", 2, expFncMQTime),
    function("FOPEN", 2, expFncFOpen),
    function("FGETS", 2, expFncFGets, 2),
    function("FCLOSE", 1, expFncFClose),
    function("SYSTEM", -1, expFncSystem),
    function("DELVAR", 1, expFncDelVar, 1),
    function("EXISTS", 1, expFncExists, 1),
    function("NUMSUBS", 1, expFncNumSubs, 1),
    function("MINSUB", -1, expFncMinSub, 1),
    function("MAXSUB", -1, expFncMaxSub, 1),
    function("NUMITEMS", 1, expFncNumItems),
    function("ITEMVAL", 2, expFncItemVal),
    function("FLOOR", 1, expFncFloor),
    function("CEIL", 1, expFncCeil),
    function("ROUND", 1, expFncRound),
    function("EVAL", 1, expFncEval),
    function("GETKEY", 1, expFncGetKey),
    function("STR", 1, expFncStr),
    function("STRLEN", 1, expFncStrLen),
    function("STRREPLACE", 3, expFncStrReplace),
    function("TRIMSTR", -1, expFncTrimStr),
    function("RANDOM", 2, expFncRandom),
    function("SEEDRAND", 1, expFncSeedRand),
    EXP_PUNCTUATION_ROWS,
    punctuation("[", 20, 8, EXP_LSQUARE),
    punctuation("]", 9, 14, EXP_RSQUARE),
    endOfTable,
};

// Holds the same shared operators and ten filter functions, but no script-only functions and no
// "[" or "]". "==" is routed to expFncListBinary as EXP_MATCH, while "=" goes to expFncMathBinary
// as EXP_EQ.
const ExpOperator Operators[] = {
    EXP_OPERATOR_ROWS,
    EXP_FILTER_FUNCTION_ROWS,
    EXP_PUNCTUATION_ROWS,
    endOfTable,
};

// Only the word forms of the comparisons plus LK, NL, CT, EX, CTG and EXG. It has no symbol forms,
// arithmetic, logical or unary operators, functions or punctuation. Precedences and handlers match
// the full tables.
const ExpOperator SimpleOperators[] = {
    binary("EQ", 12, expFncMathBinary, EXP_EQ),    binary("NE", 12, expFncMathBinary, EXP_NE),
    binary("GE", 12, expFncMathBinary, EXP_GE),    binary("LE", 12, expFncMathBinary, EXP_LE),
    binary("GT", 13, expFncMathBinary, EXP_GT),    binary("LT", 13, expFncMathBinary, EXP_LT),
    binary("LK", 15, expFncStringBinary, EXP_LK),  binary("NL", 15, expFncStringBinary, EXP_NL),
    binary("CT", 15, expFncListBinary, EXP_CT),    binary("EX", 15, expFncListBinary, EXP_EX),
    binary("CTG", 15, expFncListBinary, EXP_CTG),  binary("EXG", 15, expFncListBinary, EXP_EXG),
    endOfTable,
};
