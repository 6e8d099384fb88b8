// Building the queue-manager entries from the companion configuration file:
// "QM:" sections with their "client" and "mvs" words and "CLN:" client channel
// sections of "identifier = value" settings.  Other sections are skipped.
#include "auxiliary/companion.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "auxiliary/companionfields.h"
#include "auxiliary/companiontokens.h"
#include "common/text.h"
#include "startup/mqfield.h"

namespace {

// Where each MQCD version's fields begin, by version (index 13: the end).
constexpr size_t kVersionStart[] = {
    0,
    0,
    offsetof(MQCD, UserIdentifier),
    offsetof(MQCD, MsgRetryExit),
    offsetof(MQCD, HeartbeatInterval),
    offsetof(MQCD, ClusterPtr),
    offsetof(MQCD, LongMCAUserIdLength),
    offsetof(MQCD, SSLCipherSpec),
    offsetof(MQCD, HdrCompList),
    offsetof(MQCD, SharingConversations),
    offsetof(MQCD, BatchDataLimit),
    offsetof(MQCD, CertificateLabel),
    offsetof(MQCD, SPLProtection),
    sizeof(MQCD),
};
constexpr MQLONG kLengths[] = {0,
                               MQCD_LENGTH_1,
                               MQCD_LENGTH_2,
                               MQCD_LENGTH_3,
                               MQCD_LENGTH_4,
                               MQCD_LENGTH_5,
                               MQCD_LENGTH_6,
                               MQCD_LENGTH_7,
                               MQCD_LENGTH_8,
                               MQCD_LENGTH_9,
                               MQCD_LENGTH_10,
                               MQCD_LENGTH_11,
                               MQCD_LENGTH_12};
constexpr MQLONG kLowestVersion = MQCD_VERSION_4;
constexpr MQLONG kFirstCompared = MQCD_VERSION_5;

// Tokens of one entry; `token` holds the last one read.
struct Reader {
  explicit Reader(std::string_view text) : tokens(text) {}
  // The next token of a section: false at the end of the text, or when the
  // token is a section name (left in `token` for the caller).
  bool read() {
    if (!tokens.next(&token)) {
      atEnd = true;
      return false;
    }
    return !IsCompanionSection(token);
  }
  CompanionTokens tokens;
  CompanionToken token;
  bool atEnd = false;
};

bool sameText(const CompanionToken& t, const char* word) {
  return !t.quoted && stricmp(t.text.c_str(), word) == 0;
}

// A whole decimal number that fits 32 bits.
bool readNumber(const std::string& text, int32_t* value) {
  if (text.empty() || std::memchr(text.data(), '\0', text.size())) return false;
  errno = 0;
  char* end = nullptr;
  long long n = std::strtoll(text.c_str(), &end, 10);
  if (*end || errno || n < INT_MIN || n > INT_MAX) return false;
  *value = static_cast<int32_t>(n);
  return true;
}

bool readIdentifier(const std::string& text, int32_t* id) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  return readNumber(text, id);
}

char* mqcdBytes(CompanionQm& e, size_t offset) { return reinterpret_cast<char*>(&e.cd) + offset; }

void setText(CompanionQm& e, const CompanionField& f, const std::string& value) {
  if (f.offset == offsetof(MQCD, ConnectionName)) {
    cslSetConnectionName(&e.cd, value.c_str());
  } else {
    cslSetMQField(mqcdBytes(e, f.offset), static_cast<size_t>(f.size), value.c_str());
  }
}

std::string* ownText(CompanionQm& e, CompanionSlot slot) {
  switch (slot) {
    case CompanionSlot::PeerName: return &e.peerName;
    case CompanionSlot::KeyRepository: return &e.keyRepository;
    case CompanionSlot::AuthInfoConname: return &e.authInfoConname;
    case CompanionSlot::LdapUser: return &e.ldapUser;
    case CompanionSlot::LdapPassword: return &e.ldapPassword;
    default: return nullptr;
  }
}

// An exit list: its fixed-width entries, their width and its count.
struct ExitList {
  char* entries;
  size_t width;
  int32_t* count;
};

ExitList exitList(CompanionQm& e, CompanionSlot slot) {
  switch (slot) {
    case CompanionSlot::SendExits: return {e.sendExits[0], sizeof e.sendExits[0], &e.sendExitNames};
    case CompanionSlot::SendData: return {e.sendData[0], sizeof e.sendData[0], &e.sendExitData};
    case CompanionSlot::ReceiveExits:
      return {e.receiveExits[0], sizeof e.receiveExits[0], &e.receiveExitNames};
    default: return {e.receiveData[0], sizeof e.receiveData[0], &e.receiveExitData};
  }
}

// "count value value ...": the first `keep` values go to store(i, text).
template <class Store>
bool readList(Reader& r, int keep, Store store) {
  int32_t count = 0;
  if (!readNumber(r.token.text, &count)) return true;
  for (int32_t i = 0; i < count; i++) {
    if (!r.read()) return false;
    if (i < keep) store(i, r.token.text);
  }
  return true;
}

// The value of one setting, its first token in r.token; false when the section ended.
bool storeValue(Reader& r, CompanionQm& e, const CompanionField& f) {
  int32_t number = 0;
  switch (f.kind) {
    case CompanionFieldKind::Integer:
      if (readNumber(r.token.text, &number)) std::memcpy(mqcdBytes(e, f.offset), &number, 4);
      return true;
    case CompanionFieldKind::Text:
      setText(e, f, r.token.text);
      return true;
    case CompanionFieldKind::Own:
      *ownText(e, f.slot) = r.token.text;
      return true;
    case CompanionFieldKind::IntegerList:
      return readList(r, f.size, [&](int i, const std::string& text) {
        if (readNumber(text, &number)) std::memcpy(mqcdBytes(e, f.offset) + 4 * i, &number, 4);
      });
    case CompanionFieldKind::TextList: {
      ExitList list = exitList(e, f.slot);
      *list.count = 0;
      return readList(r, COMPANION_MAX_EXITS, [&](int i, const std::string& text) {
        cslSetMQField(list.entries + i * list.width, list.width, text.c_str());
        *list.count = i + 1;
      });
    }
  }
  return true;
}

// Exit chains and the peer name become the definition's pointers and counts.
void finishChannel(CompanionQm& e) {
  MQCD& cd = e.cd;
  cd.SendExitsDefined = std::min(e.sendExitNames, e.sendExitData);
  cd.ReceiveExitsDefined = std::min(e.receiveExitNames, e.receiveExitData);
  cd.ExitNameLength = sizeof e.sendExits[0];
  cd.ExitDataLength = sizeof e.sendData[0];
  cd.SendExitPtr = cd.SendExitsDefined ? e.sendExits : nullptr;
  cd.SendUserDataPtr = cd.SendExitsDefined ? e.sendData : nullptr;
  cd.ReceiveExitPtr = cd.ReceiveExitsDefined ? e.receiveExits : nullptr;
  cd.ReceiveUserDataPtr = cd.ReceiveExitsDefined ? e.receiveData : nullptr;
  // A later section may clear the peer name an earlier one set.
  bool peer = !e.peerName.empty();
  cd.SSLPeerNamePtr = peer ? const_cast<char*>(e.peerName.c_str()) : nullptr;
  cd.SSLPeerNameLength = peer ? static_cast<MQLONG>(e.peerName.size()) : 0;
}

// "CLN:" settings up to the next section name or the end of the text.
void readChannelSection(Reader& r, CompanionQm& e) {
  while (r.read()) {
    int32_t id = 0;
    if (!readIdentifier(r.token.text, &id)) continue;
    if (!r.read() || !r.read()) break;  // the separator, then the value
    const CompanionField* f = FindCompanionField(id);
    if (f && !storeValue(r, e, *f)) break;
  }
  finishChannel(e);
}

// The highest version whose own fields differ from the default definition.
void chooseVersion(MQCD* cd) {
  static const MQCD kDefault = CompanionDefaultChannel();
  MQLONG version = kLowestVersion;
  for (MQLONG v = MQCD_CURRENT_VERSION; v >= kFirstCompared; v--) {
    size_t start = kVersionStart[v];
    size_t end = kVersionStart[v + 1];
    if (std::memcmp(reinterpret_cast<const char*>(cd) + start,
                    reinterpret_cast<const char*>(&kDefault) + start, end - start) != 0) {
      version = v;
      break;
    }
  }
  cd->Version = version;
  cd->StrucLength = kLengths[version];
}

// One "QM:" section; ends with r.token holding the next "QM:" (or at the end).
std::unique_ptr<CompanionQm> readEntry(Reader& r) {
  auto e = std::make_unique<CompanionQm>();
  e->cd = CompanionDefaultChannel();
  bool more = r.tokens.next(&r.token);
  if (more) {
    e->name = r.token.text;
    more = r.tokens.next(&r.token);
  }
  bool inSection = false;
  while (more && !sameText(r.token, "QM:")) {
    if (sameText(r.token, "CLN:")) {
      inSection = true;
      readChannelSection(r, *e);
      more = !r.atEnd;
      continue;
    }
    if (IsCompanionSection(r.token)) inSection = true;
    if (!inSection && sameText(r.token, "client")) e->client = 1;
    if (!inSection && sameText(r.token, "mvs")) e->zos = 1;
    more = r.tokens.next(&r.token);
  }
  if (!more) r.atEnd = true;
  chooseVersion(&e->cd);
  return e;
}

}  // namespace

MQCD CompanionDefaultChannel() {
  MQCD cd = MQCDDefault();
  cd.ChannelType = MQCHT_CLNTCONN;
  cd.TransportType = MQXPT_TCP;
  return cd;
}

void ParseCompanionConfig(std::string_view text, CompanionList* list) {
  Reader r(text);
  bool more = r.tokens.next(&r.token);
  while (more) {
    if (!sameText(r.token, "QM:")) {
      more = r.tokens.next(&r.token);
      continue;
    }
    std::unique_ptr<CompanionQm> entry = readEntry(r);
    if (!entry->name.empty()) list->push_back(std::move(entry));
    more = !r.atEnd;
  }
}

const CompanionQm* FindCompanionQm(const CompanionList& list, const char* name) {
  for (auto i = list.rbegin(); i != list.rend(); ++i) {
    if ((*i)->name == name) return i->get();
  }
  return nullptr;
}
