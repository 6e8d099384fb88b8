// Helpers of the simulated queue manager's tests: a private MQSIM_HOME, a fresh
// queue manager per test, MQI connections, and MQSC and PCF commands sent to the
// command server with their replies collected.
#pragma once
#include <string>
#include <vector>

#include "mqi/mqi.h"

namespace simtest {

// Makes a private MQSIM_HOME (once per process) and a new queue manager name
// that MQSIM_QMGRS names first; returns the name.
std::string NewQueueManager();
std::string Home();

// Sets an environment variable for the life of the object, then restores it.
class EnvVar {
 public:
  EnvVar(const char* name, const std::string& value);
  ~EnvVar();
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;
 private:
  std::string name_, old_;
  bool had_ = false;
};

// Connects with explicit connect options; returns the reason (the handle in *h).
MQLONG Connect(const std::string& qm, MQCNO* cno, MQHCONN* h);

struct Response {
  MQLONG type = 0, command = 0, seq = 0, control = 0, compCode = 0, reason = 0;
  std::string text;                          // MQCACF_ESCAPE_TEXT
  std::vector<std::pair<MQLONG, MQLONG>> ints;         // (id, value)
  std::vector<std::pair<MQLONG, std::string>> strings; // (id, trimmed value)
  std::vector<std::string> strList;                    // entries of the last MQCFSL, trimmed
  MQLONG Int(MQLONG id) const;
  std::string Str(MQLONG id) const;
  bool Has(MQLONG id) const;
};

// Reads the header and parameters of one PCF response.
Response ParseResponse(const std::string& data);

// Builds PCF command messages.
class Pcf {
 public:
  explicit Pcf(MQLONG command, MQLONG type = MQCFT_COMMAND, MQLONG version = MQCFH_VERSION_1);
  Pcf& Int(MQLONG id, MQLONG v);
  Pcf& Str(MQLONG id, const std::string& s);
  Pcf& IntList(MQLONG id, const std::vector<MQLONG>& v);
  std::string data;
 private:
  MQLONG count_ = 0;
};

class Conn {
 public:
  explicit Conn(const std::string& qm, MQLONG options = MQCNO_HANDLE_SHARE_BLOCK);
  ~Conn();
  MQHCONN h = MQHC_UNUSABLE_HCONN;
  MQLONG reason = 0;
  // Sends raw command message data and collects the replies up to MQCFC_LAST.
  std::vector<Response> Send(const std::string& data, const char* format = MQFMT_ADMIN,
                             const std::string& queue = "SYSTEM.ADMIN.COMMAND.QUEUE");
  // Puts a request to the command queue (or another queue); *msgId gets its MsgId.
  void Request(const std::string& data, const char* format, MQBYTE* msgId,
               const std::string& queue = "SYSTEM.ADMIN.COMMAND.QUEUE");
  // Gets the next reply to a request; the reason of the MQGET.
  MQLONG Reply(const MQBYTE* msgId, std::string* data, MQMD* md, MQLONG wait = 10000,
               MQLONG bufLen = 8 << 20, MQLONG* dataLen = nullptr);
  std::vector<Response> Mqsc(const std::string& command);
  // The text of a single-reply MQSC command.
  std::string One(const std::string& command);
  MQHOBJ Open(const std::string& q, MQLONG options, MQLONG* rc = nullptr, MQOD* odOut = nullptr);
  MQLONG Put(MQHOBJ o, const std::string& data, MQMD* md = nullptr, MQLONG pmoOptions = MQPMO_NO_SYNCPOINT);
  MQLONG Get(MQHOBJ o, std::string* data, MQMD* md = nullptr, MQLONG options = MQGMO_NO_SYNCPOINT,
             MQLONG wait = 0, MQLONG bufLen = 65536, MQLONG* dataLen = nullptr);
  MQLONG Close(MQHOBJ* o, MQLONG options = MQCO_NONE);
  int Depth(const std::string& q);
 private:
  MQHOBJ replyq_ = MQHO_UNUSABLE_HOBJ;
  std::vector<std::pair<std::string, MQHOBJ>> queues_;  // request queues opened so far
  std::string replyName_;
  void OpenReplyQueue();
};

// One MQSC command with a single reply, and what the reply must be.
struct Case {
  const char* command;
  const char* firstLine;  // expected first line of the reply
  MQLONG compCode, reason;
};

std::string FirstLine(const std::string& s);
// Runs each command and checks its single reply (marked MQCFC_LAST).
void RunTable(Conn& c, const std::vector<Case>& cases);

inline constexpr char kSyntax[] = "AMQ8405I: Syntax error detected at or near end of command segment below:-";
// runmqsc's answer to a WHERE clause it cannot evaluate (IBM's wording, word for word).
inline constexpr char kFilterError[] = "AMQ8569E: Error in filter specification.";

}  // namespace simtest
