// Synonyms: short names that stand for command texts, kept in name order
// (without regard to case) and saved in the configuration file.
#pragma once
#include <cstdint>

#include "common/tree.h"

struct CslConsole;

constexpr int CSL_SYNONYM_MAX = 10;

// One synonym (tree node, tag "SYNONYM"): key, name and command in one block.
struct Synonym {
  char key[CSL_SYNONYM_MAX + 1];   // name folded to lower case, NUL-padded
  char name[CSL_SYNONYM_MAX + 1];  // name as defined
  int32_t length;                  // command length
  char command[1];
};

struct CslSynonyms {
  CSTreeNode* root;
  int32_t count;
};

// Defines, replaces (command given) or deletes (command null or empty) a
// synonym; 1 when the store changed, 0 when the name or command was refused.
int cslAddSynonym(CslConsole* ctx, const char* name, const char* command);
// The synonym whose name has exactly that length and matches without regard to case.
const Synonym* cslFindSynonym(CslConsole* ctx, const char* name, int length);
// The first synonym in name order, and the one after it.
const Synonym* cslFirstSynonym(CslConsole* ctx);
const Synonym* cslNextSynonym(const Synonym* synonym);
// 1 when the command would call name again through its synonyms (the chain has
// been reported).
int cslCheckSynChain(CslConsole* ctx, const char* name, const char* command);
void cslFreeSynonyms(CslConsole* ctx);
// 1 when text is a "=syn" command: its cmd() text is stored as written, to be
// substituted when the synonym runs.
int cslIsSynonymCommand(const char* text);
// 1 when a "=syn" command parsed earlier in the current parse (a command file
// parsed before it runs) defines the synonym name, and no later one deletes it.
int cslSynonymDefinedAhead(CslConsole* ctx, const char* name, int length);
