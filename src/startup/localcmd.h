// Local "=" commands: the entry from the dispatcher, the handlers of the command
// table, and the state of the console record they keep.
#pragma once
#include <cstdint>

#include "startup/cmdparse.h"

struct CslConsole;

constexpr int CSL_LOCAL_MAX = 999;        // longer local commands are refused
constexpr int CSL_ANSWER_SIZE = 301;      // 300 characters of a confirmation answer
constexpr int CSL_CCDTFILE_SIZE = 301;

// State of the local commands in the console record.
struct CslLocal {
  uint8_t countCmds;       // command success and failure are counted
  uint8_t countDisplay;    // DISPLAY commands are counted
  uint8_t emptyDisplayFails;
  int32_t ccdtMode;        // client-table mode: MQSC commands go to the table editor
  int32_t ccdtJson;        // the table is the JSON kind
  char ccdtFile[CSL_CCDTFILE_SIZE];  // "*": the default table
  int32_t pyloMode;        // commands go to the Pylo command queue
  int32_t repeating;       // "=repeat" runs
  int32_t showParse;       // the command-line parse information is shown
  void* frame;             // script frame of the local command being run
  const char* currentCommand;  // text of the local command being run
  int32_t echoPending;     // its echo waits for the connection, or for its first error
};

// What the request thread reports back for the steps of "=clear" (the user value
// of those requests): the reason, the current depth (qdepth) and the count of
// messages removed (qempty).  reason stays -1 until the request thread sets it.
struct CslClearResult {
  int32_t reason;
  int32_t depth;
  int32_t removed;
};

// Sets the defaults of the local command state.
void cslInitialiseLocal(CslConsole* ctx);

// In file mode: "Command '%s' ignored in file mode" and 1; otherwise 0.
int cslCheckNotFilemode(CslConsole* ctx, const char* text);
// Asks a question; 1 when the answer starts with "Y" or "y".
int cslConfirm(CslConsole* ctx, const char* question);

// Output of the local commands: error and information lines of the current request.
void cslLocalError(CslConsole* ctx, const char* text);
void cslLocalInfo(CslConsole* ctx, const char* text);
// The ErrorReport of ParseCommand that writes to the output area; context is the
// console record.
void cslReportToConsole(void* context, int echo, int error, const char* text, int length);

// Handlers of the command table.
int cslDoCacheCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoCCDTCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int DoVersionCheck(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoClsCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoClearCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoColourCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoConnectCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoCountCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoDisconnectCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoEchoCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoImportCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoKeyCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoKeynameCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoMergeCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoPYLOCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoMQSCCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoOutputCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoPurgeCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoRepeatCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoSetCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoShowCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
int cslDoSynonymCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed);
