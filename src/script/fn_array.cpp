// Variables and arrays by reference: DELVAR, EXISTS, NUMSUBS, MINSUB, MAXSUB,
// SORT and SORTD.  An array element's internal name is the array name, "%", a
// byte holding the subscript count, filler up to a multiple of 4, then the
// subscripts as 32-bit integers; the variables are reached through the console
// hooks.
#include <algorithm>
#include <cstring>

#include "common/memory.h"
#include "script/convert.h"
#include "script/fn_handlers.h"
#include "script/fn_host.h"
#include "script/fn_util.h"

namespace {

constexpr int kMaxSubscripts = EXP_MAX_SUBSCRIPTS;

// A variable name taken apart: the array name and the subscripts of an element.
struct Name {
  int baseLength;
  int count;  // 0 for a plain name
  int32_t subscripts[kMaxSubscripts];
};

bool decode(const char* name, int length, Name* out) {
  const char* mark = static_cast<const char*>(std::memchr(name, '%', static_cast<size_t>(length)));
  *out = {};
  out->baseLength = mark ? static_cast<int>(mark - name) : length;
  if (!mark) return true;
  int count = static_cast<unsigned char>(mark[1]);
  int first = (out->baseLength + 2 + 3) / 4 * 4;  // subscripts start 4-aligned
  if (count < 1 || count > kMaxSubscripts || first + 4 * count > length) return false;
  out->count = count;
  std::memcpy(out->subscripts, name + first, sizeof(int32_t) * static_cast<size_t>(count));
  return true;
}

bool userVariable(const Lexeme* reference) { return lexLength(reference) > 1 && reference->pointer[0] == '@'; }

int notUserVariable(ExpContext* ctx, const char* function) {
  return expError(ctx, 0, "The first parameter to function %s() must be a user variable.", function);
}

const FnConsoleHooks* variableHooks(ExpContext* ctx) {
  const FnConsoleHooks* hooks = fnConsoleHooks();
  if (hooks && hooks->walkVariables && hooks->setVariable && hooks->deleteVariables && ctx->user.console)
    return hooks;
  expError(ctx, 0, "Script variables are not available here");
  return nullptr;
}

// Walks the variables of the name in the frame the scope selects.
template <class Visit>
int walk(ExpContext* ctx, const Lexeme* reference, FnScope scope, Visit visit) {
  const FnConsoleHooks* hooks = variableHooks(ctx);
  if (!hooks) return 0;
  auto trampoline = [](void* argument, const FnVariable* v) -> int {
    Name n;
    if (!decode(v->name, v->length, &n)) return 1;  // a damaged internal name: passed over
    return (*static_cast<Visit*>(argument))(*v, n) ? 1 : 0;
  };
  return hooks->walkVariables(ctx->user.console, reference->pointer, lexLength(reference), scope,
                              trampoline, &visit);
}

// The subscript statistics of an array: the most subscripts of any element, and
// the lowest and highest value at one position.
struct Extent {
  int most = 0;
  bool any = false;
  int64_t low = 0, high = 0;
};

int arrayExtent(ExpContext* ctx, const Lexeme* reference, int position, Extent* extent, const char* function) {
  if (!userVariable(reference)) return notUserVariable(ctx, function);
  Name name;
  if (!decode(reference->pointer, lexLength(reference), &name) || name.count)
    return expError(ctx, 0, "Parameter to %s() should be array name not an element.", function);
  return walk(ctx, reference, FN_SCOPE_NEAREST, [&](const FnVariable&, const Name& n) {
    extent->most = std::max(extent->most, n.count);
    if (n.count >= position) {
      int64_t v = n.subscripts[position - 1];
      extent->low = extent->any ? std::min(extent->low, v) : v;
      extent->high = extent->any ? std::max(extent->high, v) : v;
      extent->any = true;
    }
    return true;
  });
}

int subscriptBound(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme* result, bool highest) {
  int count = fnCount(parameters);
  if (!fnCheckCount(ctx, op, count, 1, 2)) return 0;
  if (ctx->check) return fnSetInt(result, 0);
  int64_t position = count == 2 ? expGetLexAsInt(&parameters[1]) : 1;
  if (position < 1 || position > kMaxSubscripts) return fnSetInt(result, 0);
  Extent e;
  if (!arrayExtent(ctx, &parameters[0], static_cast<int>(position), &e, highest ? "maxsub" : "numsubs")) return 0;
  return fnSetInt(result, !e.any ? 0 : highest ? e.high : e.low);
}

// One element of a sort: its row and column subscripts and a copy of its value.
struct Cell {
  int32_t row;
  int32_t column;  // 0 in a one-subscript array
  int set;
  Lexeme value;
};

void releaseCells(Cell* cells, int n) {
  for (int i = 0; i < n; i++) expReleaseLex(&cells[i].value, 0);
  CSFreeMem(cells);
}

// Reads the elements of the array into a new cell array (sorted by subscripts);
// 0 after expError.
int readCells(ExpContext* ctx, const Lexeme* reference, Cell** cells, int* n, int* subscripts) {
  const char* shown = reference->pointer;
  int showLength = lexLength(reference);
  Name name;
  if (!decode(shown, showLength, &name) || name.count)
    return expError(ctx, 0, "Array %.*s passed to sort() function has %d subscripts.", name.baseLength, shown,
                    name.count);
  int total = 0, plain = 0, count = -1;
  bool mixed = false;
  if (!walk(ctx, reference, FN_SCOPE_NEAREST, [&](const FnVariable&, const Name& n) {
        if (n.count == 0) plain++;
        else total++;
        if (n.count && count >= 0 && n.count != count) mixed = true;
        if (n.count) count = n.count;
        return true;
      }))
    return 0;
  if (mixed) return expError(ctx, 0, "Array %.*s has elements with different number of subscripts.", showLength, shown);
  if (count > 2) return expError(ctx, 0, "Array %.*s has greater than 2 subscripts.", showLength, shown);
  if (total == 0 && plain)
    return expError(ctx, 0, "Array %.*s passed to sort() function has %d subscripts.", showLength, shown, 0);
  *subscripts = count < 0 ? 1 : count;
  *n = 0;
  *cells = total ? static_cast<Cell*>(CSGetMem(sizeof(Cell) * static_cast<size_t>(total), "SORTARR")) : nullptr;
  if (total && !*cells) return expError(ctx, 0, "Failed to allocate sort array.");
  bool copied = walk(ctx, reference, FN_SCOPE_NEAREST, [&](const FnVariable& v, const Name& e) {
    if (e.count == 0 || *n == total) return true;
    Cell& c = (*cells)[(*n)++];
    c = {e.subscripts[0], e.count > 1 ? e.subscripts[1] : 0, v.set, {}};
    return !v.set || expCopyLex(v.value, &c.value) != 0;
  });
  if (!copied) {
    releaseCells(*cells, *n);
    return expError(ctx, 0, "Failed to allocate sort array.");
  }
  std::sort(*cells, *cells + *n,
            [](const Cell& a, const Cell& b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
  return 1;
}

// Assigns value (or not set) to the element at (row, column).
int assign(ExpContext* ctx, const Lexeme* reference, int subscripts, int32_t row, int32_t column,
           const Lexeme* value) {
  int32_t s[2] = {row, column};
  char name[EXP_MAX_NAME + 32];
  int length = expBuildVariableName(reference->pointer, lexLength(reference), s, subscripts, name, sizeof name);
  Lexeme notSet{};
  return length > 0 && fnConsoleHooks()->setVariable(ctx->user.console, name, length, value ? value : &notSet);
}

// A row of the array: its cells [first, end) in the cell array.
struct Row {
  int first;
  int end;
};

// The cell of the row in the column, or null.
const Cell* cellAt(const Cell* cells, const Row& row, int32_t column) {
  for (int i = row.first; i < row.end; i++)
    if (cells[i].column == column) return &cells[i];
  return nullptr;
}

const Lexeme* keyOf(const Cell* cells, const Row& row, int32_t column) {
  const Cell* c = cellAt(cells, row, column);
  return c && c->set ? &c->value : nullptr;
}

// Gives the row subscript of target the cells of source, clearing the columns
// that source lacks.
int moveRow(ExpContext* ctx, const Lexeme* reference, int subscripts, const Cell* cells, const Row& target,
            const Row& source) {
  int32_t row = cells[target.first].row;
  for (int i = target.first; i < target.end; i++)
    if (!cellAt(cells, source, cells[i].column) && !assign(ctx, reference, subscripts, row, cells[i].column, nullptr))
      return 0;
  for (int i = source.first; i < source.end; i++)
    if (!assign(ctx, reference, subscripts, row, cells[i].column, cells[i].set ? &cells[i].value : nullptr))
      return 0;
  return 1;
}

// Sorts the rows stably by their value in the column (a one-subscript array:
// each element is a row, column 0) and assigns them back in that order to the
// row subscripts as they were.
int sortRows(ExpContext* ctx, const Lexeme* reference, const Cell* cells, int n, int subscripts, int32_t column,
             bool descending) {
  Row* rows = static_cast<Row*>(CSGetMem(sizeof(Row) * static_cast<size_t>(n) * 2, "SORTARR"));
  if (!rows) return expError(ctx, 0, "Failed to allocate sort array.");
  int nRows = 0;
  for (int i = 0; i < n; i++) {
    if (i == 0 || cells[i].row != cells[i - 1].row) rows[nRows++] = {i, i};
    rows[nRows - 1].end = i + 1;
  }
  Row* order = rows + nRows;
  std::copy(rows, rows + nRows, order);
  std::stable_sort(order, order + nRows, [&](const Row& a, const Row& b) {
    int c = expCompareLex(ctx, keyOf(cells, a, column), keyOf(cells, b, column), 0);
    return descending ? c > 0 : c < 0;
  });
  int rc = 1;
  for (int t = 0; t < nRows && rc; t++)
    if (order[t].first != rows[t].first) rc = moveRow(ctx, reference, subscripts, cells, rows[t], order[t]);
  CSFreeMem(rows);
  if (!rc) return expError(ctx, 0, "Failed to assign the sorted elements of array %.*s.", lexLength(reference),
                           reference->pointer);
  return 1;
}

int sortArray(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme* result, bool descending) {
  int count = fnCount(parameters);
  if (!fnCheckCount(ctx, op, count, 1, 2)) return 0;
  if (ctx->check) return fnSetInt(result, 1);
  if (!userVariable(&parameters[0])) return notUserVariable(ctx, "sort");
  Cell* cells = nullptr;
  int n = 0, subscripts = 1;
  if (!readCells(ctx, &parameters[0], &cells, &n, &subscripts)) return 0;
  int64_t column = count == 2 ? expGetLexAsInt(&parameters[1]) : 1;
  int32_t highest = 0;
  for (int i = 0; i < n; i++) highest = std::max(highest, cells[i].column);
  int rc = 1;  // an empty array is sorted already
  if (n && subscripts == 2 && (column < 1 || column > highest)) {
    rc = expError(ctx, 0, "Sort index %lld passed to sort function() beyond bounds of array %.*s.",
                  static_cast<long long>(column), lexLength(&parameters[0]), parameters[0].pointer);
  } else if (n) {
    rc = sortRows(ctx, &parameters[0], cells, n, subscripts, subscripts == 2 ? static_cast<int32_t>(column) : 0,
                  descending);
  }
  releaseCells(cells, n);
  return rc ? fnSetInt(result, 1) : 0;
}

}  // namespace

// DELVAR(@name): deletes the variable and its array elements from the current
// frame; the number deleted.
int expFncDelVar(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetInt(result, 0);
  if (!userVariable(&parameters[0])) return notUserVariable(ctx, "delvar");
  const FnConsoleHooks* hooks = variableHooks(ctx);
  if (!hooks) return 0;
  return fnSetInt(result, hooks->deleteVariables(ctx->user.console, parameters[0].pointer, lexLength(&parameters[0])));
}

// EXISTS(@name): 1 when the nearest frame holding the name (or an element of the
// array) holds it with a value.
int expFncExists(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetInt(result, 1);
  if (!userVariable(&parameters[0])) return notUserVariable(ctx, "exists");
  bool found = false;
  if (!walk(ctx, &parameters[0], FN_SCOPE_NEAREST, [&](const FnVariable& v, const Name&) {
        found = found || v.set;
        return !found;
      }))
    return 0;
  return fnSetInt(result, found ? 1 : 0);
}

// NUMSUBS(@array): the most subscripts of any element.
int expFncNumSubs(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetInt(result, 0);
  Extent e;
  if (!arrayExtent(ctx, &parameters[0], 1, &e, "numsubs")) return 0;
  return fnSetInt(result, e.most);
}

// MINSUB and MAXSUB(@array [, position]): the lowest or highest subscript at the
// position (from 1) over the elements that have one there; 0 when none has.
int expFncMinSub(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return subscriptBound(ctx, op, parameters, result, false);
}

int expFncMaxSub(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return subscriptBound(ctx, op, parameters, result, true);
}

int expFncSort(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return sortArray(ctx, op, parameters, result, false);
}

int expFncSortD(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  return sortArray(ctx, op, parameters, result, true);
}
