// Parsed expressions: creation (tokenize, shunt, trial evaluation), deletion,
// error texts, streams and variable names.
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "script/expinternal.h"

namespace {

// Installed by every script parse and read by filter parses on the request
// threads; always the same function, but written and read from several threads.
std::atomic<ExpFunctionFinder> gFunctionFinder{nullptr};

char* formatText(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) n = 0;
  char* text = static_cast<char*>(CSGetMem(static_cast<size_t>(n) + 1, "EXPERR"));
  if (text) std::vsnprintf(text, static_cast<size_t>(n) + 1, format, args);
  return text;
}

// An error text for a parse that has no context to hold it.
char* detachedError(const char* format, ...) __attribute__((format(printf, 1, 2)));
char* detachedError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char* text = formatText(format, args);
  va_end(args);
  return text;
}

void freeContext(ExpContext* ctx) {
  CSFreeMem(ctx->slots);
  expFreeStream(ctx->inputHead);
  expFreeStream(ctx->outputHead);
  CSFreeMem(ctx->error);
  CSFreeMem(ctx);
}

// The trial evaluation: every path of the expression runs once with placeholders.
int trial(ExpContext* ctx) {
  Lexeme result;
  ctx->check = 1;
  int rc = expEvaluateExpression(ctx, &result);
  ctx->check = 0;
  expReleaseLex(&result, 0);
  return rc;
}

// Numbers the plain variable references of the output stream and gives each a
// slot.  Without storage the references simply have none.
void assignSlots(ExpContext* ctx) {
  int n = 0;
  for (Lexeme* item = ctx->outputHead; item; item = item->next) {
    if (item->type == LEX_VAR && item->count == 0) n++;
  }
  if (n == 0) return;
  auto* slots = static_cast<ExpSlot*>(CSGetMem(sizeof(ExpSlot) * static_cast<size_t>(n), "EXPSLOTS"));
  if (!slots) return;
  int i = 0;
  for (Lexeme* item = ctx->outputHead; item; item = item->next) {
    if (item->type != LEX_VAR || item->count != 0) continue;
    slots[i] = ExpSlot{item, nullptr, nullptr, 0, 0, 0};
    item->slot = static_cast<uint32_t>(++i);
  }
  ctx->slots = slots;
  ctx->slotCount = n;
}

// After the shunting pass: slots, then the trial evaluation unless it is skipped.
bool ready(ExpContext* ctx, uint32_t flags) {
  assignSlots(ctx);
  return (flags & EXP_NO_CHECK) || trial(ctx);
}

ExpContext* newContext(uint32_t flags, int positionBase, const ExpOperator* operators,
                       ExpVariableLookup lookup, ExpUserFunction userFunction,
                       const ExpUserContext* user) {
  auto* ctx = static_cast<ExpContext*>(CSGetMem(sizeof(ExpContext), "EXPCTX"));
  if (!ctx) return nullptr;
  *ctx = {};
  ctx->operators = operators;
  ctx->flags = flags;
  ctx->lookup = lookup;
  ctx->userFunction = userFunction;
  if (user) ctx->user = *user;
  ctx->positionBase = positionBase;
  return ctx;
}

}  // namespace

ExpFunctionFinder expFunctionFinder() { return gFunctionFinder.load(); }
void expSetFunctionFinder(ExpFunctionFinder finder) { gFunctionFinder = finder; }

void expInitOperator(ExpOperator* op) {
  op->nameLength = static_cast<int32_t>(std::strlen(op->name));
  char c = op->name[0];
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) op->flags |= EXP_OP_WORD;
}

int expError(ExpContext* ctx, int extra, const char* format, ...) {
  (void)extra;  // the text is measured, so no hint is needed
  va_list args;
  va_start(args, format);
  char* text = formatText(format, args);
  va_end(args);
  CSFreeMem(ctx->error);
  ctx->error = text;
  return 0;
}

void expAppend(Lexeme** head, Lexeme** tail, Lexeme* item) {
  item->next = nullptr;
  item->previous = *tail;
  if (*tail) (*tail)->next = item;
  else *head = item;
  *tail = item;
}

void expFreeStream(Lexeme* head) {
  while (head) {
    Lexeme* next = head->next;
    expDeleteLex(head);
    head = next;
  }
}

ExpContext* expParseExpression(const char* text, int length, int positionBase, uint32_t flags,
                               const ExpOperator* operators, ExpVariableLookup lookup,
                               ExpUserFunction userFunction, const ExpUserContext* user,
                               char** error) {
  if (error) *error = nullptr;
  if (length < 0) length = static_cast<int>(std::strlen(text));
  // A cached expression outlives the text it was parsed from: its strings must
  // be its own.
  if (flags & EXP_CACHED) flags |= EXP_COPY_STRINGS;
  char* failure = nullptr;
  ExpContext* ctx = nullptr;
  if (length > EXP_MAX_TEXT) {
    failure = detachedError("Expression is too long (%d characters; the limit is %d)", length, EXP_MAX_TEXT);
  } else if ((flags & EXP_CACHED) &&
             (ctx = expCacheFind(text, length, flags, operators, lookup, userFunction))) {
    if (user) ctx->user = *user;
    ctx->positionBase = positionBase;
    return ctx;
  } else if (!(ctx = newContext(flags, positionBase, operators, lookup, userFunction, user))) {
    failure = detachedError("Can not allocate %d bytes", static_cast<int>(sizeof(ExpContext)));
  } else if (expTokenize(ctx, text, length) && expShunt(ctx) && ready(ctx, flags)) {
    expFreeStream(ctx->inputHead);  // what the shunting pass did not keep
    ctx->inputHead = ctx->inputTail = nullptr;
    if ((flags & EXP_CACHED) && !expCacheAdd(ctx, text, length)) ctx->flags &= ~EXP_CACHED;
    return ctx;
  } else {
    failure = ctx->error;
    ctx->error = nullptr;
    freeContext(ctx);
  }
  if (error) *error = failure;
  else CSFreeMem(failure);
  return nullptr;
}

void expDeleteExpression(ExpContext** ctx) {
  if (!*ctx) return;
  if (!((*ctx)->flags & EXP_CACHED)) freeContext(*ctx);
  *ctx = nullptr;
}

int expBuildVariableName(const char* name, int length, const int32_t* subscripts, int count,
                         char* out, int size) {
  int filled = (length + 2 + 3) / 4 * 4;
  int total = filled + 4 * count;
  if (length > EXP_MAX_NAME || total + 1 > size) return -1;
  std::memcpy(out, name, static_cast<size_t>(length));
  out[length] = '%';
  out[length + 1] = static_cast<char>(count);
  std::memset(out + length + 2, 0xDD, static_cast<size_t>(filled - length - 2));
  std::memcpy(out + filled, subscripts, sizeof(int32_t) * static_cast<size_t>(count));
  out[total] = '\0';
  return total;
}

void expGetFullVariableName(const char* name, int length, char* out, int size) {
  if (size < 1) return;
  const char* mark = static_cast<const char*>(std::memchr(name, '%', static_cast<size_t>(length)));
  int nameLength = mark ? static_cast<int>(mark - name) : length;
  int n = std::snprintf(out, static_cast<size_t>(size), "%.*s", nameLength, name);
  if (!mark || nameLength + 2 > length) return;
  int count = static_cast<unsigned char>(mark[1]);
  int offset = (nameLength + 2 + 3) / 4 * 4;
  if (offset + 4 * count > length) return;  // not an internal name after all
  for (int i = 0; i < count && n >= 0 && n < size; i++) {
    int32_t s;
    std::memcpy(&s, name + offset + 4 * i, sizeof s);
    n += std::snprintf(out + n, static_cast<size_t>(size - n), "%c%d", i ? ',' : '[', s);
  }
  if (count > 0 && n >= 0 && n < size) std::snprintf(out + n, static_cast<size_t>(size - n), "]");
}
