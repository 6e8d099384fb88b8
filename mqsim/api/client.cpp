// Client connection routing: MQCD, CCDT (JSON form) and MQSERVER.
#include "api/client.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "qmgr/persist.h"
#include "qmgr/qmgr.h"
#include "util/json.h"
#include "util/text.h"

namespace mqsim {

namespace {

struct ChannelDef {
  std::string channel, qmName, conName;
};

// True when an address literal is one of this machine's interface addresses.
bool IsLocalAddress(const std::string& host) {
  // want receives 4 bytes for an IPv4 literal or 16 for an IPv6 one; family stays 0 for anything
  // else, such as a host name, and that is then never matched here.
  unsigned char want[16];
  int family = inet_pton(AF_INET, host.c_str(), want) == 1 ? AF_INET
               : inet_pton(AF_INET6, host.c_str(), want) == 1 ? AF_INET6 : 0;
  if (!family) return false;
  ifaddrs* list = nullptr;
  // When the interface list cannot be read, the address counts as not local, so the connect ends
  // with MQRC_HOST_NOT_AVAILABLE.
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
    // Interfaces without an address, or of the other family, are skipped; the loop stops at the
    // first match.
    if (!i->ifa_addr || i->ifa_addr->sa_family != family) continue;
    const void* have = family == AF_INET ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr)
                                         : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(i->ifa_addr)->sin6_addr);
    found = memcmp(have, want, family == AF_INET ? 4 : 16) == 0;
  }
  // The list is freed on every path after a successful getifaddrs.
  freeifaddrs(list);
  return found;
}

// A host name or address of this machine (no name service is asked).
bool IsLocalHost(std::string host) {
  // Upper-cased so every comparison ignores case; an empty host counts as local, and any 127.x
  // address is taken as loopback without asking the interfaces.
  host = Upper(host);
  if (host.empty() || host == "LOCALHOST" || host.rfind("LOCALHOST.", 0) == 0 || host == "::1" ||
      host.rfind("127.", 0) == 0)
    return true;
  // The buffer starts empty and one byte is held back, so the name stays terminated even if
  // gethostname cuts it short.
  char name[256] = "";
  gethostname(name, sizeof name - 1);
  std::string me = Upper(name);
  // Matches the bare machine name or any dotted name that begins with it: with machine name BOX,
  // box.lan counts as local; an empty machine name matches nothing.
  if (!me.empty() && (host == me || host.rfind(me + ".", 0) == 0)) return true;
  return IsLocalAddress(host);
}

// The simulated queue manager that one "host(port)" entry reaches, or "".
std::string Reach(std::string_view entry) {
  entry = Trim(entry);
  std::string host(entry);
  int port = 1414;
  // Without parentheses the whole entry is the host and the port stays 1414.
  size_t open = entry.find('(');
  if (open != std::string_view::npos) {
    host = std::string(Trim(entry.substr(0, open)));
    size_t close = entry.find(')', open);
    // For "localhost(1415)" p is "1415"; a missing ')' takes the rest of the entry, and atoi gives
    // 0 for text that is not a number.
    std::string p(entry.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
    port = atoi(p.c_str());
  }
  // Only this machine reaches a simulated queue manager; the port then picks which one.
  if (!IsLocalHost(host)) return "";
  return QueueManagerOnPort(port);
}

// Tries a definition; MQRC_NONE with the route when it reaches its queue manager.
MQLONG TryDefinition(const ChannelDef& d, const std::string& qmName, ClientRoute* out) {
  std::string reached;
  size_t start = 0;
  // Entries are tried in order until one reaches a queue manager: "far(1414),localhost(1415)" uses
  // the second. An empty conName, or a trailing comma, gives one empty entry, whose empty host
  // counts as local on port 1414.
  while (start <= d.conName.size() && reached.empty()) {  // a list of names, tried in order
    size_t comma = d.conName.find(',', start);
    if (comma == std::string::npos) comma = d.conName.size();
    reached = Reach(std::string_view(d.conName).substr(start, comma - start));
    start = comma + 1;
  }
  if (reached.empty()) return MQRC_HOST_NOT_AVAILABLE;
  // An empty name or one starting with '*' accepts whatever queue manager was reached; any other
  // name must equal it exactly.
  std::string want = qmName.empty() || qmName[0] == '*' ? std::string() : qmName;
  if (!want.empty() && want != reached) return MQRC_Q_MGR_NAME_ERROR;
  QueueManager* qm = FindQueueManager(reached);
  // The name found by port may still not resolve to a queue manager, which is reported as host not
  // available.
  if (!qm) return MQRC_HOST_NOT_AVAILABLE;
  {
    // The channel must exist on that queue manager as a server-connection channel; the store is
    // read under the queue manager's mutex.
    std::lock_guard<std::mutex> l(qm->mu);
    MqObject* ch = qm->store.Find(ObjClass::Channel, d.channel);
    if (!ch || ch->subtype != CSVRCONN) return MQRC_Q_MGR_NOT_AVAILABLE;
  }
  out->qm = qm;
  out->channel = d.channel;
  // The route's connection name is the loopback address whichever entry reached the queue manager.
  out->conName = "127.0.0.1";
  return MQRC_NONE;
}

// The client-connection definitions of a JSON CCDT.
bool ReadJsonCcdt(const std::string& text, std::vector<ChannelDef>* defs) {
  JsonValue root;
  // The whole file fails only when it is not a JSON object with a "channel" array; entries without
  // a string name or of another type are skipped.
  if (!ParseJson(text, &root) || root.kind != JsonValue::Object) return false;
  const JsonValue* chans = root.Get("channel");
  if (!chans || chans->kind != JsonValue::Array) return false;
  for (const JsonValue& c : chans->items) {
    const JsonValue* name = c.Get("name");
    const JsonValue* type = c.Get("type");
    if (!name || name->kind != JsonValue::String || !type || type->text != "clientConnection") continue;
    ChannelDef d;
    d.channel = name->text;
    if (const JsonValue* cc = c.Get("clientConnection")) {
      if (const JsonValue* q = cc->Get("queueManager")) d.qmName = q->text;
      // Hosts join conName in array order, e.g. [{host:a,port:1415},{host:b}] gives
      // "a(1415),b(1414)"; entries with no host are dropped.
      if (const JsonValue* list = cc->Get("connection"))
        for (const JsonValue& e : list->items) {
          const JsonValue* host = e.Get("host");
          const JsonValue* port = e.Get("port");
          if (!host) continue;
          if (!d.conName.empty()) d.conName += ',';
          d.conName += host->text + "(" + std::to_string(port ? static_cast<int>(port->number) : 1414) + ")";
        }
    }
    defs->push_back(std::move(d));
  }
  return true;
}

// The client-connection definitions of a binary CCDT (a record file with the
// magic "AMQR"; each record starts with an MQCD whose fields up to the
// connection name are stored as in memory).  False when the file is damaged.
bool ReadBinaryCcdt(const std::string& file, std::vector<ChannelDef>* defs) {
  // Reads a 4-byte length in host byte order at the given offset.
  auto word = [&](size_t at) {
    uint32_t v;
    memcpy(&v, file.data() + at, 4);
    return v;
  };
  // Parsing starts after the 4-byte magic; each segment starts with its own length, the record
  // length sits 4 bytes in, and the record begins 20 bytes in.
  size_t pos = 4;
  const size_t nameEnd = offsetof(MQCD, ConnectionName) + sizeof(MQCD::ConnectionName);
  while (pos + 4 <= file.size()) {
    uint32_t segLen = word(pos);
    // A zero segment length is the end marker and the only way this function returns true.
    if (segLen == 0) return true;
    // A segment shorter than its 20-byte header, or one running past the end of the file, marks
    // the file as damaged.
    if (segLen < 20 || pos + segLen > file.size()) return false;
    uint32_t recLen = word(pos + 4);
    const char* rec = file.data() + pos + 20;
    if (recLen > segLen - 20) return false;
    // Records too short to reach the end of ShortConnectionName, or starting with '{', are skipped
    // rather than rejected.
    if (recLen >= offsetof(MQCD, ShortConnectionName) + sizeof(MQCD::ShortConnectionName) && rec[0] != '{') {
      MQCD cd;
      // Copies only the leading part of the MQCD up to the end of ConnectionName, and never more
      // bytes than the record holds.
      memcpy(&cd, rec, recLen < nameEnd ? recLen : nameEnd);
      if (cd.ChannelType == MQCHT_CLNTCONN) {
        ChannelDef d;
        d.channel = FromField(cd.ChannelName, sizeof cd.ChannelName);
        d.qmName = FromField(cd.QMgrName, sizeof cd.QMgrName);
        // The long connection name is used only when the MQCD version has it and the record holds
        // all of it; otherwise the short field is used.
        d.conName = cd.Version >= MQCD_VERSION_2 && recLen >= nameEnd
                        ? FromField(cd.ConnectionName, sizeof cd.ConnectionName)
                        : FromField(cd.ShortConnectionName, sizeof cd.ShortConnectionName);
        defs->push_back(std::move(d));
      }
    }
    pos += segLen;
  }
  return false;  // no end marker
}

// Tries the matching definitions in turn and returns the first success, or the last failure when
// none succeeds.
MQLONG FromCcdtFile(const std::string& path, const std::string& qmName, ClientRoute* out) {
  std::string text;
  std::vector<ChannelDef> defs;
  if (!ReadFile(path, &text)) return MQRC_CCDT_URL_ERROR;
  // A file starting with the magic is read as binary; anything else is read as JSON.
  bool binary = text.compare(0, 4, "AMQR") == 0;
  if (!(binary ? ReadBinaryCcdt(text, &defs) : ReadJsonCcdt(text, &defs))) return MQRC_CHANNEL_CONFIG_ERROR;
  if (binary)  // records are tried in channel name order
    std::sort(defs.begin(), defs.end(), [](const ChannelDef& a, const ChannelDef& b) { return a.channel < b.channel; });
  // A leading '*' is dropped for filtering, so "*QM1" uses only QM1's definitions, while an empty
  // name tries every definition.
  std::string want = !qmName.empty() && qmName[0] == '*' ? qmName.substr(1) : qmName;
  MQLONG rc = MQRC_Q_MGR_NAME_ERROR;
  for (const ChannelDef& d : defs) {
    if (!want.empty() && d.qmName != want) continue;
    // With no name requested, the definition's own queue manager must be reached; a '*' name
    // passes unchanged, so TryDefinition accepts any queue manager.
    rc = TryDefinition(d, qmName.empty() ? d.qmName : qmName, out);
    if (rc == MQRC_NONE) return rc;
  }
  return rc;
}

std::string CcdtUrl(const MQCNO* cno) {
  if (!cno || cno->Version < MQCNO_VERSION_6 || cno->CCDTUrlLength <= 0) return "";
  const char* p = static_cast<const char*>(cno->CCDTUrlPtr);
  if (!p && cno->CCDTUrlOffset > 0) p = reinterpret_cast<const char*>(cno) + cno->CCDTUrlOffset;
  if (!p) return "";
  std::string url(p, strnlen(p, static_cast<size_t>(cno->CCDTUrlLength)));
  if (url.rfind("file://", 0) == 0) url = url.substr(7);
  return url;
}

// The MQCD given with an MQCNO of version 2 or later, by pointer first and by positive offset
// second, or null.
const MQCD* GivenMqcd(const MQCNO* cno) {
  if (!cno || cno->Version < MQCNO_VERSION_2) return nullptr;
  if (cno->ClientConnPtr) return static_cast<const MQCD*>(cno->ClientConnPtr);
  if (cno->ClientConnOffset > 0)
    return reinterpret_cast<const MQCD*>(reinterpret_cast<const char*>(cno) + cno->ClientConnOffset);
  return nullptr;
}

}  // namespace

// The first source present decides the result, in this order: MQCD, CCDT URL, MQSERVER,
// MQCHLLIB/MQCHLTAB; a source that fails never falls through to the next.
MQLONG ResolveClient(const std::string& qmName, const MQCNO* cno, ClientRoute* out) {
  if (const MQCD* cd = GivenMqcd(cno)) {
    ChannelDef d;
    d.channel = FromField(cd->ChannelName, sizeof cd->ChannelName);
    // The MQCD's QMgrName is not read, so only qmName limits which queue manager may be reached.
    d.conName = cd->Version >= MQCD_VERSION_2 ? FromField(cd->ConnectionName, sizeof cd->ConnectionName)
                                              : FromField(cd->ShortConnectionName, sizeof cd->ShortConnectionName);
    return TryDefinition(d, qmName, out);
  }
  std::string url = CcdtUrl(cno);
  if (!url.empty()) return FromCcdtFile(url, qmName, out);
  if (const char* server = getenv("MQSERVER"); server && *server) {
    // CHANNEL/TRANSPORT/CONNECTION-NAME
    std::string s = server;
    // a and b are the first two slashes: "SVR.A/TCP/localhost(1415)" gives channel SVR.A and
    // connection name localhost(1415); with fewer than two slashes it is a configuration error.
    size_t a = s.find('/'), b = a == std::string::npos ? a : s.find('/', a + 1);
    if (b == std::string::npos) return MQRC_CHANNEL_CONFIG_ERROR;
    ChannelDef d{s.substr(0, a), "", s.substr(b + 1)};
    // The transport is compared without case, and only TCP is accepted.
    if (!EqualNoCase(s.substr(a + 1, b - a - 1), "TCP")) return MQRC_CHANNEL_CONFIG_ERROR;
    return TryDefinition(d, qmName, out);
  }
  const char* lib = getenv("MQCHLLIB");
  const char* tab = getenv("MQCHLTAB");
  if ((lib && *lib) || (tab && *tab)) {
    // MQCHLLIB=/x alone gives /x/AMQCLCHL.TAB; MQCHLTAB alone is used as the path as it stands.
    std::string path = (lib && *lib ? std::string(lib) + "/" : std::string()) +
                       (tab && *tab ? std::string(tab) : std::string("AMQCLCHL.TAB"));
    return FromCcdtFile(path, qmName, out);
  }
  return MQRC_Q_MGR_NAME_ERROR;
}

}  // namespace mqsim
