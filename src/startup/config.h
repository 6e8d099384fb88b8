// The configuration file "tamlo.cfg": where it lives, how it is loaded at
// start-up and how it is saved (through a file of its own, then renamed).
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/list.h"

struct CslConsole;

constexpr int CSL_PATH_SIZE = 1024;
constexpr int CSL_ERRTEXT_SIZE = 1200;
constexpr int CSL_CONFIG_LINE = 20000;  // longest configuration line read

// Key binding lines of the file, kept as read until the key table takes them
// over, so that a save writes them back unchanged.
constexpr int CSL_KEPT_KEYNAME = 1;  // keyname/seq
constexpr int CSL_KEPT_KEYACT = 2;   // key/act/ko
constexpr int CSL_KEPT_KEYCMD = 3;   // key/cmd/ko

struct CslConfigState {
  int32_t changed;     // the configuration must be saved
  int32_t unreadable;  // the file exists but could not be read: never overwrite it
  char path[CSL_PATH_SIZE];  // configuration file loaded (or to be written)
  CSListAnchor keptLines;    // CslKeptLine items
};

// One kept line: its kind and its items as "key\0value\0" pairs.
struct CslKeptLine {
  CSListItem header;
  int32_t kind;
  int32_t items;
  int32_t size;  // bytes of text
  char text[1];
};

// The configuration directory into buffer; 0 with the error text in buffer on
// failure.
int cslGetConfigDir(CslConsole* ctx, char* buffer, size_t size);
// directory + "/" + name, or name alone when the directory is empty; 0 when it
// does not fit.
int cslBuildFileName(char* buffer, size_t size, const char* directory, const char* name);
// Loads the configuration; 0 (with errorText) only when the directory cannot be
// determined.  A missing file keeps the defaults.
int cslLoadConfig(CslConsole* ctx, char* fileName, size_t fileNameSize, char* errorText,
                  size_t errorSize);
// Saves the configuration when it is marked as changed; 0 with errorText on failure.
int cslSaveConfig(CslConsole* ctx, char* errorText, size_t errorSize);
// Frees the kept key lines.
void cslFreeConfigState(CslConsole* ctx);
