// Client-table mode: MQSC commands run against a client channel table instead
// of a queue manager, answered and counted like a queue manager's replies.
#pragma once

struct CslConsole;

struct CslLine;

// Runs one MQSC command against the current table (the dispatcher's route in
// client-table mode); 1 when it succeeded.  echo (or null) receives the echo
// line, under which the replies stand once this returns.
int IssueClientCommand(CslConsole* ctx, const char* text, int length, int kind, CslLine** echo = nullptr);
// Enters client-table mode with a binary or JSON table ("*" the default table);
// 1 when entered.
int cslCCDTMode(CslConsole* ctx, int json, const char* fileName);
// =merge: copies the channels of another table whose names match the pattern
// into the current one (existing ones only with replace); 1 when it ran.
int cslMergeCCDT(CslConsole* ctx, const char* sourceTable, const char* pattern, int replace);
