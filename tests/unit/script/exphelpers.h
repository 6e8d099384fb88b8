// Helpers for the expression tests: a small variable store behind the lookup
// callback, the postfix stream as text and results as text.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "script/expression.h"

namespace exptest {

// A value of the test store.
struct Value {
  enum Kind { Int, Dbl, Str, List, NotSet } kind = Int;
  int64_t i = 0;
  double d = 0;
  std::string s;
  std::vector<std::string> items;
};

Value intValue(int64_t v);
Value strValue(const std::string& s);
Value listValue(const std::vector<std::string>& items);

// Variables by name (internal names of array elements as built by the engine);
// names listed in missing behave as attributes absent from a reply.
struct Store {
  std::map<std::string, Value> values;
  std::vector<std::string> missing;
  bool missingFails = false;         // missing attributes fail instead of giving not set
  std::vector<std::string> seen;     // "name" or "name<-context" per lookup
  int userCalls = 0;
};

Store& store();
void resetStore();

// The test lookup and user-function callbacks.
int lookup(ExpContext* ctx, Lexeme* contextItem, Lexeme* variable, Lexeme* result);
int userFunction(ExpContext* ctx, Lexeme* function, Lexeme* parameters, Lexeme* result);

// Postfix stream as text: values, names (name[n] with subscripts), operators (u-
// for unary minus, u+ for unary plus), functions as NAME/count.
std::string postfix(const ExpContext* ctx);
// A value as text: 7, 3.5 (as %g) d, 'abc', [a,b], <notset>.
std::string show(const Lexeme* value);

// Parses with the given flags and table; on failure returns "error: <text>".
struct Parsed {
  std::string text;  // parsed strings may point into it
  ExpContext* ctx = nullptr;
  std::string error;
  ~Parsed();
};
void parse(Parsed& p, const std::string& text, uint32_t flags, const ExpOperator* table,
           int positionBase = 0);
// Parse (flags 6, script table) and evaluate: the result as text, or "error: <text>".
std::string eval(const std::string& text, uint32_t flags = 6);

}  // namespace exptest
