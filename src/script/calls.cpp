// Calls of user-defined functions: call statements, calls from expressions and
// the call of the error function.  Each call runs the body in a frame of its
// own, on this routine's stack.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "script/executor.h"
#include "script/funcdef.h"
#include "script/reader.h"
#include "script/scriptexpr.h"
#include "script/stackguard.h"
#include "script/variables.h"
#include "startup/console.h"

namespace {

constexpr int kMessageSize = 200;

// The refusals of a call before it starts; the reason in message.
bool callRefused(CslConsole* ctx, FunctionDef* def, char* message) {
  StackFrame* caller = cmdCurrentFrame(ctx);
  if (!def->defined) {
    std::snprintf(message, kMessageSize, "Function '%s' is not defined.", def->name);
  } else if (caller->depth >= CMD_MAX_CALL_DEPTH) {
    std::snprintf(message, kMessageSize, "Function '%s' not called: calls are nested more than %d deep",
                  def->name, CMD_MAX_CALL_DEPTH);
  } else if (cmdStackLow(ctx)) {
    std::snprintf(message, kMessageSize, "Function '%s' not called: calls are nested too deeply for the stack",
                  def->name);
  } else {
    return false;
  }
  return true;
}

// What a call changes and puts back: the frame, the statement, the read context
// and the echo settings, and the error function.
class CallScope {
 public:
  CallScope(CslConsole* ctx, FunctionDef* def, ScriptCommand* caller, bool fromExpression)
      : ctx_(ctx), st_(ctx->script), def_(def), current_(st_.current), context_(st_.context) {
    StackFrame* previous = cmdCurrentFrame(ctx);
    frame_.previous = previous;
    frame_.function = def;
    frame_.depth = previous->depth + 1;
    frame_.caller = caller;
    lexSetInt(&frame_.returnValue, 0);
    std::memcpy(frame_.errorFunction, st_.errorFunction, sizeof frame_.errorFunction);
    if (fromExpression) {
      // Nothing is echoed and no input is read until the call returns.
      cmdInitialiseContext(ctx, &blank_, nullptr);
      blank_.echo = CmdEcho{};
      blank_.read = cmdDummyRead;
      blank_.lineAtATime = 0;
      st_.context = &blank_;
    } else if (frame_.depth == 1 && context_) {
      echo_ = &context_->echo.input;
      savedEcho_ = *echo_;
      *echo_ = context_->echo.func;
    }
    st_.frame = &frame_;
    ctx->run.currentFrame = &frame_;
    def->activeCalls++;
  }
  ~CallScope() {
    def_->activeCalls--;
    if (st_.insertions > 0) cmdRemoveInsertions(ctx_, def_->body.first, def_->body.last);
    expReleaseLex(&frame_.returnValue, 1);
    cslDeleteFrameVariables(&frame_);
    st_.frame = frame_.previous;
    ctx_->run.currentFrame = frame_.previous;
    st_.current = current_;
    st_.context = context_;
    if (echo_) *echo_ = savedEcho_;
    std::memcpy(st_.errorFunction, frame_.errorFunction, sizeof st_.errorFunction);
  }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

  // The parameters, in declaration order, from the arguments; those without an
  // argument exist but are not set.  False when storage is short.
  bool setParameters(const Lexeme* arguments, int count) {
    for (int i = 0; i < def_->paramCount; i++) {
      const char* name = def_->params[i].name;
      const Lexeme* value = i < count ? &arguments[i] : nullptr;
      if (!cslSetVariable(ctx_, 1, 0, name, static_cast<int>(std::strlen(name)), value)) return false;
    }
    return true;
  }
  // Runs the body; 0 when the run must stop.
  int run() {
    st_.current = def_->body.first;
    return cmdExecuteCommand(ctx_);
  }
  // Hands the return value over to result.
  void takeReturnValue(Lexeme* result) {
    *result = frame_.returnValue;
    lexSetNotSet(&frame_.returnValue);
  }

 private:
  CslConsole* ctx_;
  CslScriptState& st_;
  FunctionDef* def_;
  ScriptCommand* current_;
  ReadContext* context_;
  StackFrame frame_{};
  ReadContext blank_{};
  int32_t* echo_ = nullptr;
  int32_t savedEcho_ = 0;
};

// Evaluates the arguments of a call statement left to right; each string gets
// a copy of its own, since a later argument may call a function that changes a
// variable an earlier one reads.  False after an error.
bool evaluateArguments(CslConsole* ctx, ScriptCommand* s, std::vector<Lexeme>& arguments) {
  for (ExpContext* e = s->expression; e; e = e->link) {
    Lexeme value{};
    if (!cmdEvaluate(ctx, e, &value)) {
      cmdShowError(ctx, e->error);
      return false;
    }
    // Strings the argument does not own (views, texts of the expression) are copied.
    bool borrowed = lexIsString(&value) && value.type != LEX_PSTR;
    Lexeme copy{};
    bool copied = !borrowed || expCopyLex(&value, &copy);
    arguments.push_back(borrowed ? copy : value);
    if (!copied) {
      cmdShowError(ctx, "Failed to allocate storage for the arguments of the call");
      return false;
    }
  }
  return true;
}

void releaseAll(std::vector<Lexeme>& values) {
  for (Lexeme& v : values) expReleaseLex(&v, 1);
}

}  // namespace

CmdFlow cmdExecuteFunctionCall(CslConsole* ctx, ScriptCommand* s) {
  cmdEchoCmd(ctx, s);
  FunctionDef* def = s->partner.function;
  std::vector<Lexeme> arguments;
  char message[kMessageSize];
  int ok = 1;
  if (!evaluateArguments(ctx, s, arguments)) {
    // the call is abandoned
  } else if (callRefused(ctx, def, message)) {
    cmdRuntimeError(ctx, s->text, message);
  } else {
    CallScope call(ctx, def, s, false);
    if (call.setParameters(arguments.data(), static_cast<int>(arguments.size()))) ok = call.run();
  }
  releaseAll(arguments);
  cmdGotoNextCommand(ctx, s->next);
  return ok ? CMD_GO_ON : CMD_STOP;
}

int cmdExpressionFunctionCall(ExpContext* e, Lexeme* function, Lexeme* parameters, Lexeme* result) {
  auto* ctx = static_cast<CslConsole*>(e->user.console);
  // The operator record is the one embedded in the function's definition.
  auto* op = reinterpret_cast<char*>(const_cast<ExpOperator*>(function->value.op));
  auto* def = reinterpret_cast<FunctionDef*>(op - offsetof(FunctionDef, op));
  char message[kMessageSize];
  if (callRefused(ctx, def, message)) return expError(e, 0, "%s", message);
  int count = function->count;
  CallScope call(ctx, def, nullptr, true);
  if (!call.setParameters(parameters, count))
    return expError(e, 0, "Failed to allocate storage for the parameters of function '%s'", def->name);
  if (call.run()) {
    call.takeReturnValue(result);
  } else {
    lexSetInt(result, 0);
  }
  return 1;
}

int cmdCallFunctionDirect(CslConsole* ctx, FunctionDef* def) {
  char message[kMessageSize];
  if (callRefused(ctx, def, message)) {
    cmdShowError(ctx, message);
    return 0;
  }
  CallScope call(ctx, def, nullptr, false);
  return call.run();
}
