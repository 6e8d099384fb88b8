// The local command table `CslCommands`: every "=" command with its keywords,
// their values, descriptions for the help, and the handler that runs it.
#pragma once
#include <cstdint>

struct CslConsole;
struct CslParsedCommand;

// Runs a parsed local command: console record, text, kind, parsed items.
using CslCommandHandler = int (*)(CslConsole* ctx, const char* text, int kind,
                                  CslParsedCommand* parsed);

constexpr uint32_t CSL_CMDF_LIST = 1;  // the keyword takes a list of values

// One entry of a command, keyword or value table; a table ends with a null name.
// Names: "=word" for a command, the keyword for a parameter, the value word for a
// value.  A leading "~" hides the entry from the help.  In a value table "!t" is
// the title (its description is the placeholder shown in the syntax), "<number>"
// and "<value>" stand for free text (their description is a note), and an empty
// name lets the keyword stand without a value.
struct CslCommand {
  const char* name;
  const char* description;
  const CslCommand* params;
  const CslCommand* values;
  uint32_t flags;
  CslCommandHandler handler;
};

extern const CslCommand CslCommands[];

// Names of value-table entries with a special meaning.
constexpr const char* CSL_VALUE_TITLE = "!t";
constexpr const char* CSL_VALUE_NUMBER = "<number>";
constexpr const char* CSL_VALUE_TEXT = "<value>";

// Builds the keyword tables that come from other tables (the settings, the MQ
// releases); CslCommands is complete once this has run.  Safe to call again.
void cslInitialiseCommandTables();

// The entry of a table whose name (a leading "~" ignored) equals name, without
// regard to case, or null.
const CslCommand* cslFindEntry(const CslCommand* table, const char* name, int length);
// The name without its "~".
const char* cslEntryName(const CslCommand* entry);
// 1 when the entry's value table lets it stand without a value.
int cslValueOptional(const CslCommand* entry);

// Keyword tables built from the settings table and the release table.
extern CslCommand SetParams[];
extern CslCommand ColourParams[];
extern CslCommand CacheParams[];
extern CslCommand CcdtParams[];
