// The function tree and function definitions.
#include "script/funcdef.h"

#include <cstring>

#include "common/memory.h"
#include "startup/console.h"

namespace {

// Keys are fixed buffers of kKeySize bytes, zero-padded and compared over the whole buffer, so
// look-up is exact and keeps the case as written.
constexpr int kKeySize = CMD_NAME_SIZE;

// The zero-padded key of a name; false when the name is too long for one.
bool makeKey(const char* name, int length, char* key) {
  // Empty names are refused, and so is a name of kKeySize bytes or more, so every key keeps at
  // least one zero byte after the name.
  if (length < 1 || length >= kKeySize) return false;
  std::memset(key, 0, kKeySize);
  std::memcpy(key, name, static_cast<size_t>(length));
  return true;
}

// Hands the tokenizer the operator of any node in the function tree, including one made by
// cmdMakeFunction but not yet defined; there is no look-up without a console.
ExpOperator* findForTokenizer(const ExpUserContext* user, const char* name, int length) {
  auto* ctx = static_cast<CslConsole*>(user ? user->console : nullptr);
  if (!ctx) return nullptr;
  FunctionDef* def = cmdFindFunction(ctx, name, length);
  return def ? &def->op : nullptr;
}

// Frees only the parameters and body; the node, its name and its operator stay, because parsed
// expressions and calls point at them.
void freeDefinition(FunctionDef* def) {
  cmdListFree(&def->body);
  CSFreeMemInd(def->params);
  def->paramCount = 0;
}

// Called by CSTreeDelete for each node; it clears the draft's back-link so that a draft settled
// later finds def null and is only discarded.
void freeNode(void* node, void*) {
  auto* def = static_cast<FunctionDef*>(node);
  freeDefinition(def);
  if (def->draft) def->draft->def = nullptr;
}

}  // namespace

FunctionDef* cmdFindFunction(CslConsole* ctx, const char* name, int length) {
  char key[kKeySize];
  if (!makeKey(name, length, key)) return nullptr;
  return static_cast<FunctionDef*>(CSTreeFind(ctx->script.functions, key, kKeySize));
}

FunctionDef* cmdMakeFunction(CslConsole* ctx, const char* name, int length) {
  // An existing node is reused, so a later definition replaces the body of the same node rather
  // than making a new one.
  if (FunctionDef* def = cmdFindFunction(ctx, name, length)) return def;
  // CSTreeAdd stores a copy of this zeroed record, which is why the operator below is set on the
  // stored node and not on record.
  FunctionDef record{};
  if (!makeKey(name, length, record.name)) return nullptr;
  auto* def = static_cast<FunctionDef*>(
      CSTreeAdd(&ctx->script.functions, "cmdFUNCTION", 0, &record, sizeof record, kKeySize));
  if (!def) return nullptr;
  // The operator record names the node's own copy of the name.
  def->op = ExpOperator{def->name, 20, 8, EXP_OP_USER, nullptr, -1, 0, 0, EXP_NONE};
  expInitOperator(&def->op);
  return def;
}

int cmdFunctionParamCount(const FunctionDef* def) {
  // A pending draft's count wins, so calls read after a new func header are checked against the
  // new parameter list before the draft is applied.
  return def->draft ? def->draft->paramCount : def->paramCount;
}

CmdFuncDraft* cmdNewDraft(FunctionDef* def) {
  auto* draft = static_cast<CmdFuncDraft*>(CSGetMem(sizeof(CmdFuncDraft), "cmdFNCDRAFT"));
  if (!draft) return nullptr;
  *draft = CmdFuncDraft{};
  draft->def = def;
  // The function points at its newest draft only; an older draft keeps its own link to def.
  def->draft = draft;
  return draft;
}

void cmdApplyDraft(CmdFuncDraft* draft) {
  FunctionDef* def = draft->def;
  if (def) {
    freeDefinition(def);
    def->params = draft->params;
    def->paramCount = draft->paramCount;
    def->body = draft->body;
    def->counter = draft->counter;
    std::memcpy(def->fileName, draft->fileName, sizeof def->fileName);
    def->line = draft->line;
    def->defined = 1;
    // Only the newest draft clears the function's link; a newer draft keeps it.
    if (def->draft == draft) def->draft = nullptr;
    // Ownership has moved to def, so cmdDiscardDraft must not free these.
    draft->params = nullptr;
    draft->body = CmdList{};
  }
  cmdDiscardDraft(draft);
}

void cmdDiscardDraft(CmdFuncDraft* draft) {
  if (draft->def && draft->def->draft == draft) draft->def->draft = nullptr;
  cmdListFree(&draft->body);
  CSFreeMem(draft->params);
  CSFreeMem(draft);
}

void cmdSettleDrafts(CmdFuncDraft** chain, int apply) {
  // Each draft is unlinked before it is settled, so the chain ends empty; drafts marked failed are
  // discarded even when apply is set.
  while (CmdFuncDraft* draft = *chain) {
    *chain = draft->next;
    if (apply && !draft->failed) {
      cmdApplyDraft(draft);
    } else {
      cmdDiscardDraft(draft);
    }
  }
}

void cmdInstallFunctionFinder() { expSetFunctionFinder(findForTokenizer); }

void cmdFreeFunctions(CslConsole* ctx) { CSTreeDelete(&ctx->script.functions, freeNode, nullptr); }
