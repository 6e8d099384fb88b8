// Variable records, frames' variable trees, and the script variable look-up.
#include "script/variables.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "common/memory.h"
#include "script/expinternal.h"
#include "script/lexer.h"
#include "script/responses.h"
#include "script/scan.h"
#include "script/sysvars.h"
#include "startup/console.h"

namespace {

constexpr int kMaxBaseName = CMD_NAME_SIZE - 1;  // 31 characters after "@"

// The mark of an expression whose evaluation may change variables.
char kCopiesMark;
void* const kCopies = &kCopiesMark;

// Raised whenever a variable record is created or freed, in any frame: which
// record a name finds can only change then (or when another frame is current),
// so a reference resolved at the same count from the same frame still holds.
std::atomic<uint64_t> gLayout{1};

void layoutChanged() { gLayout.fetch_add(1, std::memory_order_relaxed); }

bool makeKey(const char* name, int length, char* key) {
  if (length < 1 || length > CMD_VARKEY_SIZE) return false;
  std::memset(key, 0, CMD_VARKEY_SIZE);
  std::memcpy(key, name, static_cast<size_t>(length));
  return true;
}

inline const char* keyOf(const CSTreeNode* n) { return reinterpret_cast<const char*>(n + 1); }

// The length of the array name an element's internal name starts with, or -1
// for a plain name.
int arrayBase(const char* name, int length) {
  const void* mark = std::memchr(name, '%', static_cast<size_t>(length));
  return mark ? static_cast<int>(static_cast<const char*>(mark) - name) : -1;
}

void releaseValue(CslVariable* v) {
  expReleaseLex(&v->value, 1);
  lexSetNotSet(&v->value);
  v->set = 0;
}

// An independent copy of a value for a variable: strings in storage of their
// own (tag "VARS"), an empty string as an STR without storage.  False when
// storage is short.
bool copyValue(const Lexeme* value, Lexeme* copy) {
  lexSetNotSet(copy);
  if (!value || value->type == LEX_NOTSET) return true;
  if (lexIsString(value)) {
    if (value->value.length == 0) {
      lexSetString(copy, nullptr, 0);
      return true;
    }
    auto* text = static_cast<char*>(CSGetMem(static_cast<size_t>(value->value.length) + 1, "VARS"));
    if (!text) return false;
    std::memcpy(text, value->pointer, static_cast<size_t>(value->value.length));
    text[value->value.length] = '\0';
    lexSetString(copy, text, value->value.length, LEX_PSTR);
    return true;
  }
  if (value->type == LEX_LIST) return expCopyLex(value, copy) != 0;
  *copy = *value;
  copy->next = copy->previous = nullptr;
  return true;
}

// Gives the variable its own copy of value (null: not set).  The copy is made
// before the old value goes, since the value may be a view of it.
bool assign(CslVariable* v, const Lexeme* value) {
  Lexeme copy;
  if (!copyValue(value, &copy)) return false;
  releaseValue(v);
  v->value = copy;
  v->set = value && value->type != LEX_NOTSET ? 1 : 0;
  return true;
}

CslVariable* create(StackFrame* frame, const char* name, int length) {
  CslVariable record{};
  if (!makeKey(name, length, record.name)) return nullptr;
  layoutChanged();
  return static_cast<CslVariable*>(
      CSTreeAdd(&frame->variables, "cslVAR", 0, &record, sizeof record, CMD_VARKEY_SIZE));
}

// The frame from the current one outwards that holds an element of the array.
StackFrame* arrayHolder(CslConsole* ctx, const char* name, int baseLength) {
  for (StackFrame* f = cmdCurrentFrame(ctx); f; f = f->previous)
    if (cslFirstElement(f, name, baseLength)) return f;
  return nullptr;
}

void freeVariable(void* node, void*) {
  layoutChanged();
  releaseValue(static_cast<CslVariable*>(node));
}

// The record a variable reference finds from the current frame.  A plain
// reference of a parsed expression keeps the answer in its slot and finds it
// there again while no record was created or freed and the frame is the same.
CslVariable* findReference(CslConsole* ctx, ExpContext* e, const Lexeme* variable, const char* name,
                           int length) {
  ExpSlot* slot = e && !e->check ? expSlot(e, variable) : nullptr;
  if (!slot) return cslFindVariable(ctx, name, length, nullptr);
  const StackFrame* frame = ctx->script.frame ? ctx->script.frame : cmdCurrentFrame(ctx);
  uint64_t layout = gLayout.load(std::memory_order_relaxed);
  if (slot->target && slot->scope == frame && slot->stamp == layout)
    return static_cast<CslVariable*>(const_cast<void*>(slot->target));
  CslVariable* v = cslFindVariable(ctx, name, length, nullptr);
  if (v) *slot = ExpSlot{variable, v, frame, layout, 0, 0};
  return v;
}

// cslLookupVariable, with the expression whose reference is looked up (or null).
int lookupValue(CslConsole* ctx, ExpContext* e, Lexeme* variable, const char* name, int length,
                Lexeme* result, int copies) {
  if (length > CMD_VARKEY_SIZE) return 0;
  if (name[0] == '_') return cmdSystemVariable(ctx, name, length, result);
  if (name[0] != '@') return cmdResponseAttribute(ctx, variable, name, length, result);
  if (CslVariable* v = findReference(ctx, e, variable, name, length)) {
    if (!v->set) return 0;
    if (v->value.type == LEX_LIST || (copies && lexIsString(&v->value)))
      return copyValue(&v->value, result) ? 1 : 0;
    *result = v->value;
    if (result->type == LEX_PSTR) result->type = LEX_STR;  // a view of the stored text
    return 1;
  }
  // Not a script variable: an environment variable of the name without "@".
  char plain[CMD_VARKEY_SIZE + 1];
  if (arrayBase(name, length) >= 0) return 0;
  std::memcpy(plain, name + 1, static_cast<size_t>(length - 1));
  plain[length - 1] = '\0';
  const char* value = std::getenv(plain);
  if (!value) return 0;
  lexSetString(result, value, static_cast<int64_t>(std::strlen(value)));
  return 1;
}

void checkModeValue(const char* name, Lexeme* result) {
  if (name[0] == '@') {
    lexSetInt(result, 1);
  } else if (name[0] == '_') {
    cmdSystemVariablePlaceholder(name, result);
  } else {
    lexSetString(result, nullptr, 0);
  }
}

}  // namespace

StackFrame* cmdCurrentFrame(CslConsole* ctx) {
  CslScriptState& st = ctx->script;
  if (!st.frame) {
    st.frame = &st.global;
    lexSetInt(&st.global.returnValue, 0);
  }
  return st.frame;
}

CslVariable* cslFindLocal(StackFrame* frame, const char* name, int length) {
  char key[CMD_VARKEY_SIZE];
  if (!makeKey(name, length, key)) return nullptr;
  return static_cast<CslVariable*>(CSTreeFind(frame->variables, key, CMD_VARKEY_SIZE));
}

CslVariable* cslFindVariable(CslConsole* ctx, const char* name, int length, StackFrame** holder) {
  char key[CMD_VARKEY_SIZE];
  if (!makeKey(name, length, key)) return nullptr;
  for (StackFrame* f = cmdCurrentFrame(ctx); f; f = f->previous) {
    if (auto* v = static_cast<CslVariable*>(CSTreeFind(f->variables, key, CMD_VARKEY_SIZE))) {
      if (holder) *holder = f;
      return v;
    }
  }
  return nullptr;
}

CslVariable* cslSetVariable(CslConsole* ctx, int local, int array, const char* name, int length,
                            const Lexeme* value) {
  if (length < 1 || length > CMD_VARKEY_SIZE) return nullptr;
  StackFrame* target = cmdCurrentFrame(ctx);
  CslVariable* v = nullptr;
  if (!local) {
    StackFrame* holder = nullptr;
    v = cslFindVariable(ctx, name, length, &holder);
    int base = arrayBase(name, length);
    if (v) {
      target = holder;
    } else if (array || base > 0) {
      if (StackFrame* f = arrayHolder(ctx, name, base > 0 ? base : length)) target = f;
    }
  } else {
    v = cslFindLocal(target, name, length);
  }
  if (!v && !(v = create(target, name, length))) return nullptr;
  return assign(v, value) ? v : nullptr;
}

CslVariable* cslFirstElement(StackFrame* frame, const char* name, int length) {
  if (length < 1 || length + 1 > CMD_VARKEY_SIZE) return nullptr;
  char key[CMD_VARKEY_SIZE] = {};
  std::memcpy(key, name, static_cast<size_t>(length));
  key[length] = '%';
  CSTreeNode* best = nullptr;
  for (CSTreeNode* n = frame->variables; n;) {
    if (std::memcmp(keyOf(n), key, CMD_VARKEY_SIZE) >= 0) {
      best = n;
      n = n->left;
    } else {
      n = n->right;
    }
  }
  if (!best || std::memcmp(keyOf(best), key, static_cast<size_t>(length) + 1) != 0) return nullptr;
  return reinterpret_cast<CslVariable*>(best);
}

CslVariable* cslNextElement(CslVariable* element, const char* name, int length) {
  auto* next = static_cast<CSTreeNode*>(CSTreeNext(element));
  if (!next || std::memcmp(keyOf(next), name, static_cast<size_t>(length)) != 0 ||
      keyOf(next)[length] != '%')
    return nullptr;
  return reinterpret_cast<CslVariable*>(next);
}

int cslDeleteVariable(CslConsole*, StackFrame* frame, const char* name, int length) {
  int count = 0;
  if (CslVariable* v = cslFindLocal(frame, name, length)) {
    CSTreeDeleteItem(&frame->variables, freeVariable, nullptr, v, CMD_VARKEY_SIZE);
    count++;
  }
  if (arrayBase(name, length) >= 0) return count;
  while (CslVariable* element = cslFirstElement(frame, name, length)) {
    CSTreeDeleteItem(&frame->variables, freeVariable, nullptr, element, CMD_VARKEY_SIZE);
    count++;
  }
  return count;
}

void cslDeleteFrameVariables(StackFrame* frame) { CSTreeDelete(&frame->variables, freeVariable, nullptr); }

int cslSetParameterArray(CslConsole* ctx, const char* text, int length) {
  static const char kName[] = "@_Parm";
  constexpr int kNameLength = sizeof kName - 1;
  StackFrame* frame = cmdCurrentFrame(ctx);
  cslDeleteVariable(ctx, frame, kName, kNameLength);
  const char* end = text + length;
  int32_t index = 0;
  for (const char* element = text; element < end;) {
    const char* comma = prsFindNextListElem(element, end);
    const char* stop = comma ? comma : end;
    int itemLength = 0;
    const char* item = prsTrim(element, stop, &itemLength);
    char name[EXP_NAME_ROOM];
    index++;
    int nameLength = expBuildVariableName(kName, kNameLength, &index, 1, name, sizeof name);
    Lexeme value{};
    lexSetString(&value, item, itemLength);
    if (nameLength < 0 || !cslSetVariable(ctx, 1, 1, name, nameLength, &value)) return 0;
    if (!comma) break;
    element = comma + 1;
  }
  return 1;
}

int cslLookupVariable(CslConsole* ctx, Lexeme* variable, const char* name, int length,
                      Lexeme* result, int copies) {
  return lookupValue(ctx, nullptr, variable, name, length, result, copies);
}

CslVariable* cslAssignReference(CslConsole* ctx, ExpContext* target, const Lexeme* named,
                                const Lexeme* value) {
  const char* name = named->pointer;
  int length = lexLength(named);
  const Lexeme* var = target->outputTail;
  bool plain = var->count == 0 && length >= 1 && length <= CMD_VARKEY_SIZE;
  if (plain) {
    if (CslVariable* v = findReference(ctx, target, var, name, length)) return assign(v, value) ? v : nullptr;
  }
  return cslSetVariable(ctx, 0, var->count > 0, name, length, value);
}

int cslStatementVariableLookup(ExpContext* e, Lexeme* contextItem, Lexeme* variable, Lexeme* result) {
  auto* ctx = static_cast<CslConsole*>(e->user.console);
  const char* name = variable->pointer;
  int length = lexLength(variable);
  if (e->check) {
    int base = arrayBase(name, length);
    int baseLength = (base >= 0 ? base : length) - (name[0] == '@' ? 1 : 0);
    if (baseLength > kMaxBaseName)
      return expError(e, 0, "Variable name of '%.*s' is larger than the limit of %d characters.",
                      base >= 0 ? base : length, name, kMaxBaseName);
    checkModeValue(name, result);
    return 1;
  }
  if (cmdResponseEnumeration(ctx, contextItem, variable, result)) return 1;
  if (lookupValue(ctx, e, variable, name, length, result, cmdExpressionCopies(e))) return 1;
  char shown[200];
  expGetFullVariableName(name, length, shown, sizeof shown);
  if (name[0] == '_') return expError(e, 0, "Unrecognised system Variable '%s'.", shown);
  return expError(e, 0, "Variable '%s' is not defined in the current scope.", shown);
}

// Cached expressions are the texts of EVAL, which may call user functions too.
int cmdExpressionCopies(const ExpContext* e) {
  return e->user.spare == kCopies || (e->flags & EXP_CACHED) ? 1 : 0;
}

namespace {

// Calls of script functions, by-reference built-ins and EVAL run script code.
bool runsScript(const ExpOperator* op) {
  return (op->flags & EXP_OP_USER) || op->byReference ||
         ((op->flags & EXP_OP_FUNCTION) && std::strcmp(op->name, "EVAL") == 0);
}

}  // namespace

void cmdMarkCopies(ExpContext* e) {
  for (const Lexeme* item = e->outputHead; item; item = item->next) {
    if (item->type == LEX_OP && runsScript(item->value.op)) {
      e->user.spare = kCopies;
      return;
    }
  }
}

int cmdExpressionUsesScript(const ExpContext* e) {
  for (const Lexeme* item = e->outputHead; item; item = item->next) {
    if (item->type == LEX_OP && runsScript(item->value.op)) return 1;
    if (lexBase(item->type) == LEX_VAR && item->pointer &&
        (item->pointer[0] == '@' || item->pointer[0] == '_')) {
      return 1;
    }
  }
  return 0;
}
