// Numeric built-in functions: SQRT, POWER, MAX, MIN, FLOOR, CEIL, ROUND, RANDOM
// and SEEDRAND.  Parameters convert as the arithmetic operators convert them (a
// string counts as its length); a not-set parameter gives a not-set result.
#include <chrono>
#include <cmath>
#include <random>

#include "console/linestore.h"
#include "script/convert.h"
#include "script/fn_handlers.h"
#include "script/fn_host.h"
#include "script/fn_util.h"

namespace {

// True, with the result not set, when a parameter of a fixed-count function is.
bool notSet(const ExpOperator* op, const Lexeme* parameters, Lexeme* result) {
  for (int i = 0; i < op->parameterCount; i++) {
    if (parameters[i].type == LEX_NOTSET) {
      lexSetNotSet(result);
      return true;
    }
  }
  return false;
}

// An INT result from a double, clamped into the 64-bit range as conversions are.
void setRounded(Lexeme* result, double value) {
  Lexeme d{};
  lexSetDbl(&d, value);
  lexSetInt(result, expGetLexAsInt(&d));
}

int roundWith(const ExpOperator* op, Lexeme* parameters, Lexeme* result, double (*how)(double)) {
  if (notSet(op, parameters, result)) return 1;
  if (parameters[0].type == LEX_INT) {
    lexSetInt(result, lexInt(&parameters[0]));
    return 1;
  }
  setRounded(result, how(expGetLexAsDouble(&parameters[0])));
  return 1;
}

int extreme(Lexeme* parameters, Lexeme* result, bool largest) {
  double best = 0.0;
  for (int i = 0; i < fnCount(parameters); i++) {
    double v = expGetLexAsDouble(&parameters[i]);
    if (i == 0 || (largest ? v > best : v < best)) best = v;
  }
  lexSetDbl(result, best);
  return 1;
}

std::mt19937_64& generator() {
  static std::mt19937_64 g(static_cast<uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  return g;
}

}  // namespace

int expFncSqrt(ExpContext*, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (!notSet(op, parameters, result)) lexSetDbl(result, std::sqrt(expGetLexAsDouble(&parameters[0])));
  return 1;
}

int expFncPower(ExpContext*, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (!notSet(op, parameters, result))
    lexSetDbl(result, std::pow(expGetLexAsDouble(&parameters[0]), expGetLexAsDouble(&parameters[1])));
  return 1;
}

int expFncMax(ExpContext*, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return extreme(parameters, result, true);
}

int expFncMin(ExpContext*, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return extreme(parameters, result, false);
}

int expFncFloor(ExpContext*, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return roundWith(op, parameters, result, std::floor);
}

int expFncCeil(ExpContext*, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return roundWith(op, parameters, result, std::ceil);
}

// Halves round away from zero.
int expFncRound(ExpContext*, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return roundWith(op, parameters, result, std::round);
}

int expFncRandom(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (notSet(op, parameters, result)) return 1;
  int64_t low = expGetLexAsInt(&parameters[0]), high = expGetLexAsInt(&parameters[1]);
  if (ctx->check) {  // the trial evaluation draws nothing
    lexSetInt(result, low);
    return 1;
  }
  if (low > high) {
    fnShowLine(ctx, CSL_LT_ERROR, "Random number range minimum %lld is greater than maximum %lld",
               static_cast<long long>(low), static_cast<long long>(high));
    lexSetInt(result, low);
    return 1;
  }
  lexSetInt(result, std::uniform_int_distribution<int64_t>(low, high)(generator()));
  return 1;
}

int expFncSeedRand(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (!ctx->check) generator().seed(static_cast<uint64_t>(expGetLexAsInt(&parameters[0])));
  lexSetInt(result, 1);
  return 1;
}
