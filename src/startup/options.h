// Command-line options: the option table, the usage text and the option reader.
#pragma once
#include <cstdio>

// Bits of the debug option word ("-D" letters).
constexpr unsigned DBG_G = 1;
constexpr unsigned DBG_K = 2;  // key-information display
constexpr unsigned DBG_E = 4;
constexpr unsigned DBG_L = 8;
constexpr unsigned DBG_S = 16;
constexpr unsigned DBG_B = 32;
constexpr unsigned DBG_D = 64;
constexpr unsigned DBG_M = 128;
constexpr unsigned DBG_P = 256;
constexpr unsigned DBG_C = 512;  // curses usage on the settings page

constexpr int CSL_NAME_SIZE = 51;  // at most 50 bytes of an option name
constexpr int CSL_OPTION_ERROR = 132;

struct OptionDef {
  char letter;
  bool takesValue;
  const char* usage;  // null: not in the usage text
};

// Ends with letter 0.
extern const OptionDef Options[];

// What the options asked for.
struct CslOptions {
  char qmgr[CSL_NAME_SIZE];
  char cmdq[CSL_NAME_SIZE];
  char replyq[CSL_NAME_SIZE];
  char replyPrefix[CSL_NAME_SIZE];
  char via[CSL_NAME_SIZE];
  bool client;
  const char* channelDef;
  bool ccdtBinary;
  bool ccdtJson;
  const char* ccdtFile;
  const char* initialCommands;
  int columns;  // -1 when absent
  int width;    // -1 when absent
  const char* filePath;
  const char* vaskFile;
  const char* inputFile;
  bool fileMode;
  bool stopOnError;
  bool forceSave;
  bool noEcho;
  bool noImplicitConnect;
  bool debugMode;
  bool debugTrace;
  bool capture;
  unsigned debugOpt;
};

// Where messages go before the console record exists (standard error).
extern FILE* cslMessageStream;

// Writes the usage text.
void Usage(FILE* f);
// Reads the options; 0 to go on, else the exit status (the message has been
// written to err, which becomes the message stream).  Starts tracing ("-T") and capture ("-D capture:") as asked.
int cslParseOptions(int argc, char** argv, CslOptions* options, FILE* err);
