// Line-mode output: lines of the store written to standard output and to the
// copy file of "=output", with the separator rules of plain files.
#pragma once
#include <cstdio>

struct CslConsole;
struct CslLine;

struct CslLineOut {
  FILE* copyFile;  // "=output" file, or null
  FILE* stream;    // line-mode stream (standard output)
};

// Writes one line to the copy file and, in line mode, to the line-mode stream
// (buffered: cslFlushFileMode flushes both once its lines are written).
void cslWriteFileMode(CslConsole* ctx, CslLine* line);
// Writes the lines added since the last flush; with all 0 it stops at a
// command whose replies are still being collected.
void cslFlushFileMode(CslConsole* ctx, int section, int all);
