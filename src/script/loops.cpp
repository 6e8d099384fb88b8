// Loops and imports: while, foreach over the responses of a command, foritem
// over the items of a list, and running the statements of an imported file.
#include <cstring>
#include <string>
#include <vector>

#include "common/memory.h"
#include "common/text.h"
#include "console/locks.h"
#include "console/linestore.h"
#include "script/convert.h"
#include "script/executor.h"
#include "script/lexer.h"
#include "script/reader.h"
#include "script/replyrecords.h"
#include "script/responses.h"
#include "script/scan.h"
#include "script/scriptexpr.h"
#include "script/stackguard.h"
#include "script/variables.h"
#include "startup/console.h"

namespace {

// A loop record on the current frame's loop stack for the life of the scope.
class LoopScope {
 public:
  LoopScope(CslConsole* ctx, ScriptCommand* statement) : frame_(ctx->script.frame) {
    record_ = CmdLoop{frame_->loops, statement, 0};
    frame_->loops = &record_;
  }
  ~LoopScope() { frame_->loops = record_.enclosing; }
  LoopScope(const LoopScope&) = delete;
  LoopScope& operator=(const LoopScope&) = delete;
  CmdLoop& record() { return record_; }

 private:
  StackFrame* frame_;
  CmdLoop record_;
};

bool mustEnd(CslConsole* ctx, const CmdLoop& loop) {
  return ctx->run.exitRequested || ctx->run.abandonInput || loop.stop || ctx->script.leave ||
         ctx->script.frame->returning;
}

// Continues after the loop's end statement.
CmdFlow leaveLoop(CslConsole* ctx, ScriptCommand* loop, bool stopped) {
  ScriptCommand* end = loop->partner.statement;
  cmdGotoNextCommand(ctx, end ? end->next : nullptr);
  return stopped ? CMD_STOP : CMD_GO_ON;
}

struct Passes {
  int count;
  bool stopped;  // the run must stop
};

// Runs the body once per element, after setup(element, index) made it the
// current one; the loop record lives only while the passes run.
template <class Setup>
Passes runPasses(CslConsole* ctx, ScriptCommand* loop, size_t elements, Setup setup);

// Statements inserted while the body ran last time go before the next pass.
void removePassInsertions(CslConsole* ctx, ScriptCommand* loop, int passes) {
  if (passes > 0 && ctx->script.insertions > 0)
    cmdRemoveInsertions(ctx, loop->next, loop->partner.statement);
}

// One pass over a loop's body; false when the run must stop.
bool pass(CslConsole* ctx, ScriptCommand* loop, int passes) {
  removePassInsertions(ctx, loop, passes);
  return cmdRunLoopBody(ctx, loop) != 0;
}

template <class Setup>
Passes runPasses(CslConsole* ctx, ScriptCommand* loop, size_t elements, Setup setup) {
  LoopScope scope(ctx, loop);
  Passes done{0, false};
  for (size_t i = 0; i < elements && !mustEnd(ctx, scope.record()); i++) {
    setup(i, done.count + 1);
    if (!pass(ctx, loop, done.count++)) {
      done.stopped = true;
      break;
    }
  }
  return done;
}

// The text between the brackets of a foreach or foritem header.
std::string headerText(const ScriptCommand* s, int* offset = nullptr) {
  const char* open = static_cast<const char*>(std::memchr(s->text, '(', static_cast<size_t>(s->length)));
  if (!open || s->length < 2) return std::string();
  int length = 0;
  const char* text = prsTrim(open + 1, s->text + s->length - 1, &length);
  if (offset) *offset = static_cast<int>(text - s->text);
  return std::string(text, static_cast<size_t>(length));
}

// Command substitution of a loop header's text, in place (mode: the header is a
// command or an expression); false after an error.
bool substitute(CslConsole* ctx, const ScriptCommand* s, std::string& text, int mode) {
  if (text.find('<') == std::string::npos) return true;
  std::vector<char> out(CMD_JOINED_SIZE);
  int found = 0;
  if (!cmdSubstituteText(ctx, s->text, text.c_str(), static_cast<int>(text.size()), out.data(),
                         CMD_JOINED_SIZE, &found, mode))
    return false;
  text.assign(out.data());
  return true;
}

// The command of a foreach header: evaluated first when it is an expression.
bool foreachCommand(CslConsole* ctx, const ScriptCommand* s, std::string& command) {
  command = headerText(s);
  char first = command.empty() ? '\0' : command[0];
  if (first == '@' || first == '_' || first == '"') {
    char* error = nullptr;
    char* value = cmdEvaluateText(ctx, command.c_str(), static_cast<int>(command.size()), 2, &error);
    if (!value) {
      cmdRuntimeError(ctx, s->text, error);
      CSFreeMem(error);
      return false;
    }
    command = value;
    CSFreeMem(value);
  }
  return substitute(ctx, s, command, CMD_SUBST_COMMAND);
}

// The first word must be DIS or DISPLAY, or RESET followed by QSTATS.
bool isListingCommand(CslConsole* ctx, const ScriptCommand* s, const std::string& command) {
  const char* cursor = command.c_str();
  const char* end = cursor + command.size();
  const char* word = nullptr;
  const char* second = nullptr;
  int length = 0, secondLength = 0;
  getlexd(&cursor, end, 0, &word, &length);
  getlexd(&cursor, end, 0, &second, &secondLength);
  if ((length == 3 && memicmp(word, "DIS", 3) == 0) || (length == 7 && memicmp(word, "DISPLAY", 7) == 0))
    return true;
  if (length == 5 && memicmp(word, "RESET", 5) == 0 && secondLength == 6 && memicmp(second, "QSTATS", 6) == 0)
    return true;
  char message[200];
  if (length == 0) {
    std::snprintf(message, sizeof message, "foreach() statement expects DISPLAY or RESET QSTATS command.");
  } else {
    std::snprintf(message, sizeof message,
                  "foreach() statement expects DISPLAY or RESET QSTATS command. Command '%.*s' received",
                  length > 100 ? 100 : length, word);
  }
  cmdRuntimeError(ctx, s->text, message);
  return false;
}

struct ResponseCopy {
  std::string text;
  std::string qsgqm;
};

// The responses of a request that carry attributes, in reply order, as copies:
// the objects of a formatted MQSC request; otherwise each reply line that starts
// in the first column (its message) with the indented lines that follow it,
// joined by line ends.
std::vector<ResponseCopy> collectResponses(CslConsole* ctx, CslLine* request) {
  std::vector<ResponseCopy> responses;
  std::vector<CmdReplyRecord> records;
  if (cmdReplyRecords(ctx, request, &records)) {
    for (CmdReplyRecord& r : records) responses.push_back({std::move(r.text), std::move(r.qsgqm)});
    return responses;
  }
  std::string text;
  auto finish = [&] {
    if (cmdResponseHasAttributes(text.data(), static_cast<int>(text.size()))) responses.push_back({text, ""});
    text.clear();
  };
  CslScreenGuard guard(ctx);
  for (CslLine* l = request->next; l; l = l->next) {
    if (l->owner != request) continue;
    bool continues = l->length > 0 && (l->text[0] == ' ' || l->text[0] == '\t');
    if (!continues && !text.empty()) finish();
    if (!text.empty()) text += '\n';
    text.append(l->text, static_cast<size_t>(l->length));
  }
  finish();
  return responses;
}

// The items of a foritem list: split at top-level commas and trimmed, written in
// place as NUL-terminated texts; the empty ones are left out.
std::vector<char*> splitItems(char* list) {
  std::vector<char*> items;
  char* end = list + std::strlen(list);
  for (char* element = list;;) {
    char* comma = const_cast<char*>(prsFindNextListElem(element, end));
    char* stop = comma ? comma : end;
    int length = 0;
    char* item = const_cast<char*>(prsTrim(element, stop, &length));
    item[length] = '\0';
    if (length > 0) items.push_back(item);
    if (!comma) break;
    element = comma + 1;
  }
  return items;
}

// "@_Parm[n]" of the current frame for the parameters of an import; an import
// without parameters leaves none.
void setImportParameters(CslConsole* ctx, const char* parms) {
  cslSetParameterArray(ctx, parms ? parms : "", parms ? static_cast<int>(std::strlen(parms)) : 0);
}

}  // namespace

int cmdRunLoopBody(CslConsole* ctx, ScriptCommand* loop) {
  if (cmdStackLow(ctx)) {
    cmdRuntimeError(ctx, loop->text, "Loops and calls are nested too deeply for the stack");
    return 0;
  }
  ctx->script.current = loop->next;
  return cmdExecuteCommand(ctx);
}

CmdFlow cmdExecuteWhile(CslConsole* ctx, ScriptCommand* s) {
  CslScriptState& st = ctx->script;
  int32_t enclosingIndex = st.idxWhile;
  st.idxWhile = 0;
  int passes = 0;
  bool stopped = false;
  for (LoopScope scope(ctx, s);;) {  // the loop record goes before the loop is left
    removePassInsertions(ctx, s, passes);
    if (mustEnd(ctx, scope.record())) break;
    cmdEchoCmd(ctx, s);
    Lexeme value{};
    if (!cmdEvaluate(ctx, s->expression, &value)) {
      cmdRuntimeError(ctx, s->text, s->expression->error);
      break;
    }
    bool truth = expGetLexAsBool(&value) != 0;
    expReleaseLex(&value, 0);
    if (!truth) break;
    st.idxWhile = ++passes;
    if (!cmdRunLoopBody(ctx, s)) {
      stopped = true;
      break;
    }
  }
  st.idxWhile = enclosingIndex;
  st.numWhile = passes;
  return leaveLoop(ctx, s, stopped);
}

CmdFlow cmdExecuteForItem(CslConsole* ctx, ScriptCommand* s) {
  CslScriptState& st = ctx->script;
  cmdEchoCmd(ctx, s);
  int offset = 0;
  std::string header = headerText(s, &offset);
  char* error = nullptr;
  // Error positions point into the statement shown with the error.
  char* list = substitute(ctx, s, header, CMD_SUBST_EXPRESSION)
                   ? cmdEvaluateTextAt(ctx, header.c_str(), static_cast<int>(header.size()), offset, 2, &error)
                   : nullptr;
  if (!list) {
    if (error) cmdRuntimeError(ctx, s->text, error);
    CSFreeMem(error);
    return leaveLoop(ctx, s, false);
  }
  char* enclosingItem = st.item;
  int32_t enclosingIndex = st.idxItem;
  std::vector<char*> items = splitItems(list);
  Passes done = runPasses(ctx, s, items.size(), [&](size_t i, int index) {
    st.item = items[i];
    st.idxItem = index;
  });
  st.item = enclosingItem;
  st.idxItem = enclosingIndex;
  st.numItem = done.count;
  CSFreeMem(list);
  return leaveLoop(ctx, s, done.stopped);
}

CmdFlow cmdExecuteForeach(CslConsole* ctx, ScriptCommand* s) {
  CslScriptState& st = ctx->script;
  cmdEchoCmd(ctx, s);
  std::string command;
  if (!foreachCommand(ctx, s, command) || !isListingCommand(ctx, s, command)) return leaveLoop(ctx, s, false);
  CslLine* request = cmdIssueForeachCommand(ctx, command.c_str());
  std::vector<ResponseCopy> responses;
  if (request) {
    responses = collectResponses(ctx, request);
    CslScreenGuard guard(ctx);
    request->flags &= ~CSL_LF_PROTECTED;  // the replies have been read
  }
  CmdResponse* enclosing = st.response;
  int32_t enclosingIndex = st.idxEach;
  const MqscCommand* listing = cmdResponseCommand(ctx, command.c_str());
  CmdResponse current{};
  Passes done = runPasses(ctx, s, responses.size(), [&](size_t i, int index) {
    current = CmdResponse{responses[i].text.data(), static_cast<int32_t>(responses[i].text.size()), "",
                          listing};
    std::snprintf(current.qsgqm, sizeof current.qsgqm, "%s", responses[i].qsgqm.c_str());
    st.response = &current;
    st.idxEach = index;
  });
  st.response = enclosing;
  st.idxEach = enclosingIndex;
  st.numEach = done.count;
  return leaveLoop(ctx, s, done.stopped);
}

CmdFlow cmdExecuteImport(CslConsole* ctx, ScriptCommand* s) {
  CslScriptState& st = ctx->script;
  CmdImport* import = s->import;
  ReadContext* enclosing = st.context;
  int ok = 1;
  {
    LoopScope scope(ctx, s);
    setImportParameters(ctx, import->parms);
    st.context = &import->context;
    ok = cmdRunLoopBody(ctx, s);
    st.context = enclosing;
  }
  st.leave = 0;
  ScriptCommand* end = s->partner.statement;
  cmdGotoNextCommand(ctx, end ? end->next : nullptr);
  return ok ? CMD_GO_ON : CMD_STOP;
}
