// The command history: issued commands, most recent first, bounded by the
// cmdhist setting.
#pragma once
#include <cstdint>

struct CslConsole;

// One entry (tag "CMDHIST").
struct CslHistEntry {
  CslHistEntry* older;
  CslHistEntry* newer;
  int32_t length;
  char text[1];
};

struct CslHistory {
  CslHistEntry* newest;
  CslHistEntry* oldest;
  int32_t count;
  CslHistEntry* browse;  // entry shown by the command-line editor
};

// Records a command: an equal one (ignoring case) moves to the front.
void cslSaveCommandHistory(CslConsole* ctx, const char* text, int length);
// Frees every entry.
void cslFreeCommandHistory(CslConsole* ctx);
// Drops the oldest entries beyond the cmdhist setting.
void cslTrimCommandHistory(CslConsole* ctx);
