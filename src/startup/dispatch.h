// Command dispatch: every complete command from the script reader arrives at
// cslIssueCommand.
//
// This build routes "end" and "quit" only: the MQSC engine, the local "="
// commands and the script statements of later work are answered with an error
// line saying that the command is not available in this build.
#pragma once

struct CslConsole;

// Command kinds.
constexpr int CSL_KIND_MQSC = 1;
constexpr int CSL_KIND_LOCAL = 2;
constexpr int CSL_KIND_INTERNAL = 3;  // not echoed
constexpr int CSL_KIND_SCRIPT_MQSC = 4;
constexpr int CSL_KIND_CLEAR = 5;

// Runs one command.
void cslIssueCommand(CslConsole* ctx, const char* text);
// Runs one local "=" command of the given kind, issued by frame (or none).
void cslIssueLocalCommand(CslConsole* ctx, void* frame, const char* text, int kind);
