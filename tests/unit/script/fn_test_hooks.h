// Console hooks for the function and print tests: lines are collected, variables
// live in the expression tests' store, and run-time errors are recorded.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/memory.h"
#include "console/linestore.h"
#include "exphelpers.h"
#include "script/fn_host.h"
#include "script/operators.h"

namespace fntest {

struct Console {
  std::vector<std::string> lines;   // text lines; separator lines as "----"
  std::vector<std::string> errors;  // run-time errors as "statement: message"
  int refreshes = 0;
};

inline Console& console() {
  static Console c;
  return c;
}

inline void line(void*, const char* text, int length, uint32_t type) {
  std::string s(text, static_cast<size_t>(length));
  console().lines.push_back(type == CSL_LT_SEPLINE ? "----" : (type & CSL_LT_ERROR) ? "E:" + s : s);
}

inline void refresh(void*) { console().refreshes++; }

inline void runtimeError(void*, const char* statement, const char* message) {
  console().errors.push_back(std::string(statement) + ": " + message);
}

// Script expressions see the variables of the expression tests' store.
inline int evaluate(void* c, const char* text, int length, int base, uint32_t flags, Lexeme* value,
                    char** error) {
  ExpUserContext user{c, nullptr, nullptr};
  ExpContext* e = expParseExpression(text, length, base, flags, StatementOperators, exptest::lookup,
                                     exptest::userFunction, &user, error);
  return e ? fnEndEvaluation(e, expEvaluateExpression(e, value), error) : 0;
}

inline int setVariable(void*, const char* name, int length, const Lexeme* value) {
  exptest::Value v;
  switch (value->type) {
    case LEX_INT: v = exptest::intValue(value->value.i); break;
    case LEX_DBL:
      v.kind = exptest::Value::Dbl;
      v.d = value->value.d;
      break;
    case LEX_NOTSET: v.kind = exptest::Value::NotSet; break;
    default: v = exptest::strValue(std::string(value->pointer ? value->pointer : "", static_cast<size_t>(value->value.length)));
  }
  exptest::store().values[std::string(name, static_cast<size_t>(length))] = v;
  return 1;
}

// The store's variables called name or elements of the array called name.
inline bool ofArray(const std::string& variable, const char* name, int length) {
  std::string base(name, static_cast<size_t>(length));
  return variable == base || variable.compare(0, base.size() + 1, base + "%") == 0;
}

inline int walkVariables(void*, const char* name, int length, FnScope, FnVariableVisitor visitor,
                         void* argument) {
  for (const auto& [key, v] : exptest::store().values) {
    if (!ofArray(key, name, length)) continue;
    Lexeme value{};
    if (v.kind == exptest::Value::Int) lexSetInt(&value, v.i);
    if (v.kind == exptest::Value::Dbl) lexSetDbl(&value, v.d);
    if (v.kind == exptest::Value::Str) lexSetString(&value, v.s.data(), static_cast<int64_t>(v.s.size()));
    FnVariable variable{key.data(), static_cast<int>(key.size()), v.kind != exptest::Value::NotSet, &value};
    if (!visitor(argument, &variable)) break;
  }
  return 1;
}

inline int deleteVariables(void*, const char* name, int length) {
  auto& values = exptest::store().values;
  int n = 0;
  for (auto it = values.begin(); it != values.end();) {
    if (ofArray(it->first, name, length)) {
      it = values.erase(it);
      n++;
    } else {
      ++it;
    }
  }
  return n;
}

inline int fileRule(void*, char* out, int size) {
  int n = size < 10 ? size : 10;
  for (int i = 0; i < n; i++) out[i] = '=';
  return n;
}

inline const FnConsoleHooks& hooks() {
  static const FnConsoleHooks h = {.line = line,
                                   .refresh = refresh,
                                   .runtimeError = runtimeError,
                                   .evaluate = evaluate,
                                   .setVariable = setVariable,
                                   .walkVariables = walkVariables,
                                   .deleteVariables = deleteVariables,
                                   .fileRule = fileRule};
  return h;
}

// A console stand-in: any non-null pointer, since the hooks ignore it.
inline void* fakeConsole() {
  static int token;
  return &token;
}

// A table of expressions and the values they give (as exptest::show writes them).
struct Case {
  const char* text;
  const char* value;
};

template <class Eval, size_t N>
void checkCases(const Case (&cases)[N], Eval eval) {
  for (const Case& c : cases) EXPECT_EQ(eval(c.text), c.value) << c.text;
}

// Installs the hooks and empties the collected output.
inline void install() {
  console() = Console{};
  exptest::resetStore();
  fnSetConsoleHooks(&hooks());
}

// Evaluates with the fake console as the user context, so that the functions
// reach the hooks.
inline std::string eval(const std::string& text) {
  exptest::Parsed p;
  char* error = nullptr;
  ExpUserContext user{fakeConsole(), nullptr, nullptr};
  p.text = text;
  p.ctx = expParseExpression(p.text.data(), static_cast<int>(p.text.size()), 0, 6, StatementOperators,
                             exptest::lookup, exptest::userFunction, &user, &error);
  if (!p.ctx) {
    std::string e = error ? error : "";
    CSFreeMem(error);
    return "error: " + e;
  }
  Lexeme result;
  if (!expEvaluateExpression(p.ctx, &result)) return "error: " + std::string(p.ctx->error ? p.ctx->error : "");
  std::string out = exptest::show(&result);
  expReleaseLex(&result, 0);
  return out;
}

}  // namespace fntest
