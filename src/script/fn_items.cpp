// Comma-separated item lists: NUMITEMS and ITEMVAL.  Items are split at the
// commas outside quotes, parentheses and brackets, as foritem splits them.
#include "script/convert.h"
#include "script/fn_handlers.h"
#include "script/fn_util.h"
#include "script/lexer.h"
#include "script/numbers.h"
#include "script/scan.h"

namespace {

// The index-th item (from 1) of the text, trimmed; false when there is none.
bool findItem(const char* text, int length, int64_t index, const char** item, int* itemLength) {
  const char* end = text + length;
  int blankLength;
  prsTrim(text, end, &blankLength);
  if (blankLength == 0 || index < 1) return false;
  const char* start = text;
  for (int64_t i = 1;; i++) {
    const char* comma = prsFindNextListElem(start, end);
    const char* stop = comma ? comma : end;
    if (i == index) {
      *item = prsTrim(start, stop, itemLength);
      return true;
    }
    if (!comma) return false;
    start = comma + 1;
  }
}

// A number holding the decimal separator in force.
bool isReal(const char* text, int length, double* value) {
  if (!prsIsValidDouble(text, length)) return false;
  char message[PRS_MESSAGE_SIZE];
  const char* cursor = text;
  return prsParseNumberAsReal(message, &cursor, text + length, value) == 0;
}

}  // namespace

int expFncNumItems(ExpContext*, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (!lexIsString(&parameters[0])) return fnSetNotSet(result);
  const char* text = fnText(&parameters[0]);
  const char* end = text + lexLength(&parameters[0]);
  int blankLength;
  prsTrim(text, end, &blankLength);
  if (blankLength == 0) return fnSetInt(result, 0);
  int64_t n = 1;
  for (const char* comma = text; (comma = prsFindNextListElem(comma, end)) != nullptr; comma++) n++;
  return fnSetInt(result, n);
}

// The item as INT, DBL or (a copy) STR; not set when out of range.
int expFncItemVal(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  const char* item;
  int length;
  if (!lexIsString(&parameters[0]) || parameters[1].type == LEX_NOTSET ||
      !findItem(fnText(&parameters[0]), lexLength(&parameters[0]), expGetLexAsInt(&parameters[1]),
                &item, &length)) {
    return fnSetNotSet(result);
  }
  int64_t integer;
  double real;
  if (fnParseInteger(item, length, &integer)) return fnSetInt(result, integer);
  if (isReal(item, length, &real)) {
    lexSetDbl(result, real);
    return 1;
  }
  return fnSetText(ctx, result, item, static_cast<size_t>(length));
}
