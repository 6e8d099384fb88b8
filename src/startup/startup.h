// Program start-up: options, console record, run loop and exit sequence.
#pragma once
#include <cstddef>

struct CslConsole;

// Runs the whole program; returns the exit status.
int cslMain(int argc, char** argv);

// Creates and initialises the console record; 0 on success (the record in
// *ctx), non-zero on failure (*ctx left null, the message on standard error).
int cslInit(CslConsole** ctx, int fileMode);
// Releases everything the console record holds, and the record.
void cslTerm(CslConsole* ctx);
// Stores a path, without leading blanks and trailing blanks and slashes, as the
// filepath setting.
void cslSetDefaultPath(CslConsole* ctx, const char* path);

// The implicit connect command of this run ("=conn ..."), or "".
extern const char* InitialConnectCommand;
// Debug option word ("-D" letters).
extern unsigned cslDebugOpt;
