// Texts parsed while the program runs: command sets (synonyms, "-C", expression
// statements), command substitution, and imported command files; and the
// discarding and freeing of parsed statements.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/memory.h"
#include "console/linestore.h"
#include "console/notices.h"
#include "script/executor.h"
#include "script/funcdef.h"
#include "script/lexer.h"
#include "script/parser.h"
#include "script/reader.h"
#include "script/scan.h"
#include "script/scriptexpr.h"
#include "script/substvalue.h"
#include "script/variables.h"
#include "startup/console.h"

namespace {

// Runs what was just parsed when nothing else runs or is being parsed.
void runIfIdle(CslConsole* ctx) {
  CslScriptState& st = ctx->script;
  if (st.executing || st.parsing) return;
  st.noRead++;
  cmdExecuteCommand(ctx);
  st.noRead--;
}

CmdList* listOf(CslConsole* ctx, ScriptCommand* s) {
  return s->function ? &s->function->body : &ctx->script.list;
}

// Frees the statements from first to last (inclusive).
void forgetRange(CslConsole* ctx, ScriptCommand* first, ScriptCommand* last) {
  for (ScriptCommand* p = first; p;) {
    ScriptCommand* next = p->next;
    bool isLast = p == last;
    cmdForgetCommand(ctx, p);
    if (isLast) break;
    p = next;
  }
}

// A pair of markers placed after the statement after (appended when null).
bool placeMarkers(CslConsole* ctx, ScriptCommand* after, ScriptCommand* begin, ScriptCommand* end) {
  CslScriptState& st = ctx->script;
  CmdList* list = after ? listOf(ctx, after) : &st.list;
  begin->function = end->function = after ? after->function : nullptr;
  begin->parent = end->parent = after ? after->parent : nullptr;
  begin->partner.statement = end;
  end->partner.statement = begin;
  cmdListInsertAfter(list, after ? after : list->last, begin);
  cmdListInsertAfter(list, begin, end);
  if (!st.current && !after) st.current = begin;
  return true;
}

// Statements that insert statements (expression statements, command
// substitution, synonyms, EVAL, imports) form chains; a chain that feeds itself
// would run for ever, so it stops at this depth.
constexpr int32_t kMaxInsertDepth = 1000;

// False (a run-time error naming the statement that repeats) when the running
// statement is already that deep in a chain of insertions.
bool insertAllowed(CslConsole* ctx, const ScriptCommand* running) {
  if (!running || running->insertDepth < kMaxInsertDepth) return true;
  char message[200];
  std::snprintf(message, sizeof message,
                "Inserted statements are nested more than %d deep: '%.80s' repeats", kMaxInsertDepth,
                running->text);
  cmdRuntimeError(ctx, running->text, message);
  return false;
}

// The statements between the markers are one step deeper than the one that
// inserted them.
void markInserted(ScriptCommand* begin, const ScriptCommand* running) {
  int32_t depth = running ? running->insertDepth + 1 : 1;
  for (ScriptCommand* p = begin; p; p = p->next) {
    p->insertDepth = depth;
    if (p == begin->partner.statement) break;
  }
}

// A substituted command as one COMMAND statement, marked substituted by its
// context: its values never split it at ";" nor start a statement.
void addWholeCommand(CslConsole* ctx, const char* text, int length) {
  int trimmed = 0;
  const char* start = prsTrim(text, text + length, &trimmed);
  cmdAddCommand(ctx, CMD_COMMAND, start, trimmed);
}

// Parses text as a command set through a context of its own; a substituted
// text is one command.
int parseSet(CslConsole* ctx, int insert, int addEmpty, const char* text, bool substituted) {
  CslScriptState& st = ctx->script;
  int length = static_cast<int>(std::strlen(text));
  if (st.executing > 0 && st.current) insert = 1;
  if (!st.current) insert = 0;
  if (insert && !insertAllowed(ctx, st.current)) return 0;
  if (length >= CMD_JOINED_SIZE) {
    cmdShowError(ctx, "The command set is longer than 51199 characters and was not run");
    return 0;
  }
  int blank = 0;
  prsTrim(text, text + length, &blank);
  if (blank == 0 && !addEmpty) return 1;
  ReadContext set;
  cmdInitialiseContext(ctx, &set, st.context);
  set.read = cmdDummyRead;
  set.lineAtATime = 0;
  set.substituted = substituted ? 1 : 0;
  set.commandLine = st.current ? st.current->lineNumber : 0;
  if (!(set.joined = static_cast<char*>(CSGetMem(static_cast<size_t>(length) + 1, "CMDSET")))) {
    cmdShowError(ctx, "Failed to allocate command storage");
    return 0;
  }
  std::memcpy(set.joined, text, static_cast<size_t>(length) + 1);
  set.rest = set.joined;
  set.restEnd = set.joined + length;
  ScriptCommand* current = st.current;
  ReadContext* enclosing = st.context;
  st.context = &set;
  int failed = 0;
  {
    CmdParseScope scope(ctx);
    ScriptCommand* begin = nullptr;
    if (insert) {
      set.insertion = current;
      set.outerParent = current->parent;
      begin = cmdAddCommand(ctx, CMD_INSERTBEGIN, "", 0);
    }
    ScriptCommand* last = nullptr;
    if (blank == 0) cmdAddCommand(ctx, CMD_BLANK, "", 0);
    else if (substituted && (!insert || begin)) addWholeCommand(ctx, text, length);
    else if (!insert || begin) while (cmdReadCommands(ctx, 0, &last)) {}
    if (begin) {
      ScriptCommand* end = cmdAddCommand(ctx, CMD_INSERTEND, "", 0);
      st.insertions++;
      if (end) {
        begin->partner.statement = end;
        end->partner.statement = begin;
        markInserted(begin, current);
      } else {
        forgetRange(ctx, begin, set.insertion);
      }
    }
    failed = scope.failed();
  }
  st.context = enclosing;
  cmdCloseContext(&set);
  if (!insert) runIfIdle(ctx);
  return failed ? 0 : 1;
}

// The nearest file being read, for the location of an import.
const char* readingFile(CslConsole* ctx) {
  for (ReadContext* rc = ctx->script.context; rc; rc = rc->parent)
    if (rc->fileName[0]) return rc->fileName;
  return "";
}

CmdImport* newImport(CslConsole* ctx, FILE* file, const char* fileName, const char* parms) {
  auto* import = static_cast<CmdImport*>(CSGetMem(sizeof(CmdImport), "CMDIMPORT"));
  if (!import) return nullptr;
  *import = CmdImport{};
  if (parms) {
    size_t n = std::strlen(parms) + 1;
    if (!(import->parms = static_cast<char*>(CSGetMem(n, "CMDPARMS")))) {
      CSFreeMem(import);
      return nullptr;
    }
    std::memcpy(import->parms, parms, n);
  }
  ReadContext& rc = import->context;
  cmdInitialiseContext(ctx, &rc, ctx->script.context);
  rc.read = cmdReadFile;
  rc.file = file;
  rc.importing = 1;
  rc.lineAtATime = 0;
  std::snprintf(rc.fileName, sizeof rc.fileName, "%s", fileName);
  std::snprintf(import->importedFrom, sizeof import->importedFrom, "%s", readingFile(ctx));
  ScriptCommand* issuing = ctx->script.issuing;
  import->importLine = issuing ? issuing->lineNumber : 0;
  return import;
}

}  // namespace

int cmdParseCommandSet(CslConsole* ctx, int insert, int addEmpty, const char* text) {
  return parseSet(ctx, insert, addEmpty, text ? text : "", false);
}

int cmdParseCommandSetN(CslConsole* ctx, int insert, int addEmpty, const char* text) {
  return parseSet(ctx, insert, addEmpty, text ? text : "", false);
}

int cmdSubstituteText(CslConsole* ctx, const char* statementText, const char* text, int length,
                      char* out, int size, int* found, int mode) {
  const char* end = text + length;
  bool failed = false;
  *found = 0;
  SubstPlaces places(text, end, mode);
  std::string result;
  std::string reason;
  for (const char* p = text; p < end;) {
    const char* close = nullptr;
    if (*p == '<' && p + 1 < end && (p[1] == '@' || p[1] == '_')) close = prsFindNextChar(p + 1, end, '>');
    if (!close) {
      p++;
      continue;
    }
    *found = 1;
    places.copyRaw(p, result);
    char* error = nullptr;
    char* value = cmdEvaluateText(ctx, p + 1, static_cast<int>(close - p - 1), 2, &error);
    if (!value) {
      cmdRuntimeError(ctx, statementText, error ? error : "Error evaluating command substitution");
      failed = true;
    } else if (!failed && !places.putValue(value, result, reason)) {
      cmdRuntimeError(ctx, statementText, reason.c_str());
      failed = true;
    }
    CSFreeMem(error);
    CSFreeMem(value);
    p = close + 1;
    places.skipValue(p);
  }
  places.copyRaw(end, result);
  if (failed) return 0;
  if (*found && !places.checkResult(result, reason)) {
    cmdRuntimeError(ctx, statementText, reason.c_str());
    return 0;
  }
  if (result.size() >= static_cast<size_t>(size)) {
    cmdRuntimeError(ctx, statementText, "The command is longer than 51199 characters after substitution");
    return 0;
  }
  std::memcpy(out, result.c_str(), result.size() + 1);
  return 1;
}

int cmdCheckCommandSubstitution(CslConsole* ctx, const char* text, int* ok) {
  *ok = 0;
  const ScriptCommand* s = ctx->script.current;
  // The result of a substitution is not substituted again, so that a value that
  // holds "<@...>" cannot make it go on without end.
  if (s && (s->flags & CMD_F_SUBSTITUTED)) return 0;
  std::vector<char> out(CMD_JOINED_SIZE);
  int found = 0;
  int substituted = cmdSubstituteText(ctx, text, text, static_cast<int>(std::strlen(text)), out.data(),
                                      CMD_JOINED_SIZE, &found);
  if (!found) return 0;
  // The result is the one command it was: never split at ";" nor read as statements.
  if (substituted) *ok = parseSet(ctx, 1, 0, out.data(), true);
  return 1;
}

int cmdImportFile(CslConsole* ctx, FILE* file, const char* fileName, const char* parms, int quiet,
                  int stopOnFailure, int saveHistory) {
  CslScriptState& st = ctx->script;
  ScriptCommand* after = (st.executing || st.parsing) ? st.issuing : nullptr;
  if (!insertAllowed(ctx, after)) {
    if (file && file != stdin) std::fclose(file);
    return 0;
  }
  CmdImport* import = newImport(ctx, file, fileName, parms);
  ScriptCommand* begin = cmdNewCommand(CMD_IMPORTBEGIN, fileName, -1);
  ScriptCommand* end = cmdNewCommand(CMD_IMPORTEND, "", 0);
  if (!import || !begin || !end) {
    if (import) cmdCloseContext(&import->context);
    else if (file && file != stdin) std::fclose(file);
    CSFreeMem(import);
    CSFreeMem(begin);
    CSFreeMem(end);
    cmdShowError(ctx, "Failed to allocate command storage");
    return 0;
  }
  ReadContext& rc = import->context;
  rc.stopOnError = stopOnFailure ? 1 : 0;
  rc.saveHistory = saveHistory ? 1 : 0;
  if (quiet) rc.echo.input = 0;
  begin->import = import;
  begin->lineNumber = import->importLine;
  placeMarkers(ctx, after, begin, end);
  rc.insertion = begin;
  rc.outerParent = begin->parent;
  ReadContext* enclosing = st.context;
  st.context = &rc;
  int parsed = cmdParseFile(ctx);
  st.context = enclosing;
  rc.insertion = nullptr;  // the statements it pointed at may go before the context does
  cmdCloseContext(&rc);
  cmdSettleDrafts(&rc.drafts, parsed);
  if (!parsed) {
    forgetRange(ctx, begin, end);
    return 0;
  }
  if (after) after->flags |= CMD_F_IMPORTED;
  markInserted(begin, after);
  runIfIdle(ctx);
  return 1;
}

int cmdInFunction(CslConsole* ctx) {
  return cmdCurrentFrame(ctx)->depth > 0 || ctx->script.defining ? 1 : 0;
}

void cmdDiscardParsed(CslConsole* ctx) {
  CslScriptState& st = ctx->script;
  while (st.list.first) cmdForgetCommand(ctx, st.list.first);
  st.current = nullptr;
  if (ReadContext* rc = ctx->run.mainContext) rc->rest = nullptr;
  if (st.statusShown) {
    st.statusShown = 0;
    st.status[0] = '\0';
    cslStatus(ctx, "", 0, 0, 0);
  }
}

void cmdFreeScriptState(CslConsole* ctx) {
  CslScriptState& st = ctx->script;
  cmdDiscardParsed(ctx);
  cmdFreeFunctions(ctx);
  cslDeleteFrameVariables(&st.global);
  expReleaseLex(&st.global.returnValue, 1);
}
