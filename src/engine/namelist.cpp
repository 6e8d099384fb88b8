// ALTER NAMELIST with =ADD and =RMV: the request reads the namelist first, and
// the reply function sends the ALTER with the changed NAMES list under the
// same request number; the ALTER's replies complete the request.
#include "engine/namelist.h"

#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "common/text.h"
#include "console/screenstate.h"
#include "engine/attrtext.h"
#include "engine/complete.h"
#include "engine/keyword.h"
#include "engine/mqscsend.h"
#include "engine/pcf.h"
#include "engine/prepare.h"
#include "engine/replydetail.h"
#include "engine/replymqsc.h"
#include "engine/report.h"
#include "script/lexer.h"
#include "startup/console.h"

namespace {

constexpr int kMaxNamelistName = 60;
constexpr int kClauseFlags = MQT_KW_REPORT | MQT_KW_EXPRESSION;

bool wordIs(const char* word, int length, const char* a, const char* b) {
  auto same = [&](const char* w) {
    return static_cast<int>(std::strlen(w)) == length && memicmp(word, w, static_cast<size_t>(length)) == 0;
  };
  return same(a) || same(b);
}

// ALTER NAMELIST, in any case and with the abbreviations ALT and NL.
bool isAlterNamelist(const char* text) {
  const char* cursor = text;
  const char* end = text + std::strlen(text);
  const char* first = nullptr;
  const char* second = nullptr;
  int firstLength = 0, secondLength = 0;
  getlexd(&cursor, end, LEX_STAR_IN_WORD | LEX_EQUALS_IN_WORD, &first, &firstLength);
  getlexd(&cursor, end, LEX_STAR_IN_WORD | LEX_EQUALS_IN_WORD, &second, &secondLength);
  return first && second && wordIs(first, firstLength, "alt", "alter") &&
         wordIs(second, secondLength, "nl", "namelist");
}

// The one clause of keyword in the text, cut out; false after the message when
// it is given twice or its value is in error.
bool takeClause(CslConsole* ctx, uint32_t request, std::string* text, const char* keyword,
                const char* twice, std::vector<std::string>* names) {
  MqtClause c;
  if (!mqtFindKeyword(ctx, request, kClauseFlags, text->c_str(), -1, keyword, &c)) return false;
  names->clear();
  if (!c.clause) return true;
  if (!ParseList(ctx, request, c.value, c.valueLength, false, names)) return false;
  size_t at = static_cast<size_t>(c.clause - text->c_str());
  text->erase(at, static_cast<size_t>(c.clauseLength));
  if (!mqtFindKeyword(ctx, request, kClauseFlags, text->c_str(), -1, keyword, &c)) return false;
  if (!c.clause) return true;
  mqtError(ctx, request, "%s", twice);
  return false;
}

// The ALTER with the new names; false when it was not sent (reported).
bool sendAlter(MqtReply* s, const char* definition, int length) {
  MqtRequest* r = s->request;
  CslConsole* ctx = s->ctx;
  const char* value;
  int valueLength;
  std::vector<std::string> names, removed, added;
  if (!mqtFindAttrText(definition, length, "NAMES", 5, &value, &valueLength)) valueLength = 0;
  if (!ParseList(ctx, r->number, value, valueLength, true, &names)) return false;
  std::string command = r->command ? r->command : "";
  if (!takeClause(ctx, r->number, &command, "=RMV", "only one =rmv() modifier is allowed per command", &removed) ||
      !takeClause(ctx, r->number, &command, "=ADD", "only one =add() modifier is allowed per command", &added)) {
    return false;
  }
  mqtRmvNamelist(&names, removed);
  if (!mqtAddNamelist(ctx, r->number, &names, added)) return false;
  while (!command.empty() && command.back() == ' ') command.pop_back();
  command += mqtNamesClause(names);
  r->flags |= MQT_RF_ALTER_SENT;
  return mqtIssueMQPUT(ctx, s->def, 0, command.c_str(), 0, mqtReplyMQSC) != 0;
}

// The definition has come: the ALTER goes out, or the request fails.
void changeNames(MqtReply* s, const char* definition, int length) {
  if (sendAlter(s, definition, length)) return;
  s->request->flags |= MQT_RF_FAILED;
  s->complete = 1;
}

// A z/OS text of the DISPLAY: the definition, lines that are ignored, or an
// answer that ends the request.
void zosLine(MqtReply* s, const char* text, int length) {
  while (length > 0 && (*text == ' ' || *text == '\n' || *text == '\r')) text++, length--;
  if (mqtZOSMessage(text, length, "CSQM407I")) {
    changeNames(s, text, length);
    return;
  }
  if (mqtZOSMessage(text, length, "CSQ9022I") || mqtZOSMessage(text, length, "CSQN205I")) return;
  mqtProcessMQSCReply(s, text, length);
  s->complete = 1;
}

// zosLine for each text of a message; once the ALTER has been built in the
// reply area the rest of the message is gone: false then.
bool zosText(MqtReply* s, const char* text, int length) {
  zosLine(s, text, length);
  return !s->complete && !(s->request->flags & MQT_RF_ALTER_SENT);
}

// The escape text of the DISPLAY's PCF response, or null.
const char* escapeText(const MQMD* md, const MQBYTE* data, MQLONG length, int* textLength) {
  MQPCFCursor c;
  MQLONG command, cc, reason;
  MQPCFQueryHeader(&c, md->CodedCharSetId, data, length, &command, &cc, &reason);
  while (cc == MQCC_OK) {
    MQLONG type, parameter, valueLength, count;
    void* value;
    MQPCFQueryParm(&c, &type, &parameter, &value, &valueLength, &count, &cc, &reason);
    if (cc == MQCC_OK && type == MQCFT_STRING && parameter == MQCACF_ESCAPE_TEXT) {
      *textLength = valueLength;
      return static_cast<const char*>(value);
    }
  }
  return nullptr;
}

void pcfMessage(MqtReply* s, const MQMD* md, MQBYTE* data, MQLONG length) {
  int textLength = 0;
  const char* text = escapeText(md, data, length, &textLength);
  if (text && mqtMessageIs(text, textLength, "AMQ8550:")) {
    changeNames(s, text, textLength);
    return;
  }
  // Not the definition (a failure, the namelist not found ...): shown as the
  // answer to the command, which it ends.
  mqtProcessPCFMessage(s, md, data, length);
  s->complete = 1;
}

}  // namespace

int mqtCheckNamelistMod(MqtPrepare* p, int* handled) {
  *handled = 0;
  const char* text = p->text.text;
  if (!isAlterNamelist(text)) return 1;
  MqtClause add, rmv, names, name;
  if (!mqtFindKeyword(p->ctx, p->number, kClauseFlags, text, -1, "=ADD", &add) ||
      !mqtFindKeyword(p->ctx, p->number, kClauseFlags, text, -1, "=RMV", &rmv)) {
    return 0;
  }
  if (!add.clause && !rmv.clause) return 1;
  if (!mqtFindKeyword(p->ctx, p->number, MQT_KW_REPORT, text, -1, "NAMES", &names)) return 0;
  if (names.clause) return mqtPrepareError(p, "You can not specify NAMES() if using =ADD() or =RMV()");
  if (!mqtFindKeyword(p->ctx, p->number, MQT_KW_REPORT, text, -1, "NAMELIST", &name)) return 0;
  if (!name.clause && !mqtFindKeyword(p->ctx, p->number, MQT_KW_REPORT, text, -1, "NL", &name)) return 0;
  if (!name.clause || name.valueLength > kMaxNamelistName) return 1;
  char display[2 * kMaxNamelistName + 40];
  std::snprintf(display, sizeof display, name.quoted ? "DISPLAY NAMELIST('%.*s') NAMES" : "DISPLAY NAMELIST(%.*s) NAMES",
                name.valueLength, name.value);
  size_t size = std::strlen(text) + 1;
  p->request->command = static_cast<char*>(CSGetMem(size, "MQSCNLCMD"));
  if (!p->request->command) {
    cslSetStatus(p->ctx, CSL_ST_INTERNAL);
    return mqtPrepareError(p, "Unable to allocate storage");
  }
  std::memcpy(p->request->command, text, size);
  if (!mqtIssueMQPUT(p->ctx, p->def, 1, display, 1, mqtNamelistDefinition)) return 0;
  *handled = 1;
  return 1;
}

int mqtNamelistDefinition(CslConsole* ctx, ConnectionDef* def, void*, uint32_t request, MQMD* md,
                          MQBYTE* data, MQLONG length) {
  CslScreenGuard guard(ctx);
  MqtRequest* r = mqtFindRequest(ctx, request);
  if (!r || (r->flags & MQT_RF_COMPLETE)) return 1;
  // The rest of the DISPLAY's answer once the ALTER is out: its replies end it.
  if (r->flags & MQT_RF_ALTER_SENT) return 0;
  MqtReply s{ctx, def, r, 0};
  if (request != mqtRequestOf(def)) {
    if (!(r->flags & MQT_RF_ABORTED_SHOWN)) mqtError(ctx, request, "Command aborted");
    r->flags |= MQT_RF_ABORTED_SHOWN | MQT_RF_FAILED;
    s.complete = 1;
  } else if (mqtIsTextReply(def, md)) {
    mqtEachZosText(&s, data, length, zosText);
  } else {
    pcfMessage(&s, md, data, length);
  }
  if (s.complete) mqtRequestComplete(ctx, def, r);
  return s.complete;
}
