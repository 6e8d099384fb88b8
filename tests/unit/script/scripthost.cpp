// The test console of the reader and executor tests and its recording fakes of
// the line store and the dispatcher.
#include "scripthost.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/memory.h"
#include "script/executor.h"
#include "script/lexer.h"
#include "script/reader.h"
#include "script/scan.h"
#include "script/scriptexpr.h"

namespace scripttest {
namespace {

// The host the fakes record into. The constructor sets it and the destructor clears it, so with
// two hosts alive the fakes write into the one built last.
Host* gHost = nullptr;
std::vector<std::string> gTyped;  // lines the typed reader hands out
size_t gTypedNext = 0;

// Hands out the lines of gTyped one per call and returns 0 once they run out. The line lives in a
// static string, so the pointer stays valid until the next call. Each line lacks its newline
// because getline stripped it.
int readTyped(CslConsole*, char** line) {
  static std::string current;
  if (gTypedNext >= gTyped.size()) return 0;
  current = gTyped[gTypedNext++];
  *line = current.data();
  return 1;
}

// Indexed by a statement's kind, so the order must follow the kind values. parseKinds prints these
// names.
const char* const kKindNames[CMD_KIND_LIMIT] = {
    "?",       "LINE",      "MULTILINE", "BLANK",        "COMMAND",     "WHILE",      "FOREACH",
    "ENDWHILE", "ENDFOR",   "IF",        "ENDIF",        "ELSE",        "ERROR",      "COMMENT",
    "IMPORTBEGIN", "IMPORTEND", "INSERTBEGIN", "INSERTEND", "CONTINUE", "BREAK",      "FUNCTIONSTMT",
    "EXPRESSION", "ASSIGNMENT", "FORITEM", "LEAVE",       "FUNC",        "ENDFUNC",    "CALL",
    "LABEL",   "GOTO",      "VAR",       "RETURN",
};

// The bracketed value after a keyword ("file(", "parms(").
std::string after(const std::string& text, const char* word) {
  // Example: for "=import file(a.tlx) parms(1)" and "file(", open points just past "file(" and the
  // closing bracket ends the value, giving "a.tlx". With no closing bracket the value runs to the
  // end of the text. With no keyword the value is empty.
  size_t at = text.find(word);
  if (at == std::string::npos) return "";
  const char* open = text.c_str() + at + std::strlen(word);
  const char* close = prsFindClosingBracket(open, text.c_str() + text.size() - 1);
  return close ? std::string(open, close) : std::string(open);
}

// Raised by cslAddLine and lowered by freeLines, so a "mem" command can leave the stored lines out
// of its block count.
int gLines = 0;  // lines in the fake line store

// print: the values of the items, separated by blanks.
void fakePrint(CslConsole* ctx, const char* text) {
  // Skips the five letters of "print"; only texts that begin with it are routed here.
  const char* items = text + 5;
  const char* end = text + std::strlen(text);
  std::string line;
  // Splits the items at list commas, evaluates each one and joins the values with blanks. Example:
  // "print 1, 'a'" gives "1 a".
  for (const char* element = items; element < end;) {
    const char* comma = prsFindNextListElem(element, end);
    const char* stop = comma ? comma : end;
    char* error = nullptr;
    char* value = cmdEvaluateText(ctx, element, static_cast<int>(stop - element), 2, &error);
    // A failed item reports a run-time error for the whole print and stops, so none of the earlier
    // values is shown.
    if (!value) {
      cmdRuntimeError(ctx, text, error);
      CSFreeMem(error);
      return;
    }
    if (!line.empty()) line += ' ';
    line += value;
    CSFreeMem(value);
    if (!comma) break;
    element = comma + 1;
  }
  cslAddLine(ctx, nullptr, nullptr, line.c_str(), -1, CSL_LT_INFO, CSL_CURRENT_GROUP);
}

void fakeImport(CslConsole* ctx, const std::string& text) {
  // Setting abandonInput makes runFile skip execution and makes runTyped discard what was parsed.
  if (cmdInFunction(ctx)) {
    cslAddLine(ctx, nullptr, nullptr, "You can not call =import from within a function.", -1,
               CSL_LT_ERROR, CSL_CURRENT_GROUP);
    ctx->run.abandonInput = 1;
    return;
  }
  std::string name = after(text, "file(");
  std::string parms = after(text, "parms(");
  // Import files are looked up in the host's private folder, where tests write them.
  FILE* f = std::fopen((gHost->dir + "/" + name).c_str(), "r");
  if (!f) {
    cslAddLine(ctx, nullptr, nullptr, ("Can not open file '" + name + "'").c_str(), -1, CSL_LT_ERROR,
               CSL_CURRENT_GROUP);
    return;
  }
  // parms goes through only when "parms(" appears. An absent clause gives null, while "parms()"
  // gives an empty text.
  cmdImportFile(ctx, f, name.c_str(), text.find("parms(") != std::string::npos ? parms.c_str() : nullptr,
                0, 0, 0);
}

// Frees the output lines from oldest to newest, keeping gLines in step.
void freeLines(CslConsole* ctx) {
  CslSection& s = ctx->display.sections[CSL_SCN_OUTPUT];
  while (CslLine* l = s.oldest) {
    s.oldest = l->next;
    CSFreeMem(l);
    gLines--;
  }
  s.newest = nullptr;
}

}  // namespace

Host& host() { return *gHost; }

Host::Host() {
  gHost = this;
  // mkdtemp fills in the X's in place; dir copies the result before the array goes out of scope.
  char pattern[] = "/tmp/tamlo-script-XXXXXX";
  dir = mkdtemp(pattern);
  ctx = new CslConsole{};
  ctx->display.flags = CSL_DF_LINEMODE;
  ctx->display.width = 80;
  ctx->display.height = 25;
  ctx->set.history = 20000;
  cmdInitialiseContext(ctx, &main, nullptr);
  // Set after cmdInitialiseContext so that these values, not whatever it stored, are the ones the
  // tests run with.
  main.lineAtATime = 0;
  main.echo.blank = 0;
  // The run and the script both use main as their read context.
  ctx->run.mainContext = &main;
  ctx->script.context = &main;
}

Host::~Host() {
  cmdCloseContext(&main);
  cmdFreeScriptState(ctx);
  // The lines hang off ctx's sections, so they must be freed before ctx is deleted.
  freeLines(ctx);
  delete ctx;
  std::filesystem::remove_all(dir);
  gHost = nullptr;
}

// Writes the text to test.tlx and opens it as main's file. In typed mode it also splits the text
// into lines and switches the reader to readTyped, one line at a time and interactive, with no
// file name.
bool Host::readFrom(const std::string& text, bool typed) {
  file_ = dir + "/test.tlx";
  std::ofstream(file_) << text;
  std::snprintf(main.fileName, sizeof main.fileName, "test.tlx");
  main.file = std::fopen(file_.c_str(), "r");
  main.read = cmdReadFile;
  if (!typed) return true;
  std::istringstream in(text);
  gTyped.clear();
  gTypedNext = 0;
  for (std::string line; std::getline(in, line);) gTyped.push_back(line);
  main.read = readTyped;
  main.interactive = 1;
  main.lineAtATime = 1;
  main.fileName[0] = '\0';
  return true;
}

bool Host::runFile(const std::string& text) {
  readFrom(text, false);
  // The whole file is parsed first. It runs only if parsing succeeded and nothing abandoned the
  // input while parsing.
  bool parsed = cmdParseFile(ctx) != 0;
  if (parsed && !ctx->run.abandonInput) cmdExecuteCommand(ctx);
  return parsed;
}

std::string Host::parseKinds(const std::string& text) {
  readFrom(text, false);
  cmdParseFile(ctx);
  std::string kinds;
  for (ScriptCommand* s = ctx->script.list.first; s; s = s->next)
    kinds += (kinds.empty() ? "" : " ") + std::string(kKindNames[s->kind]);
  return kinds;
}

// Each round executes what the reader supplies. After an abandoned line the parsed statements are
// dropped and the flag is cleared, so the next line starts fresh. leave is reset every round.
void Host::runTyped(const std::string& text) {
  readFrom(text, true);
  while (!ctx->run.exitRequested) {
    cmdExecuteCommand(ctx);
    if (ctx->run.abandonInput) {
      ctx->run.abandonInput = 0;
      cmdDiscardParsed(ctx);
    }
    ctx->script.leave = 0;
  }
}

std::vector<std::string> Host::shown() const {
  std::vector<std::string> out;
  for (CslLine* l = ctx->display.sections[CSL_SCN_OUTPUT].oldest; l; l = l->next)
    if (!(l->type & CSL_LT_HIDDENREPLY)) out.push_back(l->text);
  return out;
}

std::string Host::output() const {
  std::string out;
  for (const std::string& s : shown()) out += (out.empty() ? "" : "\n") + s;
  return out;
}

}  // namespace scripttest

using scripttest::gHost;

// The fakes of the console and the dispatcher.

CslLine* cslAddLine(CslConsole* ctx, CslLine* owner, CslLine*, const char* text, int length,
                    uint32_t type, int32_t group) {
  if (length < 0) length = static_cast<int>(std::strlen(text));
  // Allocates the header up to the text plus length+1 bytes for the trailing text. Only the header
  // is zeroed, because the text is copied and terminated next.
  auto* line = static_cast<CslLine*>(CSGetMem(offsetof(CslLine, text) + length + 1, "LINE"));
  std::memset(line, 0, offsetof(CslLine, text));
  std::memcpy(line->text, text, static_cast<size_t>(length));
  line->text[length] = '\0';
  line->length = length;
  line->type = type;
  line->owner = owner;
  line->group = group;
  CslSection& s = ctx->display.sections[CSL_SCN_OUTPUT];
  // Appends at the newest end of the doubly linked list; the first line also becomes the oldest.
  line->prev = s.newest;
  if (s.newest) s.newest->next = line;
  else s.oldest = line;
  s.newest = line;
  if (type & CSL_LT_ERROR) ctx->run.consoleFlags |= CSL_CF_ERROR_SHOWN;
  scripttest::gLines++;
  return line;
}

void cslStatus(CslConsole*, const char*, time_t, time_t, int) {}
void cslSaveCommandHistory(CslConsole*, const char*, int) {}
void cslFlushFileMode(CslConsole*, int, int) {}
int cslActiveResponseWaitTime(CslConsole*) { return 1; }
int cslWaitForReplies(CslConsole*) { return 1; }  // the host has no threads
const Synonym* cslFindSynonym(CslConsole*, const char*, int) { return nullptr; }
int cslSynonymDefinedAhead(CslConsole*, const char*, int) { return 0; }
ConnectionDef* cslCurrentConnection(CslConsole*) { return nullptr; }
int cslConnected(const ConnectionDef*) { return 0; }
void cslScreenLock(CslConsole*, int*) {}
void cslScreenUnlock(CslConsole*, int*) {}
void cslIssueLocalCommand(CslConsole*, void*, const char*, int) {}
const char* InitialConnectCommand = "";

void cslIssueCommand(CslConsole* ctx, const char* text) {
  std::string command(text);
  int ok = 0;
  // A text holding '<' goes to command substitution first, and this stops here when that call
  // reports it handled the command.
  if (command.find('<') != std::string::npos && cmdCheckCommandSubstitution(ctx, text, &ok)) return;
  // rfind(…, 0) == 0 is a prefix test, so any text that begins with "print" is treated as print.
  if (command.rfind("print", 0) == 0) return scripttest::fakePrint(ctx, text);
  if (command.rfind("=import", 0) == 0) return scripttest::fakeImport(ctx, command);
  // Only commands past the print and =import checks are recorded and echoed.
  gHost->commands.push_back(command);
  cmdEchoCommand(ctx, text, -1);
  // The script's own blocks: those of the fake line store, which keeps every
  // line, do not count.
  if (command == "mem") gHost->memoryBlocks.push_back(CSGetMemCounters().blocks - scripttest::gLines);
  // A command beginning with "fail" adds an error line and notes a failure, so tests can drive
  // failure handling.
  if (command.rfind("fail", 0) == 0) {
    cslAddLine(ctx, nullptr, nullptr, ("failed: " + command).c_str(), -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
    cslNoteFailure(ctx);
  }
}

int cslIssueMQCommand(CslConsole* ctx, const char* text, int, int, int, int, int, void*, CslLine** echo) {
  gHost->commands.push_back(text);
  CslLine* request = cmdEchoCommand(ctx, text, -1);
  // Each request gets the next issued number as its group; the first request gets 1. Its replies
  // carry the same group.
  request->group = static_cast<int32_t>(++ctx->dispatch.issued);
  for (const std::string& r : gHost->responses)
    cslAddLine(ctx, request, nullptr, r.c_str(), -1, CSL_LT_REPLY | CSL_LT_HIDDENREPLY, request->group);
  // Marking this group completed right away lets waits find the replies already there.
  ctx->dispatch.completed = static_cast<uint32_t>(request->group);
  *echo = request;
  return 1;
}

int cslIssueListingCommand(CslConsole* ctx, const char* text, CslLine** echo) {
  return cslIssueMQCommand(ctx, text, 0, 0, 0, 0, 0, nullptr, echo);
}
