// The dispatcher's calls into the script reader and executor, in one place:
// running an expanded command text, command substitution, and the parameters a
// synonym hands to its expansion.
#pragma once
#include <cstdio>

struct CslConsole;

// Runs a text of ";"-separated commands (a synonym's expansion) next.
void cslRunCommandText(CslConsole* ctx, const char* text);
// Command substitution of a command holding "<": 1 when the command is done
// (substituted and run, or nothing to run), 0 when it is to be issued as it is.
int cslSubstituteCommand(CslConsole* ctx, const char* text);
// 1 when the command being issued is the result of a substitution.
int cslIssuingSubstituted(CslConsole* ctx);
// Makes parms (the text in a synonym's brackets) the parameter array of the
// expansion; 0 when it could not be built.
int cslSetExpansionParms(CslConsole* ctx, const char* parms, int length);
// "=show func(pattern)": the user functions whose names match, with their
// statements when list is set.
void cslShowFunctions(CslConsole* ctx, const char* pattern, int list);

// How an imported file runs.
constexpr unsigned CSL_IMPORT_QUIET = 1;    // its commands are not echoed
constexpr unsigned CSL_IMPORT_SOF = 2;      // it stops at the first failure
constexpr unsigned CSL_IMPORT_HISTORY = 4;  // its commands go into the command history

// 1 while a function runs or is being defined (=import is refused then).
int cslInFunction(CslConsole* ctx);
// Runs the open command file (named path) in place of the "=import" of frame;
// parms (or null) become its parameter variables.  Takes the file over; 1 when
// it was parsed and run.
int cslImportFile(CslConsole* ctx, void* frame, FILE* file, const char* path, const char* parms,
                  unsigned flags);
