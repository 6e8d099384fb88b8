// Functions that reach outside the expression: SYSTEM (other programs), WAIT,
// GETKEY (the keyboard) and EVAL (an expression held in a text).
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>

#include "common/memory.h"
#include "common/process.h"
#include "console/linestore.h"
#include "script/convert.h"
#include "script/fn_handlers.h"
#include "script/fn_host.h"
#include "script/fn_util.h"

namespace {

// SYSTEM modes, the values of CONST.SYNC and CONST.ASYNC.
constexpr int64_t kSync = 1;
constexpr int64_t kAsync = 2;

// EVAL texts may evaluate further EVAL texts; beyond this depth a text that
// refers to itself is refused rather than overflowing the stack.
constexpr int kMaxEvalDepth = 50;
int gEvalDepth = 0;

// Longest wait accepted by WAIT and GETKEY, in seconds (a little over 68 years).
constexpr double kMaxSeconds = 2147483647.0;

void showFailure(ExpContext* ctx, char* errorText) {
  if (!errorText) return;
  size_t n = std::strlen(errorText);
  while (n && (errorText[n - 1] == '\n' || errorText[n - 1] == '\r')) n--;
  fnShowConsoleLine(ctx->user.console, CSL_LT_ERROR, errorText, static_cast<int>(n));
  CSFreeMem(errorText);
}

double secondsOf(const Lexeme* value) {
  double s = expGetLexAsDouble(value);
  if (std::isnan(s) || s < 0) return 0;
  return s < kMaxSeconds ? s : kMaxSeconds;
}

void sleepFor(double seconds) {
  timespec left{static_cast<time_t>(seconds), static_cast<long>((seconds - std::floor(seconds)) * 1e9)};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

// Line mode: a key from standard input, polled once a second, with the terminal
// (when it is one) in non-canonical mode without echo for the duration.  0 when
// no key came in time, or at once when the input has ended.
int lineModeKey(int seconds) {
  termios saved{};
  bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
  if (terminal) {
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  int key = 0;
  for (int round = 0; round < (seconds > 0 ? seconds : 1); round++) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    int ready = poll(&p, 1, seconds > 0 ? 1000 : 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    unsigned char c;
    if (read(STDIN_FILENO, &c, 1) == 1) key = c;
    break;  // a key, or the end of the input
  }
  if (terminal) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return key;
}

// Parses (cached) and evaluates the text with the caller's operators, look-up and
// user context; the value is copied into result.
int evaluateText(ExpContext* ctx, const char* text, int length, Lexeme* result) {
  char* error = nullptr;
  ExpContext* inner = expParseExpression(text, length, 0, 31, ctx->operators, ctx->lookup,
                                         ctx->userFunction, &ctx->user, &error);
  if (!inner) {
    int rc = error ? expError(ctx, 0, "%s", error)
                   : expError(ctx, 0, "Error parsing expression '%.*s'", length, text);
    CSFreeMem(error);
    return rc;
  }
  ExpUserContext user = inner->user;  // a cached parse may come from another frame
  inner->user = ctx->user;
  Lexeme value{};
  int rc = expEvaluateExpression(inner, &value);
  inner->user = user;
  if (!rc) {
    expError(ctx, 0, "%s", inner->error ? inner->error : "Error evaluating expression");
  } else if (!expCopyLex(&value, result)) {
    rc = expError(ctx, 0, "Can not allocate %d bytes", lexLength(&value));
  }
  expReleaseLex(&value, 0);
  expDeleteExpression(&inner);
  return rc;
}

}  // namespace

// SYSTEM(command [, mode]): CONST.SYNC runs it through the shell and waits;
// otherwise it is started on its own without waiting.  1 on success, else 0 with
// the failure shown.
int expFncSystem(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  int count = fnCount(parameters);
  if (!fnCheckCount(ctx, op, count, 1, 2)) return 0;
  int64_t mode = count == 2 ? expGetLexAsInt(&parameters[1]) : kAsync;
  if ((mode & kSync) && (mode & kAsync))
    return expError(ctx, 0, "The second parameter to function system() cannot specify both SYNC and ASYNC.");
  if (ctx->check) return fnSetInt(result, 1);
  if (!fnNeedsConsole(ctx, op)) return 0;
  char* command = fnAsText(ctx, &parameters[0], 2);
  if (!command) return 0;
  char* errorText = nullptr;
  int ok;
  if (mode & kSync) {
    fnRefresh(ctx->user.console);  // what was printed so far comes before its output
    ok = CSIssueCommandSystem(command, 0, &errorText);
  } else {
    ok = CSIssueCommand(command, 0, &errorText);
  }
  CSFreeMem(command);
  if (ok) CSFreeMemInd(errorText);
  showFailure(ctx, errorText);
  return fnSetInt(result, ok ? 1 : 0);
}

// WAIT(seconds): brings the console up to date, then sleeps.
int expFncWait(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (!ctx->check) {
    if (!fnNeedsConsole(ctx, op)) return 0;
    fnRefresh(ctx->user.console);
    sleepFor(secondsOf(&parameters[0]));
  }
  return fnSetInt(result, 1);
}

// GETKEY(seconds): the code of the next key pressed within the time, 0 when none.
int expFncGetKey(ExpContext* ctx, const ExpOperator* op, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetInt(result, 0);
  if (!fnNeedsConsole(ctx, op)) return 0;
  int seconds = static_cast<int>(secondsOf(&parameters[0]));
  fnRefresh(ctx->user.console);
  const FnConsoleHooks* hooks = fnConsoleHooks();
  int key = hooks && hooks->readKey && ctx->user.console ? hooks->readKey(ctx->user.console, seconds) : -1;
  return fnSetInt(result, key >= 0 ? key : lineModeKey(seconds));
}

// EVAL(text): the value of the text as an expression.
int expFncEval(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check) return fnSetInt(result, 1);
  const FnConsoleHooks* hooks = fnConsoleHooks();
  bool stackLow = hooks && hooks->stackLow && ctx->user.console && hooks->stackLow(ctx->user.console);
  if (gEvalDepth >= kMaxEvalDepth)
    return expError(ctx, 0, "Function EVAL() is nested too deeply (%d levels)", gEvalDepth);
  // The stack can run low before the level limit, for example when EVAL is
  // reached through deep calls: the level count would not say why.
  if (stackLow) return expError(ctx, 0, "Function EVAL() is nested too deeply for the stack");
  char* converted = lexIsString(&parameters[0]) ? nullptr : fnAsText(ctx, &parameters[0], 2);
  if (!lexIsString(&parameters[0]) && !converted) return 0;
  const char* text = converted ? converted : fnText(&parameters[0]);
  int length = converted ? static_cast<int>(std::strlen(converted)) : lexLength(&parameters[0]);
  gEvalDepth++;
  int rc = evaluateText(ctx, text, length, result);
  gEvalDepth--;
  CSFreeMem(converted);
  return rc;
}
