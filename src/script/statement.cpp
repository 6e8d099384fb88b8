// Statement records and the lists that hold them.
#include "script/statement.h"

#include <cstddef>
#include <cstring>

#include "common/memory.h"
#include "script/expression.h"
#include "script/reader.h"

ScriptCommand* cmdNewCommand(int kind, const char* text, int length) {
  if (!text) text = "";
  if (length < 0) length = static_cast<int>(std::strlen(text));
  // The record is the header up to text plus the characters and a NUL. For length 5, that is
  // offsetof(text) + 6 bytes.
  size_t size = offsetof(ScriptCommand, text) + static_cast<size_t>(length) + 1;
  auto* s = static_cast<ScriptCommand*>(CSGetMem(size, "CMDSTMT"));
  if (!s) return nullptr;
  // Only the header is zeroed; the text part is filled by the copy below.
  std::memset(s, 0, offsetof(ScriptCommand, text));
  s->kind = kind;
  s->length = length;
  std::memcpy(s->text, text, static_cast<size_t>(length));
  s->text[length] = '\0';
  return s;
}

void cmdFreeCommand(ScriptCommand* s) {
  if (!s) return;
  // Only an assignment's partner owns anything: the target expression. For other kinds it is a
  // link to another statement or a function.
  if (s->kind == CMD_ASSIGNMENT) expDeleteExpression(&s->partner.target);
  // A call's parameter expressions are chained through their link fields.
  while (ExpContext* e = s->expression) {
    // The head moves on before e is detached and deleted, so each parameter expression is freed on
    // its own.
    s->expression = e->link;
    e->link = nullptr;
    expDeleteExpression(&e);
  }
  if (CmdImport* import = s->import) {
    cmdCloseContext(&import->context);
    CSFreeMem(import->parms);
    CSFreeMem(import);
  }
  CSFreeMem(s);
}

void cmdListAppend(CmdList* list, ScriptCommand* s) { cmdListInsertAfter(list, list->last, s); }

void cmdListInsertAfter(CmdList* list, ScriptCommand* after, ScriptCommand* s) {
  s->prev = after;
  // With a null after, the statement goes in front of the old first one. Without a successor, it
  // becomes the last.
  s->next = after ? after->next : list->first;
  if (s->next) {
    s->next->prev = s;
  } else {
    list->last = s;
  }
  if (after) {
    after->next = s;
  } else {
    list->first = s;
  }
}

void cmdListUnlink(CmdList* list, ScriptCommand* s) {
  if (s->prev) {
    s->prev->next = s->next;
  } else {
    list->first = s->next;
  }
  if (s->next) {
    s->next->prev = s->prev;
  } else {
    list->last = s->prev;
  }
  // The cleared links meet the rule that cmdFreeCommand takes only unlinked statements.
  s->next = s->prev = nullptr;
}

void cmdListFree(CmdList* list) {
  while (ScriptCommand* s = list->first) {
    cmdListUnlink(list, s);
    cmdFreeCommand(s);
  }
}

int cmdIsDebugPoint(int kind) {
  switch (kind) {
    case CMD_LINE: case CMD_MULTILINE: case CMD_BLANK: case CMD_COMMENT: case CMD_ERROR:
    case CMD_IMPORTBEGIN: case CMD_IMPORTEND: case CMD_INSERTBEGIN: case CMD_INSERTEND:
    case CMD_VAR:
      // Source lines, comments, errors, var, and the import and insert markers are not stops.
      return 0;
    default:
      return 1;
  }
}

int cmdIsLoop(int kind) { return kind == CMD_WHILE || kind == CMD_FOREACH || kind == CMD_FORITEM; }

int cmdIsBlockOpener(int kind) { return cmdIsLoop(kind) || kind == CMD_IF || kind == CMD_FUNC; }

int cmdIsWithin(const ScriptCommand* s, const ScriptCommand* block) {
  // The walk starts at the parent, so a block is never within itself.
  for (const ScriptCommand* p = s->parent; p; p = p->parent)
    if (p == block) return 1;
  return 0;
}
