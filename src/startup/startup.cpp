// The program's entry: options, console record, banner, implicit connect,
// bootstrap, the hand-over to the script reader, and the exit sequence.
#include "startup/startup.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "channeltables/clientcommands.h"
#include "auxiliary/companion.h"
#include "auxiliary/versioncheck.h"
#include "common/buildinfo.h"
#include "common/memory.h"
#include "common/timeutil.h"
#include "common/trace.h"
#include "script/debugger.h"
#include "script/print.h"
#include "startup/bootstrap.h"
#include "startup/capture.h"
#include "startup/console.h"
#include "startup/dispatch.h"
#include "startup/options.h"
#include "startup/summary.h"
#include "vocabulary/mqsc_lookup.h"

// This holds an empty text until buildConnectCommand replaces it with a heap copy of the connect
// command, which then lasts for the run.
const char* InitialConnectCommand = "";
// readOptions copies this from the options, and writeBanner adds the build line only when it is
// nonzero.
unsigned cslDebugOpt = 0;

namespace {

constexpr const char* kTitle = "TAMLO";

// The main read context. readOptions adjusts its echo and line mode before the console record
// exists, and startConsole then points the console at it.
ReadContext gMainContext;
CslOptions gOptions;

// This is used when the run ends before the exit sequence, so an active capture is still saved.
int endEarly(int status) {
  if (CapActive()) CapSave();
  return status;
}

void info(CslConsole* ctx, const char* text) {
  cslAddLine(ctx, nullptr, nullptr, text, -1, CSL_LT_INFO, CSL_CURRENT_GROUP);
}

void error(CslConsole* ctx, const char* text) {
  cslAddLine(ctx, nullptr, nullptr, text, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
}

// The command file, or part of it, did not run: a failure of the run.
void fileFailed(CslConsole* ctx, const char* text) {
  error(ctx, text);
  // Besides the error line, the failure is counted, and that count feeds the exit status.
  cslNoteFailure(ctx);
}

// Columns of the terminal on standard output less one, or 80.
int terminalWidth() {
  struct winsize size{};
  // ws_col must exceed 1 so that the result stays at least 1: 120 columns gives 119. When the
  // ioctl fails, for example because output is not a terminal, the width is 80.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 1) return size.ws_col - 1;
  return 80;
}

// Steps before the console record exists; 0 to go on, else the exit status.
int readOptions(int argc, char** argv) {
  CslOptions& o = gOptions;
  // A nonzero status from parsing the options is returned unchanged as the exit status.
  int status = cslParseOptions(argc, argv, &o, stderr);
  if (status) return status;
  cslDebugOpt = o.debugOpt;
  if (o.noEcho) gMainContext.echo.input = 0;
  if (o.stopOnError) gMainContext.stopOnError = 1;
  if (o.vaskFile) {
    char message[CSL_PATH_SIZE + 100];
    if (!AccessVaskConfig(o.vaskFile, message, sizeof message)) {
      std::fprintf(stderr, "%s\n", message);
      return CSL_OPTION_ERROR;
    }
  }
  bool stdinTerminal = isatty(STDIN_FILENO);
  // File mode is chosen when an input file is named or standard input is not a terminal, and it
  // turns off line-at-a-time reading. It must be set before the debug checks below, which test it.
  if (o.inputFile || !stdinTerminal) {
    o.fileMode = true;
    gMainContext.lineAtATime = 0;
    gMainContext.echo.blank = 0;
  }
  // Debug mode needs file mode and a named input file, so "-i" is required even when standard
  // input is redirected.
  if (o.debugMode && !o.fileMode) {
    std::fputs("Debug mode is only valid in file mode\n", stderr);
    return CSL_OPTION_ERROR;
  }
  if (o.debugMode && !o.inputFile) {
    std::fputs("Please use -i to supply command file in debug mode\n", stderr);
    return CSL_OPTION_ERROR;
  }
  return 0;
}

// Output width, separator and plain output follow from where output goes.
void setOutputMode(CslConsole* ctx) {
  const CslOptions& o = gOptions;
  CslDisplay& d = ctx->display;
  if (!o.fileMode) {
    ctx->run.outputTerminal = 1;
    d.width = terminalWidth();
    return;
  }
  // A positive columns option overrides the loaded setting, but only in file mode.
  if (o.columns > 0) ctx->set.columns = o.columns;
  ctx->run.fileMode = 1;
  if (isatty(STDOUT_FILENO)) {
    ctx->run.outputTerminal = 1;
    d.width = terminalWidth();
  } else {
    // When output is not a terminal, the width is 80, commands are not run line at a time and the
    // separator becomes the message style.
    d.width = 80;
    gMainContext.lineAtATime = 0;
    ctx->set.separator = SEP_MSG;
  }
  // A width of 0 means no limit and turns on wrapping; a positive width is used as given; a
  // negative width keeps the value chosen above.
  if (o.width == 0) {
    d.width = CSL_WIDTH_UNLIMITED;
    ctx->set.options |= OPT_WRAP;
  } else if (o.width > 0) {
    d.width = o.width;
  }
  // For output not on a terminal, units, column titles, thousands separators and conditional
  // separators are turned off. The separators are then copied again because thousep changed.
  if (!ctx->run.outputTerminal) {
    ctx->set.units = UNITS_NONE;
    ctx->set.coltitles = COLTITLES_NO;
    ctx->set.thousep = THOUSEP_NONE;
    ctx->set.options &= ~OPT_AUTOSEP;
    cslApplySeparators(&ctx->set);
  }
}

void writeBanner(CslConsole* ctx) {
  char text[200];
  std::snprintf(text, sizeof text, "%s - Version %s", kTitle, TAMLO_VERSION);
  info(ctx, text);
  if (!cslDebugOpt) return;
  const uint16_t probe = 1;
  // The first byte of a 16-bit 1 is 1 only on a little-endian machine.
  bool little = *reinterpret_cast<const unsigned char*>(&probe) == 1;
  std::snprintf(text, sizeof text, "Build Date:%s %dBit %s", TAMLO_BUILD_DATE,
                static_cast<int>(sizeof(void*) * 8), little ? "LittleEndian" : "BigEndian");
  info(ctx, text);
}

// "=conn" with the items of the options, kept for the whole run.
void buildConnectCommand(CslConsole* ctx) {
  const CslOptions& o = gOptions;
  char* buffer = ctx->run.entryBuffer;
  size_t used = 0;
  auto add = [&](const char* format, const char* value) {
    // Each add appends with snprintf and clamps used to at most CSL_ENTRY_SIZE - 1. After
    // truncation, later adds do nothing and the buffer stays terminated.
    if (used >= CSL_ENTRY_SIZE) return;
    int n = std::snprintf(buffer + used, CSL_ENTRY_SIZE - used, format, value);
    if (n > 0) used += static_cast<size_t>(n);
    if (used >= CSL_ENTRY_SIZE) used = CSL_ENTRY_SIZE - 1;
  };
  add("%s", "=conn ");
  if (o.qmgr[0]) add("qm(%s) ", o.qmgr);
  if (o.cmdq[0]) add("cmdq(%s) ", o.cmdq);
  if (o.replyq[0]) add("replyq(%s) ", o.replyq);
  if (o.replyPrefix[0]) add("replypfx(%s) ", o.replyPrefix);
  if (o.via[0]) add("via(%s) ", o.via);
  if (o.client) add("%s", "client ");
  if (o.channelDef) add("%s ", o.channelDef);
  // The text is copied out because entryBuffer is cleared at the end of startConsole. If the
  // memory cannot be had, InitialConnectCommand stays empty.
  if (auto* copy = static_cast<char*>(CSGetMem(used + 1, "ICC"))) {
    std::memcpy(copy, buffer, used);
    copy[used] = '\0';
    InitialConnectCommand = copy;
  }
  // The connect command is always built and kept, but it is issued now only when implicit connect
  // is on.
  if (!o.noImplicitConnect) cslIssueLocalCommand(ctx, nullptr, InitialConnectCommand, CSL_KIND_INTERNAL);
}

void runInitialCommands(CslConsole* ctx) {
  if (!gOptions.initialCommands) return;
  // The initial-commands flag is set only while that command set is parsed.
  ctx->run.consoleFlags |= CSL_CF_INITIAL_CMDS;
  cmdParseCommandSet(ctx, 0, 0, gOptions.initialCommands);
  ctx->run.consoleFlags &= ~CSL_CF_INITIAL_CMDS;
}

void runLoop(CslConsole* ctx) {
  for (;;) {
    // Commands run until an exit is requested. An abandoned input discards what was parsed, and
    // the leave flag is cleared before each further command.
    cmdExecuteCommand(ctx);
    if (ctx->run.exitRequested) return;
    if (ctx->run.abandonInput) {
      ctx->run.abandonInput = 0;
      cmdDiscardParsed(ctx);
    }
    ctx->script.leave = 0;
  }
}

// Until the full-screen console exists an interactive run reads standard
// input line by line, with a prompt.
void runInteractive(CslConsole* ctx) {
  // The version check thread is started only in interactive runs, and exitSequence stops it.
  StartVersionCheckThread(ctx);
  runInitialCommands(ctx);
  gMainContext.read = cmdReadFile;
  gMainContext.file = stdin;
  gMainContext.interactive = 1;
  gMainContext.saveHistory = 1;
  dbgStart(ctx, 0, gOptions.debugTrace);
  // An exit requested by the initial commands or the debugger skips reading standard input.
  if (!ctx->run.exitRequested) runLoop(ctx);
}

bool openInput(CslConsole* ctx) {
  const char* name = gOptions.inputFile;
  gMainContext.file = stdin;
  if (!name) return true;
  // A name as long as CMD_FILENAME_SIZE or longer is not opened and is reported like a failed
  // open, with the name cut to CSL_PATH_SIZE characters.
  FILE* f = std::strlen(name) < CMD_FILENAME_SIZE ? std::fopen(name, "r") : nullptr;
  if (!f) {
    char message[CSL_PATH_SIZE + 40];
    std::snprintf(message, sizeof message, "Can not open file '%.*s'", CSL_PATH_SIZE, name);
    fileFailed(ctx, message);
    return false;
  }
  std::snprintf(gMainContext.fileName, sizeof gMainContext.fileName, "%s", name);
  gMainContext.file = f;
  return true;
}

void runFile(CslConsole* ctx) {
  if (!openInput(ctx)) return;
  if (gOptions.initialCommands) {
    runInitialCommands(ctx);
    // A failed connect stops the file even without stop-on-error, while other failures stop it
    // only with stop-on-error.
    bool failed = (gMainContext.stopOnError && ctx->run.failures.load() != 0) ||
                  (ctx->run.consoleFlags & CSL_CF_CONNECT_FAILED);
    if (failed) {
      if (!ctx->run.exitRequested) error(ctx, "Command file processing terminated due to error");
      return;
    }
    // When commands come from standard input after the initial commands, the reader is told that
    // standard input ends.
    if (!gOptions.inputFile) gMainContext.stdinEnds = 1;
  }
  if (ctx->run.exitRequested) return;
  gMainContext.read = cmdReadFile;
  dbgStart(ctx, gOptions.debugMode, gOptions.debugTrace);
  // With line-at-a-time reading, commands run as they are read. Otherwise the whole file is parsed
  // first and then executed in a single call.
  if (gMainContext.lineAtATime) {
    runLoop(ctx);
    return;
  }
  if (!cmdParseFile(ctx)) {
    cslNoteFailure(ctx);  // nothing of the file ran
    return;
  }
  if (ctx->run.abandonInput) return;
  cmdExecuteCommand(ctx);
}

// Saves the configuration at the end of the run; a failed save says why on
// standard error and is a failure of the run.
void saveAtExit(CslConsole* ctx) {
  // Marking the configuration as changed makes the save happen whether or not any setting changed.
  ctx->config.changed = 1;
  char message[CSL_ERRTEXT_SIZE];
  if (cslSaveConfig(ctx, message, sizeof message)) return;
  std::fprintf(stderr, "%s\n", message);
  cslNoteFailure(ctx);
}

int exitSequence(CslConsole* ctx) {
  StopVersionCheckThread();
  // The replies still coming to the last commands are shown before the end.
  cslWaitForReplies(ctx);
  cslFlushPrintArea(ctx);
  if (CapActive()) CapSave();
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 1);
  cslDeleteAllConnectionDef(ctx);
  // No reply can come any more: a command still without one has failed.
  cslSettleUnanswered(ctx);
  // Interactive runs always save, and file mode saves only when forced. The summary line is
  // written in file mode only.
  bool save = !ctx->run.fileMode || gOptions.forceSave;
  if (ctx->run.fileMode) {
    char summary[200];
    if (cslSetSummaryText(ctx, summary, sizeof summary, 0)) info(ctx, summary);
  }
  if (save) saveAtExit(ctx);
  // This second flush writes out the summary and any messages from the save.
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 1);
  // The status is taken before the context, script state and console are freed.
  int status = cslExitStatus(ctx);
  cmdCloseContext(&gMainContext);
  cmdFreeScriptState(ctx);
  cslTerm(ctx);
  return status;
}

void startConsole(CslConsole* ctx) {
  const CslOptions& o = gOptions;
  ctx->run.stdinTerminal = isatty(STDIN_FILENO);
  ctx->run.mainContext = &gMainContext;
  ctx->script.context = &gMainContext;
  ctx->run.implicitConnect = o.noImplicitConnect ? 0 : 1;
  cslSetDefaultPath(ctx, o.filePath);
  // The output mode is set before the banner so that the banner is written with the final width
  // and settings.
  setOutputMode(ctx);
  if (o.debugOpt & DBG_K) ctx->display.keyInfo = 1;
  writeBanner(ctx);
  InitialiseCommandFields((o.debugOpt & DBG_D) ? 1 : 0);
  // When CCDT mode is entered, no connect command is built or issued.
  bool ccdt = (o.ccdtJson || o.ccdtBinary) && cslCCDTMode(ctx, o.ccdtJson, o.ccdtFile);
  if (ctx->set.decsep == ctx->set.thousep) {
    error(ctx, "WARNING * Decimal and Thousands separators are the same");
  }
  if (!ccdt) buildConnectCommand(ctx);
  // The starting flag is cleared before the bootstrap loads.
  ctx->run.startupFlags &= ~CSL_SU_STARTING;
  cslLoadBootstrap(ctx);
  // entryBuffer is cleared because buildConnectCommand used it as scratch space.
  ctx->run.entryBuffer[0] = '\0';
}

}  // namespace

int cslMain(int argc, char** argv) {
  CSGetTimeZone();
  // The main context is initialised before the options are read, because readOptions writes into
  // it.
  cmdInitialiseContext(nullptr, &gMainContext, nullptr);
  CSTraceAddComponents(CS_TRC_GENERAL);
  int status = readOptions(argc, argv);
  if (status) return endEarly(status);
  CslConsole* ctx = nullptr;
  // When the console record cannot be created, the run ends with status 130, after any capture is
  // saved.
  if (cslInit(&ctx, gOptions.fileMode)) return endEarly(130);
  startConsole(ctx);
  if (gOptions.fileMode) {
    runFile(ctx);
  } else {
    runInteractive(ctx);
  }
  dbgEnd(ctx);
  return exitSequence(ctx);
}
