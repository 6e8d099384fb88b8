// =WHERE on the real path: the filter of a DISPLAY QLOCAL command, prepared as
// the request thread prepares it, evaluated by the reply-time filter check
// against a real reply of the simulated queue manager (a DISPLAY QLOCAL ... ALL
// reply of 58 attributes with values).
//
// usage: bench_filter_reply [build-dir]
// (TAMLO_BENCH_PAIRS sets the number of pairs, 9 by default)
//
// Measured in turn, A B A B, each for a fifth of a CPU second:
//   real path   the filter check of the current reply object, its attributes
//               read once when the object was set (evaluations per second);
//   per reply   setting the object and checking it, so that its attributes
//               are read each time (replies per second);
//   reference   the same expression with a look-up that returns constants, as
//               bench_expression measures the evaluator alone.
// Every evaluation's result is checked.  Goal: 5,000,000 real-path evaluations
// per second (median).  Exit status 0 when met, 1 when missed, 2 on a failure.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "benchstats.h"
#include "console/linestore.h"
#include "engine/filters.h"
#include "engine/prepare.h"
#include "script/convert.h"
#include "script/expression.h"
#include "script/operators.h"
#include "startup/console.h"
#include "startup/dispatch.h"
#include "startup/startup.h"

namespace {

const char kCondition[] = "CURDEPTH > 10 AND MAXDEPTH < 50000 AND DESCR LK 'APP*' OR DEFPSIST = YES";
constexpr double kGoal = 5e6;
constexpr double kSeconds = 0.2;

// As the simulated queue manager sends it (DISPLAY QLOCAL(FIN.ALERTS.000020) ALL).
const char kReply[] =
    "AMQ8409I: Display Queue details.\n"
    "   QUEUE(FIN.ALERTS.000020)                TYPE(QLOCAL)\n"
    "   ACCTQ(QMGR)                             ALTDATE(2026-12-13)\n"
    "   ALTTIME(14.05.36)                       BOQNAME( )\n"
    "   BOTHRESH(0)                             CAPEXPRY(NOLIMIT)\n"
    "   CLUSNL( )                               CLUSTER( )\n"
    "   CLCHNAME( )                             CLWLPRTY(0)\n"
    "   CLWLRANK(0)                             CLWLUSEQ(QMGR)\n"
    "   CRDATE(2026-12-13)                      CRTIME(14.05.36)\n"
    "   CURDEPTH(7)                             CUSTOM( )\n"
    "   DEFBIND(OPEN)                           DEFPRTY(0)\n"
    "   DEFPSIST(NO)                            DEFPRESP(SYNC)\n"
    "   DEFREADA(NO)                            DEFSOPT(SHARED)\n"
    "   DEFTYPE(PREDEFINED)                     DESCR(Generated object 20)\n"
    "   DISTL(NO)                               GET(ENABLED)\n"
    "   HARDENBO                                IMGRCOVQ(QMGR)\n"
    "   INITQ( )                                IPPROCS(0)\n"
    "   MAXDEPTH(5000)                          MAXFSIZE(DEFAULT)\n"
    "   MAXMSGL(104857600)                      MONQ(QMGR)\n"
    "   MSGDLVSQ(PRIORITY)                      NOTRIGGER\n"
    "   NPMCLASS(NORMAL)                        OPPROCS(0)\n"
    "   PROCESS( )                              PUT(ENABLED)\n"
    "   PROPCTL(COMPAT)                         QDEPTHHI(80)\n"
    "   QDEPTHLO(20)                            QDPHIEV(DISABLED)\n"
    "   QDPLOEV(DISABLED)                       QDPMAXEV(ENABLED)\n"
    "   QSVCIEV(NONE)                           QSVCINT(999999999)\n"
    "   RETINTVL(999999999)                     SCOPE(QMGR)\n"
    "   SHARE                                   STATQ(QMGR)\n"
    "   STREAMQ( )                              STRMQOS(BESTEF)\n"
    "   TRIGDATA( )                             TRIGDPTH(1)\n"
    "   TRIGMPRI(0)                             TRIGTYPE(FIRST)\n"
    "   USAGE(NORMAL)";

// The reply with the values the condition holds for: depth 12, APP description.
std::string matchingReply() {
  std::string text = kReply;
  text.replace(text.find("CURDEPTH(7)"), 11, "CURDEPTH(12)");
  text.replace(text.find("DESCR(Generated object 20)"), 26, "DESCR(APP.ORDERS queue)");
  return text;
}

double cpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// Calls one() (which says whether its result was right) in batches for at
// least kSeconds of CPU time; calls per CPU second, or -1 on a wrong result.
template <class F>
double rate(F one) {
  long n = 0;
  double start = cpuSeconds(), elapsed = 0;
  while (elapsed < kSeconds) {
    for (int i = 0; i < 10000; i++) {
      if (!one()) return -1;
    }
    n += 10000;
    elapsed = cpuSeconds() - start;
  }
  return n / elapsed;
}

// A console with the DISPLAY command prepared as request 1.
struct Request {
  CslConsole* ctx = nullptr;
  std::string dir;
  std::vector<char> buffer = std::vector<char>(CSL_ENTRY_SIZE);
  ConnectionDef def{};
  MqtRequest* request = nullptr;

  bool prepare() {
    char pattern[] = "/tmp/tamlo-bench-XXXXXX";
    dir = mkdtemp(pattern);
    setenv("TAMLOCFG", dir.c_str(), 1);
    if (cslInit(&ctx, 1) != 0) return false;
    std::string command = std::string("DISPLAY QLOCAL(*) ALL =WHERE(") + kCondition + ")";
    def.owner = ctx;
    def.requestBuffer = buffer.data();
    def.hconn = -1;
    def.hconnReply = -1;
    def.requestNumber = 1;
    def.requestKind = CSL_KIND_MQSC;
    ctx->display.currentRequest = 1;
    std::snprintf(buffer.data(), buffer.size(), "%s", command.c_str());
    CslLine* echo = cslAddLine(ctx, nullptr, nullptr, command.c_str(), -1, CSL_LT_TYPED, 1);
    int handled = 0;
    if (!echo || !mqtCheckMQSCFilters(ctx, &def, &handled)) return false;
    request = mqtRequestRecord(echo);
    return request && mqtFindFilter(request, MQT_FILTER_WHERE);
  }
  ~Request() {
    if (ctx) cslTerm(ctx);
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  void setObject(const std::string& text) {
    mqtSetReplyObject(request, text.data(), static_cast<int>(text.size()), nullptr, 0);
  }
};

// The reference: the parsed condition with every attribute a constant of the
// reply's (the look-up does no work).
int constantLookup(ExpContext*, Lexeme*, Lexeme* variable, Lexeme* result) {
  switch (variable->pointer[0]) {
    case 'C': lexSetInt(result, 7); break;
    case 'M': lexSetInt(result, 5000); break;
    case 'D':
      if (variable->pointer[1] == 'E' && variable->pointer[2] == 'S') lexSetString(result, "Generated object 20", 19);
      else lexSetString(result, "NO", 2);
      break;
    default: lexSetNotSet(result);
  }
  return 1;
}

void show(const char* what, const Spread& s) {
  std::printf("  %-36s %10.0f /s (%.0f-%.0f)\n", what, s.median, s.low, s.high);
}

}  // namespace

int main() {
  Request r;
  if (!r.prepare()) {
    std::fprintf(stderr, "the filter could not be prepared\n");
    return 2;
  }
  // The filter's answers on the real reply and on one that matches.
  std::string reply = kReply, matching = matchingReply();
  r.setObject(matching);
  int matches = mqtCheckFilters(r.ctx, r.request);
  r.setObject(reply);
  if (matches != 1 || mqtCheckFilters(r.ctx, r.request) != 0) {
    std::fprintf(stderr, "wrong filter results: %d on the matching reply\n", matches);
    return 2;
  }
  char* error = nullptr;
  ExpUserContext user{};
  ExpContext* constant = expParseExpression(kCondition, -1, 0, EXP_AT_NAMES | EXP_NO_CHECK, Operators,
                                            constantLookup, nullptr, &user, &error);
  if (!constant) {
    std::fprintf(stderr, "parse failed: %s\n", error ? error : "?");
    return 2;
  }
  auto evaluateConstant = [&] {
    Lexeme value;
    bool right = expEvaluateExpression(constant, &value) && expGetLexAsBool(&value) == 0;
    expReleaseLex(&value, 0);
    return right;
  };
  auto realPath = [&] { return mqtCheckFilters(r.ctx, r.request) == 0; };
  auto perReply = [&] {
    r.setObject(reply);
    return mqtCheckFilters(r.ctx, r.request) == 0;
  };
  int pairs = benchPairs();
  std::vector<double> real, replies, reference;
  r.setObject(reply);
  rate(realPath);  // warm up
  for (int i = 0; i < pairs; i++) {
    r.setObject(reply);
    double a = rate(realPath);
    double b = rate(perReply);
    double c = rate(evaluateConstant);
    if (a < 0 || b < 0 || c < 0) {
      std::fprintf(stderr, "an evaluation gave a wrong result\n");
      return 2;
    }
    real.push_back(a);
    replies.push_back(b);
    reference.push_back(c);
  }
  expDeleteExpression(&constant);
  Spread realSpread = spreadOf(real);
  std::printf("=WHERE(%s)\n", kCondition);
  std::printf("against a real reply of %zu bytes, %d pairs, CPU time, median (min-max):\n", reply.size(), pairs);
  show("real path, attributes read once", realSpread);
  show("real path, attributes read per reply", spreadOf(replies));
  show("reference: evaluator, constant values", spreadOf(reference));
  std::vector<double> ratio;
  for (size_t i = 0; i < real.size(); i++) ratio.push_back(real[i] / reference[i]);
  Spread ratioSpread = spreadOf(ratio);
  std::printf("  ratio real path / reference: %.2f (%.2f-%.2f)\n", ratioSpread.median, ratioSpread.low,
              ratioSpread.high);
  bool met = realSpread.median >= kGoal;
  std::printf("  goal real path at least %.0f evaluations per second: %s\n", kGoal, met ? "met" : "NOT met");
  return met ? 0 : 1;
}
