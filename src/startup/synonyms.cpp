// The synonym store: a tree ordered by the name folded to lower case.
#include "startup/synonyms.h"

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/memory.h"
#include "common/text.h"
#include "console/linestore.h"
#include "script/statement.h"
#include "startup/console.h"

namespace {

// The tree compares all kKeyLength bytes, so keys are NUL-padded to this full length.
constexpr int kKeyLength = CSL_SYNONYM_MAX + 1;
constexpr int kMaxChain = 100;  // deeper chains are reported as recursion
// Punctuation allowed in a synonym name besides letters and digits.
constexpr const char* kNameChars = "-_.<>[]";

void errorLine(CslConsole* ctx, const char* text) {
  cslAddLine(ctx, nullptr, nullptr, text, -1, CSL_LT_LOCALERR, CSL_CURRENT_GROUP);
}

// Zero-fills first, so "Ab" and "AB" give the same key and a short name's trailing bytes are all
// NUL; at most CSL_SYNONYM_MAX characters are taken.
void makeKey(const char* name, int length, char* key) {
  std::memset(key, 0, kKeyLength);
  for (int i = 0; i < length && i < CSL_SYNONYM_MAX; i++) {
    key[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
}

// False with the message written when the name may not be a synonym.
bool validName(CslConsole* ctx, const char* name) {
  char text[200];
  if (std::strlen(name) > CSL_SYNONYM_MAX) {
    errorLine(ctx, "Please keep the synonym to 10 chaarcters or less");
    return false;
  }
  // Only reached with at most CSL_SYNONYM_MAX characters, so the name fits in text. An empty name
  // passes every check, which is why cslAddSynonym refuses it first.
  if (std::isdigit(static_cast<unsigned char>(name[0]))) {
    std::snprintf(text, sizeof text, "Name '%s' can not start with a number", name);
    errorLine(ctx, text);
    return false;
  }
  for (const char* p = name; *p; p++) {
    if (!std::isalnum(static_cast<unsigned char>(*p)) && !std::strchr(kNameChars, *p)) {
      std::snprintf(text, sizeof text, "Name '%s' contains invalid character '%c'.", name, *p);
      errorLine(ctx, text);
      return false;
    }
  }
  return true;
}

// Splits a command text at ";" outside quotes; calls visit(first word, length)
// for each command until it returns true.
template <class Visit>
bool forEachFirstWord(const char* text, Visit visit) {
  // Example: "DIS Q(A);PING QMGR" visits "DIS" and then "PING". A ';' inside quotes, as in "ECHO
  // 'a;b'", does not split. A word ends at a blank or '(', and empty segments are skipped.
  const char* p = text;
  while (*p) {
    while (*p == ' ' || *p == ';') p++;
    const char* start = p;
    char quote = 0;
    for (; *p && (quote || *p != ';'); p++) {
      if (quote && *p == quote) {
        quote = 0;
      } else if (!quote && (*p == '\'' || *p == '"')) {
        quote = *p;
      }
    }
    const char* word = start;
    while (word < p && *word != ' ' && *word != '(') word++;
    // A segment that starts with '(' has no first word and is not visited.
    if (word > start && visit(start, static_cast<int>(word - start))) return true;
  }
  return false;
}

struct ChainLevel {
  const char* name;
  int length;
  const char* command;
};

// Depth-first search through synonym definitions. On success, chain holds the path from the new
// definition to the command that calls name again. On failure, each level pops what it pushed, so
// chain is back to its entry state. More than kMaxChain levels counts as reaching name.
bool chainReaches(CslConsole* ctx, const char* name, std::vector<ChainLevel>& chain) {
  if (static_cast<int>(chain.size()) > kMaxChain) return true;
  return forEachFirstWord(chain.back().command, [&](const char* word, int length) {
    // The synonym being redefined may still be stored under its old command, so a first word equal
    // to name is caught here before any lookup.
    if (length == static_cast<int>(std::strlen(name)) && memicmp(word, name, length) == 0) {
      return true;
    }
    const Synonym* next = cslFindSynonym(ctx, word, length);
    // A word that is not a synonym ends only this branch; the callback goes on with the next
    // command of the same text.
    if (!next) return false;
    chain.push_back({next->name, static_cast<int>(std::strlen(next->name)), next->command});
    if (chainReaches(ctx, name, chain)) return true;
    chain.pop_back();
    return false;
  });
}

// A length outside 1..CSL_SYNONYM_MAX returns null without searching and leaves *node as the
// caller set it, which is why callers start it at nullptr.
Synonym* findNode(CslConsole* ctx, const char* name, int length, void** node) {
  if (length <= 0 || length > CSL_SYNONYM_MAX) return nullptr;
  char key[kKeyLength];
  makeKey(name, length, key);
  *node = CSTreeFind(ctx->synonyms.root, key, kKeyLength);
  return *node ? CSTreeData<Synonym>(*node) : nullptr;
}

bool insertSynonym(CslConsole* ctx, const char* name, const char* command) {
  int length = static_cast<int>(std::strlen(command));
  // One block: the tree node header, then the Synonym with its command inline. Example: a command
  // of 8 characters needs sizeof(CSTreeNode) + offsetof(Synonym, command) + 9 bytes.
  size_t size = sizeof(CSTreeNode) + offsetof(Synonym, command) + length + 1;
  std::vector<char> record(size, 0);
  auto* s = reinterpret_cast<Synonym*>(record.data() + sizeof(CSTreeNode));
  makeKey(name, static_cast<int>(std::strlen(name)), s->key);
  // Keeps the name as written; the key above holds the folded form used for ordering.
  std::snprintf(s->name, sizeof s->name, "%s", name);
  s->length = length;
  std::memcpy(s->command, command, length + 1);
  if (!CSTreeAdd(&ctx->synonyms.root, "SYNONYM", 0, record.data(), size, kKeyLength)) {
    // A failed add marks the run with an internal error and leaves the count unchanged.
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return false;
  }
  ctx->synonyms.count++;
  return true;
}

// The name a "=syn(name)" command defines or deletes (null when text is not
// one); *defines tells whether it has a cmd() with a command.
const char* synonymCommandName(const char* text, int length, int* nameLength, bool* defines) {
  // Example: "=syn(ab ) cmd(dis q(*))" returns "ab" with *nameLength 2 and *defines true.
  // "=syn(ab) cmd()" or "=syn(ab)" gives *defines false. "=synx(ab)" is not matched, because only
  // blanks may come between "=syn" and '('.
  const char* end = text + length;
  const char* p = text;
  while (p < end && (*p == ' ' || *p == '\t')) p++;
  if (end - p < 4 || memicmp(p, "=syn", 4) != 0) return nullptr;
  p += 4;
  while (p < end && *p == ' ') p++;
  if (p >= end || *p != '(') return nullptr;
  const char* name = ++p;
  while (p < end && *p != ')') p++;
  if (p >= end) return nullptr;
  *nameLength = static_cast<int>(p - name);
  while (*nameLength > 0 && name[*nameLength - 1] == ' ') --*nameLength;
  while (*nameLength > 0 && *name == ' ') name++, --*nameLength;
  // The search for "cmd(" starts at the ')' closing the name, so a name cannot be taken for the
  // cmd() operand.
  const char* cmd = memifind(p, static_cast<int>(end - p), "cmd(", 4);
  const char* value = cmd ? cmd + 4 : end;
  while (value < end && *value == ' ') value++;
  *defines = cmd && value < end && *value != ')';
  return name;
}

}  // namespace

const Synonym* cslFindSynonym(CslConsole* ctx, const char* name, int length) {
  void* node = nullptr;
  return findNode(ctx, name, length, &node);
}

const Synonym* cslFirstSynonym(CslConsole* ctx) {
  void* node = CSTreeFirst(ctx->synonyms.root);
  return node ? CSTreeData<Synonym>(node) : nullptr;
}

// Steps back from the data to its node header, which relies on the layout insertSynonym builds.
// synonym must therefore come from cslFindSynonym, cslFirstSynonym or cslNextSynonym.
const Synonym* cslNextSynonym(const Synonym* synonym) {
  auto* node = const_cast<char*>(reinterpret_cast<const char*>(synonym)) - sizeof(CSTreeNode);
  void* next = CSTreeNext(node);
  return next ? CSTreeData<Synonym>(next) : nullptr;
}

// The chain starts with the definition being checked, so the report prints the deepest level first
// and this definition last.
int cslCheckSynChain(CslConsole* ctx, const char* name, const char* command) {
  std::vector<ChainLevel> chain{{name, static_cast<int>(std::strlen(name)), command}};
  if (!chainReaches(ctx, name, chain)) return 0;
  errorLine(ctx, "Synonym recursion detected");
  for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
    char text[400];
    // The command is cut at 300 characters; with a name of at most CSL_SYNONYM_MAX and the fixed
    // words, the line fits in text.
    std::snprintf(text, sizeof text, "Synonym '%.*s' has value '%.300s'", level->length,
                  level->name, level->command);
    errorLine(ctx, text);
  }
  return 1;
}

// Steps: validate the name, refuse a definition that leads back to itself, remove any stored
// synonym of that name, then insert the new one unless the command is null or empty.
int cslAddSynonym(CslConsole* ctx, const char* name, const char* command) {
  if (!name || !*name || !validName(ctx, name)) return 0;
  ctx->config.changed = 1;
  if (command && cslCheckSynChain(ctx, name, command)) return 0;
  void* node = nullptr;
  if (findNode(ctx, name, static_cast<int>(std::strlen(name)), &node)) {
    CSTreeDeleteItem(&ctx->synonyms.root, nullptr, nullptr, node, kKeyLength);
    ctx->synonyms.count--;
  }
  if (command && *command) return insertSynonym(ctx, name, command) ? 1 : 0;
  return 1;
}

void cslFreeSynonyms(CslConsole* ctx) {
  CSTreeDelete(&ctx->synonyms.root, nullptr, nullptr);
  ctx->synonyms.count = 0;
}

int cslIsSynonymCommand(const char* text) {
  int nameLength;
  bool defines;
  return synonymCommandName(text, static_cast<int>(std::strlen(text)), &nameLength, &defines) ? 1 : 0;
}

// Walks the parse list from parseFirst to parseLast inclusive, and the last matching "=syn" wins.
// Example: "=syn(a) cmd(x)" followed by "=syn(a)" returns 0.
int cslSynonymDefinedAhead(CslConsole* ctx, const char* name, int length) {
  const CslScriptState& st = ctx->script;
  bool defined = false;
  for (const ScriptCommand* s = st.parseFirst; s; s = s->next) {
    int nameLength;
    bool defines;
    const char* syn = s->kind == CMD_COMMAND
                                   ? synonymCommandName(s->text, s->length, &nameLength, &defines)
                                   : nullptr;
    if (syn && nameLength == length && memicmp(syn, name, static_cast<size_t>(length)) == 0) {
      defined = defines;
    }
    if (s == st.parseLast) break;
  }
  return defined ? 1 : 0;
}
