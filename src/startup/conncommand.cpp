// "=conn": fills in the connection template from its keywords, applies the
// password cache and prompt, and asks for the connection.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "auxiliary/companion.h"
#include "common/memory.h"
#include "common/text.h"
#include "mqi/values.h"
#include "startup/cmdparse.h"
#include "startup/conndef.h"
#include "startup/console.h"
#include "startup/localcmd.h"
#include "startup/mqfield.h"
#include "startup/password.h"

namespace {

// Set by applyCompanion before the command's own keywords are applied, so a cmdq() keyword still
// replaces it.
constexpr const char* kZosCommandQueue = "SYSTEM.COMMAND.INPUT";

enum class Target {
  Via, Qm, CmdQ, ReplyQ, ReplyPfx, Client, CcdtUrl, Wait, User, Pwd, CdText, ShareCnv, CompHdr,
  CompMsg,
};

// One keyword: where its value goes; for channel fields the MQCD offset and size.
struct ConnKeyword {
  const char* name;
  Target target;
  size_t offset;
  int size;
};

#define CD(field) offsetof(MQCD, field), static_cast<int>(sizeof(MQCD::field))
#define PARM(field) offsetof(ConnectionParms, field), CSL_NAME_LIMIT

// Looked up without regard to case. PARM entries allow 48 characters in their 50-byte fields and
// ccdturl 300 in its 301 bytes, leaving room for the NUL. Size 0 means no length check.
constexpr ConnKeyword kKeywords[] = {
    {"qm", Target::Qm, PARM(target)},
    {"via", Target::Via, PARM(via)},
    {"cmdq", Target::CmdQ, PARM(cmdQ)},
    {"replyq", Target::ReplyQ, PARM(replyQ)},
    {"replypfx", Target::ReplyPfx, PARM(replyPrefix)},
    {"client", Target::Client, 0, 0},
    {"ccdturl", Target::CcdtUrl, offsetof(ConnectionParms, ccdtUrl), CSL_CCDTURL_SIZE - 1},
    {"wait", Target::Wait, 0, 0},
    {"user", Target::User, 0, 0},
    {"pwd", Target::Pwd, 0, 0},
    {"channel", Target::CdText, CD(ChannelName)},
    {"conname", Target::CdText, CD(ConnectionName)},
    {"certlabl", Target::CdText, CD(CertificateLabel)},
    {"sslciph", Target::CdText, CD(SSLCipherSpec)},
    {"scyexit", Target::CdText, CD(SecurityExit)},
    {"scydata", Target::CdText, CD(SecurityUserData)},
    {"sendexit", Target::CdText, CD(SendExit)},
    {"senddata", Target::CdText, CD(SendUserData)},
    {"rcvexit", Target::CdText, CD(ReceiveExit)},
    {"rcvdata", Target::CdText, CD(ReceiveUserData)},
    {"sharecnv", Target::ShareCnv, CD(SharingConversations)},
    {"comphdr", Target::CompHdr, 0, 0},
    {"compmsg", Target::CompMsg, 0, 0},
};

#undef CD
#undef PARM

struct Compression {
  const char* name;
  MQLONG value;
};
// Both tables end with a null name, which stops findCompression; apply sets only element 0 of the
// channel's compression lists from them.
constexpr Compression kHeaderCompression[] = {{"system", MQCOMPRESS_SYSTEM}, {nullptr, 0}};
constexpr Compression kMessageCompression[] = {
    {"rle", MQCOMPRESS_RLE},         {"zlibfast", MQCOMPRESS_ZLIBFAST},
    {"zlibhigh", MQCOMPRESS_ZLIBHIGH}, {"lz4fast", MQCOMPRESS_LZ4FAST},
    {"lz4high", MQCOMPRESS_LZ4HIGH},   {nullptr, 0},
};

// Where each MQCD version starts: a field at or beyond one of these offsets
// needs that version.
struct VersionStart {
  size_t offset;
  MQLONG version;
};
// Ordered from the highest offset down, so versionOf returns the first start at or below a field's
// offset: SSLCipherSpec needs version 7, and a field before UserIdentifier needs only version 1.
constexpr VersionStart kVersionStarts[] = {
    {offsetof(MQCD, SPLProtection), MQCD_VERSION_12},
    {offsetof(MQCD, CertificateLabel), MQCD_VERSION_11},
    {offsetof(MQCD, BatchDataLimit), MQCD_VERSION_10},
    {offsetof(MQCD, SharingConversations), MQCD_VERSION_9},
    {offsetof(MQCD, HdrCompList), MQCD_VERSION_8},
    {offsetof(MQCD, SSLCipherSpec), MQCD_VERSION_7},
    {offsetof(MQCD, LongMCAUserIdLength), MQCD_VERSION_6},
    {offsetof(MQCD, ClusterPtr), MQCD_VERSION_5},
    {offsetof(MQCD, HeartbeatInterval), MQCD_VERSION_4},
    {offsetof(MQCD, MsgRetryExit), MQCD_VERSION_3},
    {offsetof(MQCD, UserIdentifier), MQCD_VERSION_2},
};

const ConnKeyword* findKeyword(const char* name) {
  for (const ConnKeyword& k : kKeywords) {
    if (stricmp(k.name, name) == 0) return &k;
  }
  return nullptr;
}

// A null or empty name matches no entry, so comphdr() or compmsg() without a value is refused.
const Compression* findCompression(const Compression* table, const char* name) {
  for (const Compression* c = table; c->name; c++) {
    if (name && stricmp(c->name, name) == 0) return c;
  }
  return nullptr;
}

// Reads a whole decimal number (an optional sign, then digits); false when the
// text is not one or does not fit 32 bits.
bool readInteger(const char* text, MQLONG* value) {
  if (!text || !*text) return false;
  errno = 0;
  char* end = nullptr;
  // The range is checked on the 64-bit result, so 3000000000 is refused rather than wrapped; "12a"
  // is refused by the end check.
  long long n = std::strtoll(text, &end, 10);
  if (*end || errno || n < INT_MIN || n > INT_MAX) return false;
  *value = static_cast<MQLONG>(n);
  return true;
}

MQLONG versionOf(size_t offset) {
  for (const VersionStart& v : kVersionStarts) {
    if (offset >= v.offset) return v.version;
  }
  return MQCD_VERSION_1;
}

// True with the message when the keyword can not take the value.
bool valueError(const ConnKeyword& k, const char* value, char* message, size_t size) {
  MQLONG number;
  const char* v = value ? value : "";
  switch (k.target) {
    case Target::Wait:
    case Target::ShareCnv:
      if (readInteger(v, &number) && (k.target == Target::Wait || number >= 0)) return false;
      std::snprintf(message, size, "Please enter a number for '%s'", k.name);
      return true;
    case Target::CompHdr:
    case Target::CompMsg:
      if (findCompression(k.target == Target::CompHdr ? kHeaderCompression : kMessageCompression,
                          v)) {
        return false;
      }
      std::snprintf(message, size, "Unknown value '%.100s' for '%s'", v, k.name);
      return true;
    default:
      if (k.size == 0 || static_cast<int>(std::strlen(v)) <= k.size) return false;
      std::snprintf(message, size, "The value of '%s' can not be longer than %d characters",
                    k.name, k.size);
      return true;
  }
}

// Checks every keyword before anything changes; false after the message.
bool checkValues(CslConsole* ctx, const CslParsedCommand* parsed) {
  for (int i = 1; i < parsed->count; i++) {
    const ConnKeyword* k = findKeyword(parsed->items[i].keyword);
    char message[200];
    if (k && valueError(*k, parsed->items[i].value, message, sizeof message)) {
      cslLocalError(ctx, message);
      return false;
    }
  }
  return true;
}

// Filled by apply over the whole command and read afterwards to decide whether the password cache
// is used or dropped.
struct Credentials {
  bool userGiven = false;
  bool cleared = false;  // user() or pwd() was empty: forget the cached password
};

void setChannelText(ConnectionParms& p, const ConnKeyword& k, const char* value) {
  char* field = reinterpret_cast<char*>(&p.cd) + k.offset;
  if (k.offset == offsetof(MQCD, ConnectionName)) {
    cslSetConnectionName(&p.cd, value);
  } else {
    cslSetMQField(field, k.size, value);
  }
}

// Any channel field makes the connection a client one with an explicit definition and raises the
// MQCD version to the one holding the field. The version is never lowered: sslciph after certlabl
// keeps version 11.
void markChannel(ConnectionParms& p, const ConnKeyword& k) {
  p.client = 1;
  p.channelDefined = 1;
  MQLONG version = versionOf(k.offset);
  if (version > p.cd.Version) p.cd.Version = version;
}

void setText(char*& field, const char* value, Credentials& c) {
  CSFreeMemInd(field);
  if (value && *value) {
    field = cslCopyParm(value);
  } else {
    c.cleared = true;
  }
}

void apply(ConnectionParms& p, const ConnKeyword& k, const char* value, Credentials& c) {
  const char* v = value ? value : "";
  MQLONG number = 0;
  switch (k.target) {
    case Target::Client:
      p.client = 1;
      return;
    case Target::Wait:
      readInteger(v, &number);
      // wait(0) and wait(-5) both give 1 second; checkValues has already made sure the text is a
      // number.
      p.waitTime = number < 1 ? 1 : number;
      return;
    case Target::User:
      // An empty user() counts as no user given, but setText also marks the credentials cleared,
      // and that drops the cache instead of using it.
      c.userGiven = *v != '\0';
      setText(p.user, v, c);
      return;
    case Target::Pwd:
      setText(p.typedPassword, v, c);
      return;
    case Target::CdText:
      setChannelText(p, k, v);
      markChannel(p, k);
      return;
    case Target::ShareCnv:
      readInteger(v, &p.cd.SharingConversations);
      markChannel(p, k);
      return;
    case Target::CompHdr:
      // findCompression cannot return null here, because checkValues refused any unknown name
      // before apply runs.
      p.cd.HdrCompList[0] = findCompression(kHeaderCompression, v)->value;
      p.channelDefined = 1;
      return;
    case Target::CompMsg:
      p.cd.MsgCompList[0] = findCompression(kMessageCompression, v)->value;
      p.channelDefined = 1;
      return;
    default:
      // Used for qm, via, cmdq, replyq, replypfx and ccdturl: the copy is cut to k.size characters
      // plus the NUL, the same limit valueError enforces.
      std::snprintf(reinterpret_cast<char*>(&p) + k.offset, k.size + 1, "%s", v);
      return;
  }
}

// Takes the cached user and password of the target queue manager where the
// command leaves them open; true when the password came from the cache.
bool applyCache(ConnectionParms& p, const Credentials& c) {
  char* user = nullptr;
  char* password = nullptr;
  if (!cslFindPasswordCache(p.target, &user, &password)) return false;
  // The cache is used only when no user was typed or the typed one equals the cached one; with
  // user(ann) against a cached bob, neither cached value is taken and both are freed below.
  bool sameUser = !c.userGiven || (user && p.user && std::strcmp(user, p.user) == 0);
  bool fromCache = false;
  if (sameUser) {
    if (!c.userGiven) std::swap(p.user, user);
    // A typed password starting with '*' would prompt, so the cached one is taken instead; a typed
    // plain password wins over the cache.
    if (!p.typedPassword || p.typedPassword[0] == '*') {
      CSFreeMemInd(p.password);
      std::swap(p.password, password);
      fromCache = true;
    }
  }
  CSFreeMemInd(user);
  CSFreeMemInd(password);
  return fromCache;
}

// The password the connect uses: asked for when the typed one starts with "*".
void choosePassword(CslConsole* ctx, ConnectionParms& p) {
  CSFreeMemInd(p.password);
  if (!p.typedPassword) return;
  if (p.typedPassword[0] != '*') {
    p.password = cslCopyParm(p.typedPassword);
    return;
  }
  char answer[CSL_PASSWORD_MAX + 1];
  // Reads up to CSL_PASSWORD_MAX hidden characters; the buffer is wiped once the copy is made so
  // the typed text does not stay on the stack.
  cslReadHiddenData(ctx, answer, CSL_PASSWORD_MAX);
  p.password = cslCopyParm(answer);
  std::memset(answer, 0, sizeof answer);
}

// The last qm() value of the command, or null.
const char* lastQm(const CslParsedCommand* parsed) {
  const char* qm = nullptr;
  for (int i = 1; i < parsed->count; i++) {
    if (stricmp(parsed->items[i].keyword, "qm") == 0) qm = parsed->items[i].value;
  }
  return qm;
}

void copyParm(char*& field, const std::string& value) {
  CSFreeMemInd(field);
  if (!value.empty()) field = cslCopyParm(value.c_str());
}

// A queue manager of the companion configuration file: a z/OS one is reached
// through z/OS's own command queue, a client one through its channel definition
// and security values.  The command's own keywords apply after this.
void applyCompanion(ConnectionParms& p, const CslParsedCommand* parsed) {
  const CompanionQm* e = FindVaskQms(lastQm(parsed));
  if (!e) return;
  if (e->zos) {
    p.zos = 1;
    std::snprintf(p.cmdQ, sizeof p.cmdQ, "%s", kZosCommandQueue);
  }
  if (!e->client) return;
  p.client = 1;
  p.channelDefined = 1;
  p.cd = e->cd;
  copyParm(p.keyRepository, e->keyRepository);
  copyParm(p.authInfoConname, e->authInfoConname);
  copyParm(p.ldapUser, e->ldapUser);
  copyParm(p.ldapPassword, e->ldapPassword);
}

}  // namespace

// Order: check every value, reset the template, lay the companion entry over it, apply the
// keywords, settle user and password, then issue the command. During startup only the pending flag
// is set and 1 is returned, with no cache lookup, prompt or connect.
int cslDoConnectCommand(CslConsole* ctx, const char* text, int kind, CslParsedCommand* parsed) {
  ctx->local.ccdtMode = 0;
  if (kind == CSL_KIND_INTERNAL && !ctx->run.implicitConnect) return 0;
  if (!checkValues(ctx, parsed)) return 0;
  cslInitialiseMQFields(ctx);
  ConnectionParms& p = ctx->conns.templ.parms;
  applyCompanion(p, parsed);
  Credentials credentials;
  for (int i = 1; i < parsed->count; i++) {
    const CslCommandItem& item = parsed->items[i];
    if (const ConnKeyword* k = findKeyword(item.keyword)) apply(p, *k, item.value, credentials);
  }
  if (ctx->run.startupFlags & CSL_SU_STARTING) {
    ctx->run.startupFlags |= CSL_SU_CONNECT_PENDING;
    return 1;
  }
  bool fromCache = false;
  // An empty user() or pwd() drops the cached password of the queue manager rather than using it.
  if (credentials.cleared) {
    cslFreePasswordCacheQm(ctx);
  } else {
    fromCache = applyCache(p, credentials);
  }
  // When the cache did not supply the password, a user leads to choosePassword, which may prompt;
  // without a user no password is chosen.
  if (p.user && !fromCache) choosePassword(ctx, p);
  ctx->run.startupFlags &= ~CSL_SU_CONNECT_PENDING;
  int result = cslIssueMQCommand(ctx, text, 0, kind, 1, 0, p.waitTime, nullptr, nullptr);
  if (!cslConnected(cslCurrentConnection(ctx))) ctx->run.consoleFlags |= CSL_CF_CONNECT_FAILED;
  return result;
}
