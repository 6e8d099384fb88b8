// The keyword parser of the local commands: splits a command into its items,
// checks them against a command table and answers help requests.
#pragma once
#include <cstddef>
#include <cstdint>

struct CslCommand;

constexpr int CSL_MAX_ITEMS = 20;

// One item: the command word or a keyword, and its value (or null).  Both point
// into the parser's work buffer and are NUL-terminated.
struct CslCommandItem {
  const char* keyword;
  const char* value;
  const CslCommand* entry;  // the table entry it matched
};

struct CslParsedCommand {
  int32_t count;
  CslCommandItem items[CSL_MAX_ITEMS];
};

// Receives the parser's output: with echo set the text is the command shown as
// an echoed line, with error set an error line, otherwise an information line.
using ErrorReport = void (*)(void* context, int echo, int error, const char* text, int length);

// Splits text[start, length) into items in work (workSize bytes) and checks them
// against table; non-zero when the command is valid and should run, 0 when it
// was invalid or a help request (both already answered through report).
int ParseCommand(const char* text, int length, int start, char* work, size_t workSize,
                 const CslCommand* table, CslParsedCommand* parsed, int width,
                 ErrorReport report, void* context);
// Checks parsed items against table; 1 when valid.
int CheckCommand(const char* text, int length, const CslCommand* table,
                 CslParsedCommand* parsed, ErrorReport report, void* context);

// Help: every visible command; the syntax of one command; one keyword's values.
void CommandsHelp(const CslCommand* table, int width, ErrorReport report, void* context);
void CommandHelp(const CslCommand* command, int width, ErrorReport report, void* context);
void CommandFieldHelp(const CslCommand* command, const CslCommand* field, int width,
                      ErrorReport report, void* context);

// The value of the first item whose keyword is name (without regard to case);
// null when absent or given without a value.  present (when given) says whether
// the keyword was there at all.
const char* cslItemValue(const CslParsedCommand* parsed, const char* name, int* present = nullptr);
// The first item whose keyword is name, or null.
const CslCommandItem* cslFindItem(const CslParsedCommand* parsed, const char* name);
// 1 when the item's value means yes: a keyword of on/off values is off only with
// "off", any other keyword is no only with "no"; no value means yes.
int cslItemIsYes(const CslCommandItem& item);
// cslItemIsYes of the keyword name, or absent when it is not there.
int cslOptionIsYes(const CslParsedCommand* parsed, const char* name, int absent);
