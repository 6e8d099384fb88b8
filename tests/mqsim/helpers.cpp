// Helpers of the simulated queue manager's tests.
#include "helpers.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

namespace simtest {

// Creates the test home directory only once per process, because a function-local static is
// initialised by its lambda on the first call only. MQSIM_HOME is set to that directory so the
// simulator works there. If mkdtemp fails, a fixed path under /tmp is used instead.
std::string Home() {
  static const std::string home = [] {
    char tmpl[] = "/tmp/mqsim-test-XXXXXX";
    const char* d = mkdtemp(tmpl);
    std::string h = d ? d : "/tmp/mqsim-test";
    setenv("MQSIM_HOME", h.c_str(), 1);
    // atexit takes a plain function with no captures, so the lambda cannot capture h. It reads the
    // path from this static instead, and the whole tree is removed when the process exits.
    static std::string removeAtExit = h;
    atexit([] { std::filesystem::remove_all(removeAtExit); });
    return h;
  }();
  return home;
}

// Names combine the process id modulo 100000 with a counter for this process. For example, pid
// 123456 on the third call gives "T23456_3". Home() runs first so that MQSIM_HOME is set before
// anything connects. MQSIM_QMGRS is overwritten to hold only the newest name.
std::string NewQueueManager() {
  static std::atomic<int> n{0};
  Home();
  std::string name = "T" + std::to_string(getpid() % 100000) + "_" + std::to_string(++n);
  setenv("MQSIM_QMGRS", name.c_str(), 1);
  return name;
}

// Records whether the variable already existed, and its old value, before overwriting it. An
// existing empty value still counts as existing.
EnvVar::EnvVar(const char* name, const std::string& value) : name_(name) {
  if (const char* o = getenv(name)) {
    had_ = true;
    old_ = o;
  }
  setenv(name, value.c_str(), 1);
}

// Puts back the recorded value, or removes the variable if it did not exist when the object was
// made.
EnvVar::~EnvVar() {
  if (had_) setenv(name_.c_str(), old_.c_str(), 1);
  else unsetenv(name_.c_str());
}

// The queue manager name goes in a fixed 48-byte field padded with blanks, with no terminating
// NUL. Names longer than 48 characters are cut at 48.
MQLONG Connect(const std::string& qm, MQCNO* cno, MQHCONN* h) {
  char name[48];
  memset(name, ' ', 48);
  memcpy(name, qm.data(), qm.size() < 48 ? qm.size() : 48);
  MQLONG cc = 0, rc = 0;
  *h = MQHC_UNUSABLE_HCONN;
  MQCONNX(name, cno, h, &cc, &rc);
  return rc;
}

// Linear search that returns the first matching id. If the id is missing, it records a non-fatal
// test failure and returns -999, so the test keeps running.
MQLONG Response::Int(MQLONG id) const {
  for (auto& [k, v] : ints)
    if (k == id) return v;
  ADD_FAILURE() << "no integer parameter " << id;
  return -999;
}

// Works like Int, but returns an empty string after recording the failure.
std::string Response::Str(MQLONG id) const {
  for (auto& [k, v] : strings)
    if (k == id) return v;
  ADD_FAILURE() << "no string parameter " << id;
  return "";
}

// Unlike Int and Str, a missing id is not a failure here.
bool Response::Has(MQLONG id) const {
  for (auto& [k, v] : ints) if (k == id) return true;
  for (auto& [k, v] : strings) if (k == id) return true;
  return false;
}

// Appends the four bytes of v in host byte order.
static void PutLong(std::string& b, MQLONG v) { b.append(reinterpret_cast<const char*>(&v), 4); }

// The message starts as a default MQCFH header with the given command, type and version.
// ParameterCount stays at its default until an adder rewrites it.
Pcf::Pcf(MQLONG command, MQLONG type, MQLONG version) {
  MQCFH h = MQCFH_DEFAULT;
  h.Type = type;
  h.Version = version;
  h.Command = command;
  data.assign(reinterpret_cast<const char*>(&h), sizeof h);
}

// Adds an MQCFIN of 16 bytes: type, length 16, id and value. Every adder increments count_ and
// patches ParameterCount inside data, so data is a complete message after any call.
Pcf& Pcf::Int(MQLONG id, MQLONG v) {
  PutLong(data, MQCFT_INTEGER); PutLong(data, 16); PutLong(data, id); PutLong(data, v);
  ++count_;
  memcpy(&data[offsetof(MQCFH, ParameterCount)], &count_, 4);
  return *this;
}

Pcf& Pcf::Str(MQLONG id, const std::string& s) {
  // The structure is 20 fixed bytes (type, length, id, CCSID 0, string length) plus the string,
  // rounded up to a multiple of 4. For example, "DIS QMGR QMNAME" has 15 bytes, 35 rounds to 36,
  // and one NUL pads it.
  size_t struc = (20 + s.size() + 3) & ~size_t(3);
  PutLong(data, MQCFT_STRING); PutLong(data, static_cast<MQLONG>(struc)); PutLong(data, id);
  PutLong(data, 0); PutLong(data, static_cast<MQLONG>(s.size()));
  data += s;
  data.append(struc - 20 - s.size(), '\0');
  ++count_;
  memcpy(&data[offsetof(MQCFH, ParameterCount)], &count_, 4);
  return *this;
}

// The length is 16 plus 4 per value; three values give 28.
Pcf& Pcf::IntList(MQLONG id, const std::vector<MQLONG>& v) {
  PutLong(data, MQCFT_INTEGER_LIST); PutLong(data, static_cast<MQLONG>(16 + 4 * v.size()));
  PutLong(data, id); PutLong(data, static_cast<MQLONG>(v.size()));
  for (MQLONG x : v) PutLong(data, x);
  ++count_;
  memcpy(&data[offsetof(MQCFH, ParameterCount)], &count_, 4);
  return *this;
}

// The constructor never fails. The connect reason is kept in reason for the test to check.
Conn::Conn(const std::string& qm, MQLONG options) {
  MQCNO cno = MQCNO_DEFAULT;
  cno.Options = options;
  reason = Connect(qm, &cno, &h);
}

// Skips MQDISC when h is unusable, as after a refused connect or an MQDISC already made by the
// test.
Conn::~Conn() {
  if (h == MQHC_UNUSABLE_HCONN) return;
  MQLONG cc, rc;
  MQDISC(&h, &cc, &rc);
}

// Runs only once per Conn. It opens a dynamic queue from the model queue for exclusive input. The
// generated name written back into od.ObjectName becomes the ReplyToQ of every request.
void Conn::OpenReplyQueue() {
  if (replyq_ != MQHO_UNUSABLE_HOBJ) return;
  MQOD od = MQOD_DEFAULT;
  memcpy(od.ObjectName, "SYSTEM.DEFAULT.MODEL.QUEUE", 26);
  memcpy(od.DynamicQName, "TEST.REPLY.*", 12);
  MQLONG cc, rc;
  MQOPEN(h, &od, MQOO_INPUT_EXCLUSIVE, &replyq_, &cc, &rc);
  EXPECT_EQ(rc, MQRC_NONE);
  replyName_.assign(od.ObjectName, 48);
}

// Output handles are cached by queue name in queues_, so repeated requests reuse one open handle.
// The MsgId set by the put is handed back, and Reply matches on it.
void Conn::Request(const std::string& data, const char* format, MQBYTE* msgId, const std::string& queue) {
  OpenReplyQueue();
  MQHOBJ q = MQHO_UNUSABLE_HOBJ;
  for (auto& [name, hobj] : queues_)
    if (name == queue) q = hobj;
  if (q == MQHO_UNUSABLE_HOBJ) {
    q = Open(queue, MQOO_OUTPUT);
    queues_.emplace_back(queue, q);
  }
  MQMD md = MQMD_DEFAULT;
  md.MsgType = MQMT_REQUEST;
  memcpy(md.Format, format, 8);
  memcpy(md.ReplyToQ, replyName_.data(), 48);
  MQLONG cc, rc;
  MQPMO pmo = MQPMO_DEFAULT;
  pmo.Options = MQPMO_NO_SYNCPOINT;
  MQPUT(h, q, &md, &pmo, static_cast<MQLONG>(data.size()), const_cast<char*>(data.data()), &cc, &rc);
  EXPECT_EQ(rc, MQRC_NONE);
  memcpy(msgId, md.MsgId, 24);
}

// CorrelId is set to the request's MsgId, so only messages on the reply queue carrying that
// CorrelId are taken.
MQLONG Conn::Reply(const MQBYTE* msgId, std::string* data, MQMD* md, MQLONG wait, MQLONG bufLen,
                   MQLONG* dataLen) {
  *md = MQMD_DEFAULT;
  memcpy(md->CorrelId, msgId, 24);
  return Get(replyq_, data, md, MQGMO_NO_SYNCPOINT, wait, bufLen, dataLen);
}

// Walks the parameters, advancing by each one's own StrucLength. The escape text is kept untrimmed
// in text and trimmed in strings. Only the last string list survives, because strList is cleared
// each time.
Response ParseResponse(const std::string& buf) {
  Response r;
  MQCFH hdr;
  memcpy(&hdr, buf.data(), sizeof hdr);
  r.type = hdr.Type; r.command = hdr.Command; r.seq = hdr.MsgSeqNumber; r.control = hdr.Control;
  r.compCode = hdr.CompCode; r.reason = hdr.Reason;
  size_t pos = sizeof hdr;
  // The loop stops after ParameterCount parameters or when fewer than 12 bytes, the three leading
  // fields, remain.
  for (MQLONG i = 0; i < hdr.ParameterCount && pos + 12 <= buf.size(); ++i) {
    MQLONG type, slen, id;
    memcpy(&type, &buf[pos], 4); memcpy(&slen, &buf[pos + 4], 4); memcpy(&id, &buf[pos + 8], 4);
    if (type == MQCFT_INTEGER) {
      MQLONG v; memcpy(&v, &buf[pos + 12], 4);
      r.ints.emplace_back(id, v);
    } else if (type == MQCFT_STRING) {
      MQLONG n; memcpy(&n, &buf[pos + 16], 4);
      std::string s(&buf[pos + 20], n);
      if (id == MQCACF_ESCAPE_TEXT) r.text = s;
      while (!s.empty() && s.back() == ' ') s.pop_back();
      r.strings.emplace_back(id, s);
    } else if (type == MQCFT_STRING_LIST) {
      MQLONG count, width;
      memcpy(&count, &buf[pos + 16], 4);
      memcpy(&width, &buf[pos + 20], 4);
      r.strList.clear();
      for (MQLONG k = 0; k < count; ++k) {
        std::string s(&buf[pos + 24 + k * width], width);
        // An all-blank entry gives npos + 1 == 0, and so an empty string.
        r.strList.push_back(s.substr(0, s.find_last_not_of(' ') + 1));
      }
    }
    pos += slen;
  }
  return r;
}

// Collects replies until one is marked MQCFC_LAST. If a reply fails to arrive, that is recorded
// and the replies gathered so far are returned.
std::vector<Response> Conn::Send(const std::string& data, const char* format, const std::string& queue) {
  MQBYTE msgId[24];
  Request(data, format, msgId, queue);
  std::vector<Response> out;
  for (;;) {
    std::string buf;
    MQMD rmd;
    MQLONG rc = Reply(msgId, &buf, &rmd);
    if (rc != MQRC_NONE) {
      ADD_FAILURE() << "no reply: " << rc;
      break;
    }
    EXPECT_EQ(rmd.MsgType, MQMT_REPLY);
    EXPECT_EQ(memcmp(rmd.Format, MQFMT_ADMIN, 8), 0);
    out.push_back(ParseResponse(buf));
    if (out.back().control == MQCFC_LAST) break;
  }
  return out;
}

std::vector<Response> Conn::Mqsc(const std::string& command) {
  return Send(Pcf(MQCMD_ESCAPE).Int(MQIACF_ESCAPE_TYPE, 1).Str(MQCACF_ESCAPE_TEXT, command).data);
}

// A reply count other than one is a failure. With no replies, an empty string is returned.
std::string Conn::One(const std::string& command) {
  std::vector<Response> r = Mqsc(command);
  EXPECT_EQ(r.size(), 1u) << command;
  return r.empty() ? "" : r[0].text;
}

// If rcOut is null, any reason other than MQRC_NONE fails the test. Otherwise the caller checks
// rcOut itself. odOut receives the descriptor as MQOPEN left it.
MQHOBJ Conn::Open(const std::string& q, MQLONG options, MQLONG* rcOut, MQOD* odOut) {
  MQOD od = MQOD_DEFAULT;
  memcpy(od.ObjectName, q.data(), q.size());
  MQHOBJ o = MQHO_UNUSABLE_HOBJ;
  MQLONG cc, rc;
  MQOPEN(h, &od, options, &o, &cc, &rc);
  if (rcOut) *rcOut = rc;
  else EXPECT_EQ(rc, MQRC_NONE) << q;
  if (odOut) *odOut = od;
  return o;
}

// The descriptor is copied in and back out, so the caller sees fields the put filled in, such as
// MsgId.
MQLONG Conn::Put(MQHOBJ o, const std::string& data, MQMD* mdIn, MQLONG pmoOptions) {
  MQMD md = mdIn ? *mdIn : MQMD_DEFAULT;
  MQPMO pmo = MQPMO_DEFAULT;
  pmo.Options = pmoOptions;
  MQLONG cc, rc;
  MQPUT(h, o, &md, &pmo, static_cast<MQLONG>(data.size()), const_cast<char*>(data.data()), &cc, &rc);
  if (mdIn) *mdIn = md;
  return rc;
}

// A wait of 0 leaves out MQGMO_WAIT. The buffer has at least one byte so data() is usable when
// bufLen is 0. data gets min(len, bufLen) bytes, while dataLen gets the full length. For example,
// a 10-byte message read with bufLen 4 gives "prio" and 10.
MQLONG Conn::Get(MQHOBJ o, std::string* data, MQMD* mdIn, MQLONG options, MQLONG wait, MQLONG bufLen,
                 MQLONG* dataLen) {
  MQMD md = mdIn ? *mdIn : MQMD_DEFAULT;
  MQGMO gmo = MQGMO_DEFAULT;
  gmo.Options = options | (wait ? MQGMO_WAIT : 0);
  gmo.WaitInterval = wait;
  std::vector<char> buf(bufLen > 0 ? bufLen : 1);
  MQLONG len = 0, cc, rc;
  MQGET(h, o, &md, &gmo, bufLen, buf.data(), &len, &cc, &rc);
  if (data) data->assign(buf.data(), len < bufLen ? len : bufLen);
  if (dataLen) *dataLen = len;
  if (mdIn) *mdIn = md;
  return rc;
}

MQLONG Conn::Close(MQHOBJ* o, MQLONG options) {
  MQLONG cc, rc;
  MQCLOSE(h, o, options, &cc, &rc);
  return rc;
}

// v starts at -1, and that value is returned if MQINQ leaves it unset. The handle is closed before
// returning.
int Conn::Depth(const std::string& q) {
  MQHOBJ o = Open(q, MQOO_INQUIRE);
  MQLONG sel = MQIA_CURRENT_Q_DEPTH, v = -1, cc, rc;
  MQINQ(h, o, 1, &sel, 1, &v, 0, nullptr, &cc, &rc);
  Close(&o);
  return v;
}

// With no newline, npos as a length returns the whole string.
std::string FirstLine(const std::string& s) { return s.substr(0, s.find('\n')); }

// An ASSERT failure returns from RunTable only, skipping the remaining cases. The calling test
// goes on.
void RunTable(Conn& c, const std::vector<Case>& cases) {
  for (const Case& k : cases) {
    std::vector<Response> r = c.Mqsc(k.command);
    ASSERT_EQ(r.size(), 1u) << k.command;
    EXPECT_EQ(FirstLine(r[0].text), k.firstLine) << k.command;
    EXPECT_EQ(r[0].compCode, k.compCode) << k.command;
    EXPECT_EQ(r[0].reason, k.reason) << k.command;
    EXPECT_EQ(r[0].control, MQCFC_LAST) << k.command;
  }
}

}  // namespace simtest
