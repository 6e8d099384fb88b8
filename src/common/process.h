// Starting other programs for scripts, and cached facts about this process.
#pragma once

// Size of the error text block handed to callers of the launchers.
constexpr int CS_ERRTEXT_SIZE = 1000;
constexpr int CS_MAX_PARMS = 32;

// Runs the line through the system shell and waits.  1 when the shell ended
// normally; else 0 and *errorText (a CSGetMem block the caller frees).
int CSIssueCommandSystem(const char* commandLine, int flags, char** errorText);
// Starts the program detached (double fork) without waiting; 1 on success, else
// 0 and *errorText, which carries the exec failure of the program itself.
int CSIssueCommand(const char* commandLine, int flags, char** errorText);
// Splits a writable line in place into at most 32 arguments (argv[0] is the
// program, then a null entry); 0 when the line holds no token.
int CSParseParms(char* line, char** program, char* argv[CS_MAX_PARMS + 1]);

// Login name of the effective user, or "Unknown"; computed once.
const char* CSGetUserId();
// Host name (at most 100 bytes), or "Unknown"; computed once.
const char* CSGetMachineName();
