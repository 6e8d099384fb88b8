// Passwords of connections: the prompt, reading a password without echo, and the
// process-wide cache of passwords that worked (never written to disk).
#pragma once
#include <cstddef>

struct CslConsole;

constexpr int CSL_PASSWORD_MAX = 100;  // characters read at a password prompt
constexpr int CSL_PROMPT_TEXT_SIZE = 200;

// The prompt text: "User(%s) password > ", or "QM(%s) User(%s) password > "
// when the template names a queue manager.
void cslPasswordPrompt(CslConsole* ctx, char* buffer, size_t size);
// Reads a password from a terminal without echo (each character shown as "*");
// buffer holds at least max + 1 bytes.  Returns the length; 0 with an empty
// password when standard input is not a terminal.
int cslReadHiddenData(CslConsole* ctx, char* buffer, int max);

// The cache, keyed by queue manager name (case-sensitive).  Find copies the
// entry's texts (tag "PARM") into *user and *password; 1 when found.
int cslFindPasswordCache(const char* qm, char** user, char** password);
void cslStorePasswordCache(const char* qm, const char* user, const char* password);
void cslRemovePasswordCache(const char* qm);
// Removes the entry of the template's target queue manager.
void cslFreePasswordCacheQm(CslConsole* ctx);
// Empties the cache (at exit).
void cslFreePasswordCache();

// A copy of text with tag "PARM", or null.
char* cslCopyParm(const char* text);
