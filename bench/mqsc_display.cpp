// DISPLAY QLOCAL(*) =WHERE(CURDEPTH > 10) =SORT(CURDEPTH) in file mode over
// 20,000 and 40,000 generated local queues.
//
// usage: bench_mqsc_display <build-dir> [local-queues ...]
//
// Each run gets a fresh MQSIM_HOME in which the queue manager BENCH is created
// with MQSIM_OBJECTS generated queues (its messages exist only in the process
// that creates it, so every measured process creates it anew).  Measured, best
// of nine (the machine's noise is large at these durations):
//   tamlo    tamlo -f running PING QMGR and then the DISPLAY command: the time
//            from the line of the PING reply to the last line of the display's
//            output, as they arrive on tamlo's standard output (file mode
//            writes each line as soon as it is complete);
//   mqsim    a client of the simulated queue manager alone (this program in
//            --reference mode) that sends the text tamlo sends, DISPLAY
//            QLOCAL(*) CURDEPTH, and gets every reply: the time from the put
//            to the last reply.
// The ratio is tamlo over mqsim.  Goals: a ratio of at most 3, and at most 2.3
// times the time for twice the queues.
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
#include <vector>

#include "mqi/mqi.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kCommand = "DISPLAY QLOCAL(*) =WHERE(CURDEPTH > 10) =SORT(CURDEPTH)";
constexpr const char* kSent = "DISPLAY QLOCAL(*) CURDEPTH";
constexpr int kRepeats = 9;

// The generator makes 14 local queues in every 20; queue i holds i % 13
// messages when i is a multiple of 4.
long generatedFor(long locals) {
  long n = locals / 14 * 20;
  while ((n / 20) * 14 + std::min(n % 20, 14L) < locals) n++;
  return n;
}

long expectedMatches(long generated) {
  long matches = 0;
  for (long i = 0; i < generated; i++) {
    if (i % 20 < 14 && i % 4 == 0 && i % 13 > 10) matches++;
  }
  return matches;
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
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) < 0) return -1;
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) <= 65 ? seconds : -1;
}

// Runs tamlo with the environment additions and standard input from a file;
// its standard output, and the time from the first line that contains from to
// the last line before the one that starts with until (-1 on failure).
double runTamlo(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                const std::string& in, const char* from, const char* until, std::string* output) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    int i = open(in.c_str(), O_RDONLY);
    if (i < 0) _exit(126);
    dup2(i, 0);
    dup2(fds[1], 1);
    close(fds[0]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  Clock::time_point start{}, end{};
  bool started = false, ended = false;
  std::string pending;
  char buffer[65536];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
    auto now = Clock::now();
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
      std::string line = pending.substr(0, nl);
      output->append(line).append("\n");
      if (!started && line.find(from) != std::string::npos) {
        started = true;
        start = end = now;
      } else if (started && !ended) {
        if (line.compare(0, std::strlen(until), until) == 0) ended = true;
        else end = now;
      }
    }
  }
  close(fds[0]);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return started && ended ? std::chrono::duration<double>(end - start).count() : -1;
}

std::string slurp(const std::string& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Bench {
  std::string build;
  std::string self;
  std::string tmp;
  int runs = 0;

  std::vector<std::string> env(const std::string& home, long generated) const {
    std::string lib = build + "/mqsim";
    return {"MQSIM_HOME=" + home, "MQSIM_QMGRS=BENCH", "MQSIM_OBJECTS=" + std::to_string(generated),
            "MQM_DLL_PATH=" + lib, "MQIC_DLL_PATH=" + lib, "TAMLOCFG=" + home};
  }

  std::string freshHome() {
    std::string home = tmp + "/run" + std::to_string(runs++);
    fs::create_directories(home);
    return home;
  }

  // tamlo -f with PING QMGR and the command; the time of the command and its
  // standard output.
  double tamlo(long generated, std::string* output) {
    std::string home = freshHome();
    std::string in = home + "/in.tlx";
    std::ofstream(in) << "PING QMGR\n" << kCommand << "\n";
    output->clear();
    double t = runTamlo({build + "/tamlo", "-f", "-m", "BENCH"}, env(home, generated), in, "AMQ8415",
                        "Disconnected from", output);
    fs::remove_all(home);
    return t;
  }

  // The reference client; the time from the put to the last reply.
  double mqsim(long generated, long* objects) {
    std::string home = freshHome();
    std::string out = home + "/out.txt";
    double t = run({self, "--reference", build + "/mqsim/libmqm_r.so"}, env(home, generated), "", out);
    double display = -1;
    if (t >= 0 && std::sscanf(slurp(out).c_str(), "%lf %ld", &display, objects) != 2) display = -1;
    fs::remove_all(home);
    return display;
  }
};

// The output holds the matching generated queues in CURDEPTH order (and
// tamlo's reply queue when the replies waiting on it are more than 10).
bool checkOutput(const std::string& out, long matches) {
  long shown = 0;
  long previous = -1;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    size_t at = line.find("CURDEPTH(");
    if (at == std::string::npos || line.find("QUEUE(TAMLO.") != std::string::npos) continue;
    long depth = std::strtol(line.c_str() + at + 9, nullptr, 10);
    if (depth <= 10 || depth < previous) return false;
    previous = depth;
    shown++;
  }
  return shown == matches;
}

template <class F>
double best(F measure) {
  double t = -1;
  for (int i = 0; i < kRepeats; i++) {
    double one = measure();
    if (one < 0) return -1;
    t = t < 0 ? one : std::min(t, one);
  }
  return t;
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
  std::vector<MQBYTE> msg = escapeCommand(kSent);
  MQMD md = MQMD_DEFAULT;
  std::memcpy(md.Format, MQFMT_ADMIN, sizeof md.Format);
  md.MsgType = MQMT_REQUEST;
  std::memcpy(md.ReplyToQ, replyOd.ObjectName, sizeof md.ReplyToQ);
  MQPMO pmo = MQPMO_DEFAULT;
  pmo.Options = MQPMO_NO_SYNCPOINT | MQPMO_NEW_MSG_ID;
  auto start = Clock::now();
  api.put(hconn, cmdQ, &md, &pmo, static_cast<MQLONG>(msg.size()), msg.data(), &cc, &reason);
  if (cc == MQCC_FAILED) return 5;
  std::vector<MQBYTE> buffer(1 << 16);
  long objects = 0;
  for (;;) {
    MQMD reply = MQMD_DEFAULT;
    std::memcpy(reply.CorrelId, md.MsgId, sizeof reply.CorrelId);
    MQGMO gmo = MQGMO_DEFAULT;
    gmo.Options = MQGMO_WAIT | MQGMO_NO_SYNCPOINT;
    gmo.WaitInterval = 30000;
    MQLONG length = 0;
    api.get(hconn, replyQ, &reply, &gmo, static_cast<MQLONG>(buffer.size()), buffer.data(), &length, &cc,
            &reason);
    if (cc == MQCC_FAILED) return 6;
    if (std::search(buffer.begin(), buffer.begin() + length, "AMQ8409", "AMQ8409" + 7) !=
        buffer.begin() + length) {
      objects++;
    }
    MQCFH header;
    std::memcpy(&header, buffer.data(), sizeof header);
    if (header.Control & MQCFC_LAST) break;
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%.6f %ld\n", seconds, objects);
  return 0;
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
  std::printf("%s\n", kCommand);
  double firstTamlo = 0, firstMqsim = 0;
  int status = 0;
  for (size_t k = 0; k < counts.size(); k++) {
    long locals = counts[k];
    long generated = generatedFor(locals);
    long matches = expectedMatches(generated);
    std::string output;
    bool ok = true;
    double tamlo = best([&] {
      double t = b.tamlo(generated, &output);
      if (t >= 0 && !checkOutput(output, matches)) ok = false;
      return t;
    });
    long objects = 0;
    double mqsim = best([&] { return b.mqsim(generated, &objects); });
    if (tamlo < 0 || mqsim < 0 || !ok || objects < locals) {
      std::printf("%ld queues: failed (tamlo %.3f, mqsim %.3f, objects %ld, output %s)\n", locals, tamlo,
                  mqsim, objects, ok ? "right" : "wrong");
      status = 1;
      continue;
    }
    std::printf("%ld local queues (%ld generated, %ld match): tamlo %.3f s, mqsim alone %.3f s; "
                "ratio %.2f (goal at most 3)\n",
                locals, generated, matches, tamlo, mqsim, tamlo / mqsim);
    if (k == 0) {
      firstTamlo = tamlo;
      firstMqsim = mqsim;
    } else {
      std::printf("growth %ld -> %ld: tamlo %.2f x, mqsim alone %.2f x (goal at most 2.3)\n", counts[0],
                  locals, tamlo / firstTamlo, mqsim / firstMqsim);
    }
  }
  fs::remove_all(b.tmp);
  return status;
}
