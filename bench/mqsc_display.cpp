// DISPLAY QLOCAL(*) =WHERE(CURDEPTH > 10) =SORT(CURDEPTH) in file mode over
// 20,000 and 40,000 generated local queues.
//
// usage: bench_mqsc_display <build-dir> [local-queues ...]
// (TAMLO_BENCH_PAIRS sets the number of pairs, 9 by default)
//
// Each run gets a fresh MQSIM_HOME in which the queue manager BENCH is created
// with MQSIM_OBJECTS generated queues (its messages exist only in the process
// that creates it, so every measured process creates it anew).  The two
// programs run in turn, A B A B, for each count:
//   tamlo    tamlo -f running PING QMGR and then the DISPLAY command: the time
//            from the moment tamlo got the reply to PING (stamped by the
//            simulated queue manager, MQSIM_REPLY_STAMPS), after which it
//            sends the display, to the last line of the display's output as it
//            arrives on tamlo's standard output; and its serial part, from the
//            moment tamlo got the display's last reply message to that line;
//   mqsim    a client of the simulated queue manager alone (this program in
//            --reference mode) that sends PING QMGR and, once it has its
//            reply, the text tamlo sends, DISPLAY QLOCAL(*) CURDEPTH, and gets
//            every reply: the time from the PING reply to the last reply.
//            tamlo runs the same queue manager in its own process.
// Every tamlo output is checked: exactly the generated queues with more than 10
// messages, by ascending depth, equal depths in the reverse of their arrival
// (the queue manager answers in name order).
// Reported: medians and min-max of the pairs; growth from the medians.
// Goals: ratio at most 1.05 at the largest count; growth between the first two
// counts at most mqsim's own + 0.1; serial part under 10 ms at 40,000 and
// linear (per object at the largest count at most 1.25 times that at the
// first).  Exit status 0 when every goal is met, 1 when one is missed, 2 when a
// run failed or gave wrong output.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "benchstats.h"
#include "mqi/mqi.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kCommand = "DISPLAY QLOCAL(*) =WHERE(CURDEPTH > 10) =SORT(CURDEPTH)";
constexpr const char* kSent = "DISPLAY QLOCAL(*) CURDEPTH";
constexpr double kRatioGoal = 1.05;
constexpr double kGrowthMargin = 0.1;
constexpr double kSerialGoal = 0.010;  // seconds, at kSerialCount queues
constexpr long kSerialCount = 40000;
constexpr double kLinearSlack = 1.25;

// The generator makes 14 local queues in every 20; queue i holds i % 13
// messages when i is a multiple of 4.
long generatedFor(long locals) {
  long n = locals / 14 * 20;
  while ((n / 20) * 14 + std::min(n % 20, 14L) < locals) n++;
  return n;
}

bool generatedMatch(long i) { return i % 20 < 14 && i % 4 == 0 && i % 13 > 10; }

long expectedMatches(long generated) {
  long matches = 0;
  for (long i = 0; i < generated; i++) matches += generatedMatch(i) ? 1 : 0;
  return matches;
}

std::vector<char*> argvOf(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  return args;
}

// Runs argv with the environment additions, standard input from a file and
// standard output to a file; the wall time in seconds, or -1 on failure.
double run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
           const std::string& in, const std::string& out) {
  auto start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    int i = open(in.empty() ? "/dev/null" : in.c_str(), O_RDONLY);
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (i < 0 || o < 0) _exit(126);
    dup2(i, 0);
    dup2(o, 1);
    std::vector<char*> args = argvOf(argv);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) < 0) return -1;
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) <= 65 ? seconds : -1;
}

// What one tamlo run gave: its standard output, the time from the first line
// that contains `from` to the last line before the one that starts with
// `until`, and when that last line came.
struct TamloRun {
  std::string output;
  double seconds = -1;
  Clock::time_point end{};
};

TamloRun runTamlo(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  const std::string& in, const char* from, const char* until) {
  TamloRun result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    int i = open(in.c_str(), O_RDONLY);
    if (i < 0) _exit(126);
    dup2(i, 0);
    dup2(fds[1], 1);
    close(fds[0]);
    std::vector<char*> args = argvOf(argv);
    execv(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  Clock::time_point start{};
  bool started = false, ended = false;
  std::string pending;
  char buffer[65536];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
    auto now = Clock::now();
    pending.append(buffer, static_cast<size_t>(n));
    size_t from0 = 0;
    for (size_t nl; (nl = pending.find('\n', from0)) != std::string::npos; from0 = nl + 1) {
      std::string_view line(pending.data() + from0, nl - from0);
      result.output.append(line).append("\n");
      if (!started && line.find(from) != std::string_view::npos) {
        started = true;
        start = result.end = now;
      } else if (started && !ended) {
        if (line.compare(0, std::strlen(until), until) == 0) ended = true;
        else result.end = now;
      }
    }
    pending.erase(0, from0);
  }
  close(fds[0]);
  int status = 0;
  bool ok = pid > 0 && waitpid(pid, &status, 0) >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (ok && started && ended) result.seconds = std::chrono::duration<double>(result.end - start).count();
  return result;
}

std::string slurp(const std::string& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The last two stamps of reply sets' last messages (MQSIM_REPLY_STAMPS): the
// reply to PING QMGR, after which tamlo sends the display, and the display's.
bool lastStamps(const std::string& path, Clock::time_point* ping, Clock::time_point* last) {
  std::istringstream lines(slurp(path));
  std::vector<long long> stamps;
  for (long long ns; lines >> ns;) stamps.push_back(ns);
  if (stamps.size() < 2) return false;
  std::sort(stamps.begin(), stamps.end());
  *ping = Clock::time_point(std::chrono::nanoseconds(stamps[stamps.size() - 2]));
  *last = Clock::time_point(std::chrono::nanoseconds(stamps.back()));
  return true;
}

// The output holds exactly the matching generated queues in CURDEPTH order,
// equal depths in the reverse of their arrival (name order), and
// perhaps tamlo's own reply queue.  Empty when right, else what is wrong.
std::string checkOutput(const std::string& out, long generated) {
  long shown = 0, previousDepth = -1;
  std::string previousName;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    size_t at = line.find("CURDEPTH(");
    if (at == std::string::npos || line.find("QUEUE(TAMLO.") != std::string::npos) continue;
    long depth = std::strtol(line.c_str() + at + 9, nullptr, 10);
    size_t open = line.find("QUEUE(");
    size_t close = line.find(')', open);
    size_t dot = line.rfind('.', close);
    if (open == std::string::npos || close == std::string::npos || dot == std::string::npos || dot < open)
      return "no queue name in: " + line;
    long number = std::strtol(line.c_str() + dot + 1, nullptr, 10);
    if (!generatedMatch(number) || depth != number % 13) return "a queue that does not match: " + line;
    if (depth < previousDepth) return "not in CURDEPTH order at: " + line;
    // The queue manager answers in the order of the names.
    std::string name = line.substr(open + 6, close - open - 6);
    if (depth == previousDepth && name >= previousName) return "equal depths not in reverse arrival at: " + line;
    previousDepth = depth;
    previousName = name;
    shown++;
  }
  long expected = expectedMatches(generated);
  if (shown != expected) return std::to_string(shown) + " queues shown, " + std::to_string(expected) + " expected";
  return "";
}

struct Bench {
  std::string build;
  std::string self;
  std::string tmp;
  int runs = 0;

  std::vector<std::string> env(const std::string& home, long generated) const {
    std::string lib = build + "/mqsim";
    return {"MQSIM_HOME=" + home, "MQSIM_QMGRS=BENCH", "MQSIM_OBJECTS=" + std::to_string(generated),
            "MQM_DLL_PATH=" + lib, "MQIC_DLL_PATH=" + lib, "TAMLOCFG=" + home,
            "MQSIM_REPLY_STAMPS=" + home + "/stamps"};
  }

  std::string freshHome() {
    std::string home = tmp + "/run" + std::to_string(runs++);
    fs::create_directories(home);
    return home;
  }

  // tamlo -f with PING QMGR and the command: its time and serial part; false
  // (with the reason) when it failed or its output is wrong.
  bool tamlo(long generated, double* seconds, double* serial, std::string* why) {
    std::string home = freshHome();
    std::string in = home + "/in.tlx";
    std::ofstream(in) << "PING QMGR\n" << kCommand << "\n";
    TamloRun r = runTamlo({build + "/tamlo", "-f", "-m", "BENCH"}, env(home, generated), in, "AMQ8415",
                          "Disconnected from");
    Clock::time_point ping, last;
    bool stamped = lastStamps(home + "/stamps", &ping, &last);
    fs::remove_all(home);
    if (r.seconds < 0 || !stamped) {
      *why = r.seconds < 0 ? "tamlo failed:\n" + r.output : "no reply stamps";
      return false;
    }
    *why = checkOutput(r.output, generated);
    *seconds = std::chrono::duration<double>(r.end - ping).count();
    *serial = std::chrono::duration<double>(r.end - last).count();
    return why->empty();
  }

  // The reference client; the time from the put to the last reply.
  bool mqsim(long generated, long locals, double* seconds, std::string* why) {
    std::string home = freshHome();
    std::string out = home + "/out.txt";
    double t = run({self, "--reference", build + "/mqsim/libmqm_r.so"}, env(home, generated), "", out);
    long objects = 0;
    if (t < 0 || std::sscanf(slurp(out).c_str(), "%lf %ld", seconds, &objects) != 2) *seconds = -1;
    fs::remove_all(home);
    if (*seconds < 0) *why = "the reference client failed";
    else if (objects < locals) *why = "the reference client got " + std::to_string(objects) + " objects";
    return *seconds >= 0 && objects >= locals;
  }
};

std::string shown(const Spread& s, double scale, const char* unit, int decimals) {
  char text[128];
  std::snprintf(text, sizeof text, "%.*f %s (%.*f-%.*f)", decimals, s.median * scale, unit, decimals,
                s.low * scale, decimals, s.high * scale);
  return text;
}

int gMissed = 0;

void verdict(const char* goal, bool met) {
  std::printf("  goal %s: %s\n", goal, met ? "met" : "NOT met");
  if (!met) gMissed++;
}

struct Measured {
  long locals = 0;
  Spread tamlo{}, mqsim{}, ratio{}, serial{};
};

// Runs the pairs for one count; false when a run failed or was wrong.
bool measure(Bench& b, long locals, int pairs, Measured* m) {
  long generated = generatedFor(locals);
  std::vector<double> tamlo, mqsim, ratio, serial;
  for (int i = 0; i < pairs; i++) {
    double t = 0, s = 0, q = 0;
    std::string why;
    if (!b.tamlo(generated, &t, &s, &why) || !b.mqsim(generated, locals, &q, &why)) {
      std::printf("%ld queues: run %d failed: %s\n", locals, i + 1, why.c_str());
      return false;
    }
    tamlo.push_back(t);
    serial.push_back(s);
    mqsim.push_back(q);
    ratio.push_back(t / q);
  }
  m->locals = locals;
  m->tamlo = spreadOf(tamlo);
  m->mqsim = spreadOf(mqsim);
  m->ratio = spreadOf(ratio);
  m->serial = spreadOf(serial);
  std::printf("%ld local queues (%ld generated, %ld match), %d pairs, median (min-max):\n", locals, generated,
              expectedMatches(generated), pairs);
  std::printf("  tamlo        %s\n", shown(m->tamlo, 1, "s", 3).c_str());
  std::printf("  mqsim alone  %s\n", shown(m->mqsim, 1, "s", 3).c_str());
  std::printf("  ratio        %s\n", shown(m->ratio, 1, "x", 2).c_str());
  std::printf("  serial part after the last reply  %s\n", shown(m->serial, 1000, "ms", 1).c_str());
  return true;
}

// ---- the reference client -----------------------------------------------

struct Api {
  PFN_MQCONN conn;
  PFN_MQOPEN open;
  PFN_MQPUT put;
  PFN_MQGET get;
};

std::vector<MQBYTE> escapeCommand(const char* text) {
  auto length = static_cast<MQLONG>(std::strlen(text));
  MQLONG strucLength = (MQCFST_STRUC_LENGTH_FIXED + length + 3) / 4 * 4;
  std::vector<MQBYTE> msg(MQCFH_STRUC_LENGTH + MQCFIN_STRUC_LENGTH + strucLength, 0);
  MQCFH h = MQCFH_DEFAULT;
  h.Command = MQCMD_ESCAPE;
  h.ParameterCount = 2;
  MQCFIN type = {MQCFT_INTEGER, MQCFIN_STRUC_LENGTH, MQIACF_ESCAPE_TYPE, MQET_MQSC};
  MQCFST st = {MQCFT_STRING, strucLength, MQCACF_ESCAPE_TEXT, 0, length, {}};
  std::memcpy(msg.data(), &h, sizeof h);
  std::memcpy(msg.data() + MQCFH_STRUC_LENGTH, &type, sizeof type);
  std::memcpy(msg.data() + MQCFH_STRUC_LENGTH + MQCFIN_STRUC_LENGTH, &st, MQCFST_STRUC_LENGTH_FIXED);
  std::memcpy(msg.data() + MQCFH_STRUC_LENGTH + MQCFIN_STRUC_LENGTH + MQCFST_STRUC_LENGTH_FIXED, text,
              static_cast<size_t>(length));
  return msg;
}

void setName(MQCHAR* field, size_t size, const char* name) {
  std::memset(field, ' ', size);
  std::memcpy(field, name, std::min(size, std::strlen(name)));
}

bool command(const Api& api, MQHCONN hconn, MQHOBJ cmdQ, MQHOBJ replyQ, const MQCHAR* replyName,
             const char* text, std::vector<MQBYTE>* area, long* objects);

int reference(const char* lib) {
  void* h = dlopen(lib, RTLD_NOW);
  if (!h) return 2;
  Api api{reinterpret_cast<PFN_MQCONN>(dlsym(h, "MQCONN")), reinterpret_cast<PFN_MQOPEN>(dlsym(h, "MQOPEN")),
          reinterpret_cast<PFN_MQPUT>(dlsym(h, "MQPUT")), reinterpret_cast<PFN_MQGET>(dlsym(h, "MQGET"))};
  MQLONG cc, reason;
  MQHCONN hconn;
  MQCHAR48 qm;
  setName(qm, sizeof qm, "BENCH");
  api.conn(qm, &hconn, &cc, &reason);
  if (cc == MQCC_FAILED) return 3;
  MQOD cmdOd = MQOD_DEFAULT;
  setName(cmdOd.ObjectName, sizeof cmdOd.ObjectName, "SYSTEM.ADMIN.COMMAND.QUEUE");
  MQHOBJ cmdQ, replyQ;
  api.open(hconn, &cmdOd, MQOO_OUTPUT, &cmdQ, &cc, &reason);
  MQOD replyOd = MQOD_DEFAULT;
  setName(replyOd.ObjectName, sizeof replyOd.ObjectName, "SYSTEM.DEFAULT.MODEL.QUEUE");
  setName(replyOd.DynamicQName, sizeof replyOd.DynamicQName, "BENCH.REPLY.*");
  api.open(hconn, &replyOd, MQOO_INPUT_EXCLUSIVE, &replyQ, &cc, &reason);
  if (cc == MQCC_FAILED) return 4;
  std::vector<MQBYTE> buffer(1 << 16);
  long objects = 0;
  // As tamlo does: PING QMGR first, the display once its reply is in.
  if (!command(api, hconn, cmdQ, replyQ, replyOd.ObjectName, "PING QMGR", &buffer, &objects)) return 5;
  auto start = Clock::now();
  objects = 0;
  if (!command(api, hconn, cmdQ, replyQ, replyOd.ObjectName, kSent, &buffer, &objects)) return 6;
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%.6f %ld\n", seconds, objects);
  return 0;
}

// Sends the command and gets every reply, counting the objects described;
// false when a call failed.
bool command(const Api& api, MQHCONN hconn, MQHOBJ cmdQ, MQHOBJ replyQ, const MQCHAR* replyName,
             const char* text, std::vector<MQBYTE>* area, long* objects) {
  std::vector<MQBYTE> msg = escapeCommand(text);
  MQMD md = MQMD_DEFAULT;
  std::memcpy(md.Format, MQFMT_ADMIN, sizeof md.Format);
  md.MsgType = MQMT_REQUEST;
  std::memcpy(md.ReplyToQ, replyName, sizeof md.ReplyToQ);
  MQPMO pmo = MQPMO_DEFAULT;
  pmo.Options = MQPMO_NO_SYNCPOINT | MQPMO_NEW_MSG_ID;
  MQLONG cc, reason;
  api.put(hconn, cmdQ, &md, &pmo, static_cast<MQLONG>(msg.size()), msg.data(), &cc, &reason);
  if (cc == MQCC_FAILED) return false;
  std::vector<MQBYTE>& buffer = *area;
  for (;;) {
    MQMD reply = MQMD_DEFAULT;
    std::memcpy(reply.CorrelId, md.MsgId, sizeof reply.CorrelId);
    MQGMO gmo = MQGMO_DEFAULT;
    gmo.Options = MQGMO_WAIT | MQGMO_NO_SYNCPOINT;
    gmo.WaitInterval = 30000;
    MQLONG length = 0;
    api.get(hconn, replyQ, &reply, &gmo, static_cast<MQLONG>(buffer.size()), buffer.data(), &length, &cc,
            &reason);
    if (cc == MQCC_FAILED) return false;
    if (std::search(buffer.begin(), buffer.begin() + length, "AMQ8409", "AMQ8409" + 7) !=
        buffer.begin() + length) {
      (*objects)++;
    }
    MQCFH header;
    std::memcpy(&header, buffer.data(), sizeof header);
    if (header.Control & MQCFC_LAST) return true;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--reference") == 0) return reference(argv[2]);
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_mqsc_display <build-dir> [local-queues ...]\n");
    return 2;
  }
  Bench b;
  b.build = fs::absolute(argv[1]).string();
  b.self = fs::canonical("/proc/self/exe").string();
  char pattern[] = "/tmp/tamlo-bench-XXXXXX";
  b.tmp = mkdtemp(pattern);
  std::vector<long> counts;
  for (int i = 2; i < argc; i++) counts.push_back(std::atol(argv[i]));
  if (counts.empty()) counts = {20000, 40000};
  int pairs = benchPairs();
  std::printf("%s\n", kCommand);
  std::vector<Measured> results;
  for (long locals : counts) {
    Measured m;
    if (!measure(b, locals, pairs, &m)) {
      fs::remove_all(b.tmp);
      return 2;
    }
    results.push_back(m);
  }
  fs::remove_all(b.tmp);
  const Measured& first = results.front();
  const Measured& last = results.back();
  char goal[160];
  std::snprintf(goal, sizeof goal, "ratio at %ld queues at most %.2f", last.locals, kRatioGoal);
  verdict(goal, last.ratio.median <= kRatioGoal);
  if (results.size() > 1) {
    double grown = last.tamlo.median / first.tamlo.median;
    double own = last.mqsim.median / first.mqsim.median;
    std::printf("growth %ld -> %ld (medians): tamlo %.2f x, mqsim alone %.2f x\n", first.locals, last.locals,
                grown, own);
    std::snprintf(goal, sizeof goal, "growth at most mqsim's own + %.1f", kGrowthMargin);
    verdict(goal, grown <= own + kGrowthMargin);
    double perFirst = first.serial.median / static_cast<double>(first.locals);
    double perLast = last.serial.median / static_cast<double>(last.locals);
    std::printf("serial part per 1,000 objects (medians): %.3f ms at %ld, %.3f ms at %ld\n", perFirst * 1e6,
                first.locals, perLast * 1e6, last.locals);
    std::snprintf(goal, sizeof goal, "serial part linear (per object at most %.2f x as the count grows)",
                  kLinearSlack);
    verdict(goal, perLast <= perFirst * kLinearSlack);
  }
  for (const Measured& m : results) {
    if (m.locals != kSerialCount) continue;
    std::snprintf(goal, sizeof goal, "serial part at %ld queues under %.0f ms", m.locals, kSerialGoal * 1000);
    verdict(goal, m.serial.median < kSerialGoal);
  }
  return gMissed ? 1 : 0;
}
