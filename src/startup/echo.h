// The echo lines of commands and the command line reset after a command, shared
// by the dispatcher and the local commands.
#pragma once

struct CslConsole;
struct CslLine;

// Adds the echo line of a command: by the reader's echo rules, or hidden (still
// stored, shown only with the non-echoed lines).  Null when it could not be stored.
CslLine* cslEchoCommand(CslConsole* ctx, const char* text, int length, int hidden);
// Empties the command line after a command, except after an internal one.
void cslResetCommandLine(CslConsole* ctx, int kind);
