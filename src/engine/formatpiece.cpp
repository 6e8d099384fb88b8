// Reading MQSC reply texts piece by piece.  Replies are not trusted: values may
// hold unbalanced brackets or run to the end of the text, and every scan stops
// at the end of the text.
#include "engine/formatpiece.h"

#include <cctype>
#include <cstring>

#include "common/text.h"
#include "script/replytext.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

const char* const kSections[] = {"BEFORE:", "AFTER:", "CMDCTX:", "CMDDATA:"};

const char* skipBlanks(const char* p, const char* end) {
  while (p < end && isBlank(*p)) p++;
  return p;
}

const char* wordEnd(const char* p, const char* end) {
  while (p < end && !isBlank(*p) && *p != '(') p++;
  return p;
}

// Where a value starting at open + 1 can end: the end of the text, or a line
// end that does not continue a list (the next line does not start with ",").
const char* valueLimit(const char* open, const char* end) {
  for (const char* p = open + 1; p < end; p++) {
    if (*p != '\n') continue;
    const char* q = p + 1;
    while (q < end && (*q == ' ' || *q == '\t' || *q == '\r')) q++;
    if (q >= end || *q != ',') return p;
  }
  return end;
}

// The ")" that closes a value starting at open + 1, or null.  The bracket that
// brings the depth back to 0 and is followed by a blank (or the limit) closes
// it; when brackets do not balance, the first ")" followed by a blank does.
const char* valueClose(const char* open, const char* limit) {
  // A quoted value (runmqsc quotes a text whose brackets do not pair up) ends
  // after its closing quote.
  if (const char* quotedClose = prsReplyQuotedValueEnd(open, limit)) return quotedClose;
  int depth = 1;
  const char* firstAtBlank = nullptr;
  for (const char* p = open + 1; p < limit; p++) {
    if (*p == '(') {
      depth++;
    } else if (*p == ')') {
      depth--;
      bool atBlank = p + 1 >= limit || isBlank(p[1]);
      if (atBlank && depth <= 0) return p;
      if (atBlank && !firstAtBlank) firstAtBlank = p;
    }
  }
  return firstAtBlank;
}

const char* lineEnd(const char* p, const char* end) {
  const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
  return nl ? nl : end;
}

// The first word of [p, stop) that is directly followed by "(", or stop.
const char* firstAttribute(const char* p, const char* stop) {
  while (p < stop) {
    p = skipBlanks(p, stop);
    const char* w = wordEnd(p, stop);
    if (w < stop && *w == '(' && w > p) return p;
    p = w < stop && *w == '(' ? w + 1 : w;
  }
  return stop;
}

const char* trimEnd(const char* from, const char* to) {
  while (to > from && isBlank(to[-1])) to--;
  return to;
}

void setPiece(MqtPiece* piece, MqtPieceKind kind, const char* text, const char* stop) {
  piece->kind = kind;
  piece->text = text;
  piece->length = static_cast<int>(stop - text);
  piece->name = text;
  piece->nameLength = piece->length;
  piece->closed = true;
  piece->list = false;
  piece->field = nullptr;
  piece->value.clear();
}

// The message or text that leads the reply, when there is one.
bool leadingPiece(MqtPieceCursor* c, MqtPiece* piece) {
  const char* p = c->at;
  const char* line = lineEnd(p, c->end);
  int length = static_cast<int>(c->end - p);
  if (mqtIsMessageId(p, length)) {
    const char* id = wordEnd(p, line);
    if (id[-1] != ':') {
      // z/OS: the message number and the command prefix that follows it.
      const char* cpf = skipBlanks(id, line);
      const char* cpfEnd = wordEnd(cpf, line);
      const char* stop = cpfEnd < line && *cpfEnd == '(' ? id : cpfEnd;
      setPiece(piece, MQT_PIECE_MESSAGE, p, stop);
      c->at = stop;
      return true;
    }
    const char* stop = trimEnd(p, firstAttribute(id, line));
    setPiece(piece, MQT_PIECE_MESSAGE, p, stop);
    c->at = stop;
    return true;
  }
  const char* stop = trimEnd(p, firstAttribute(p, line));
  if (stop == p) return false;
  setPiece(piece, MQT_PIECE_TEXT, p, stop);
  c->at = stop;
  return true;
}

bool isSection(const char* p, const char* w) {
  for (const char* s : kSections) {
    auto n = static_cast<int>(std::strlen(s));
    if (w - p == n && std::memcmp(p, s, static_cast<size_t>(n)) == 0) return true;
  }
  return false;
}

// The trimmed value between the brackets; lists and values spread over lines
// are compacted.
void readValue(MqtPiece* piece, const char* from, const char* to) {
  while (from < to && isBlank(*from)) from++;
  to = trimEnd(from, to);
  bool spread = std::memchr(from, '\n', static_cast<size_t>(to - from)) != nullptr;
  bool listField = piece->field && piece->field->type && piece->field->type[0] == 'l';
  if (spread || listField) {
    piece->value = GetMQSCList(from, static_cast<int>(to - from));
  } else {
    piece->value.assign(from, static_cast<size_t>(to - from));
  }
  piece->list = (spread || listField) && piece->value.find(',') != std::string::npos;
}

// An attribute, a keyword or a section marker starting at p.
void itemPiece(MqtPieceCursor* c, MqtPiece* piece, const char* p) {
  const char* w = wordEnd(p, c->end);
  bool stray = w == p;  // a "(" without a name stands alone
  if (stray) w++;
  if (stray || w >= c->end || *w != '(') {
    setPiece(piece, isSection(p, w) ? MQT_PIECE_SECTION : MQT_PIECE_KEYWORD, p, w);
    if (piece->kind == MQT_PIECE_KEYWORD && c->command) {
      piece->field = mqscFindField(c->command, p, static_cast<int>(w - p), MQSC_FIND_EXACT, nullptr);
    }
    c->at = w;
    return;
  }
  const char* limit = valueLimit(w, c->end);
  const char* close = valueClose(w, limit);
  const char* stop = close ? close + 1 : limit;
  setPiece(piece, MQT_PIECE_ATTR, p, stop);
  piece->nameLength = static_cast<int>(w - p);
  piece->closed = close != nullptr;
  if (c->command) {
    piece->field = mqscFindField(c->command, p, piece->nameLength, MQSC_FIND_EXACT, nullptr);
  }
  readValue(piece, w + 1, close ? close : stop);
  c->at = stop;
}

bool isHidden(const MqtPieceCursor* c, const MqtPiece* piece) {
  if (!c->hidden) return false;
  if (piece->kind != MQT_PIECE_ATTR && piece->kind != MQT_PIECE_KEYWORD) return false;
  // The object's own name always shows, so that each line says what it is about.
  if (piece->field && piece->field->type && piece->field->type[0] == 'R') return false;
  return c->hidden(c->hideContext, piece->name, piece->nameLength);
}

}  // namespace

int mqtIsMessageId(const char* text, int length) {
  int prefix = 0;
  if (length >= 4 && std::memcmp(text, "KSTA", 4) == 0) {
    prefix = 4;
  } else if (length >= 3 && (std::memcmp(text, "AMQ", 3) == 0 || std::memcmp(text, "CSQ", 3) == 0)) {
    prefix = 3;
  } else {
    return 0;
  }
  int i = prefix;
  int digits = 0;
  while (i < length && i < prefix + 6 && (isDigit(text[i]) || isUpper(text[i]))) {
    if (isDigit(text[i])) digits++;
    i++;
  }
  if (digits < 3) return 0;
  return i == length || text[i] == ':' || isBlank(text[i]) ? 1 : 0;
}

void mqtStartPieces(MqtPieceCursor* cursor, const char* text, int length,
                    const MqscCommand* command) {
  std::memset(static_cast<void*>(cursor), 0, sizeof *cursor);
  cursor->at = text;
  cursor->end = text + (length > 0 ? length : 0);
  cursor->command = command;
}

bool GetMQSCPiece(MqtPieceCursor* c, MqtPiece* piece) {
  for (;;) {
    if (c->qsgqm) {
      // The source queue manager of a multi-scope reply comes first.
      static const char kName[] = "QSGQM";
      setPiece(piece, MQT_PIECE_ATTR, kName, kName + 5);
      piece->value.assign(c->qsgqm, static_cast<size_t>(c->qsgqmLength));
      c->qsgqm = nullptr;
      return true;
    }
    c->at = skipBlanks(c->at, c->end);
    if (c->at >= c->end) {
      setPiece(piece, MQT_PIECE_END, c->end, c->end);
      return false;
    }
    if (!c->started) {
      c->started = true;
      if (leadingPiece(c, piece)) return true;
      continue;
    }
    itemPiece(c, piece, c->at);
    if (!isHidden(c, piece)) return true;
  }
}

std::string GetMQSCList(const char* value, int length) {
  std::string out;
  out.reserve(static_cast<size_t>(length > 0 ? length : 0));
  for (int i = 0; i < length; i++) {
    char ch = value[i];
    if (ch == '\t' || ch == '\n' || ch == '\r') continue;
    if (ch == ',') {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      out += ',';
      while (i + 1 < length && isBlank(value[i + 1])) i++;
      continue;
    }
    out += ch;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string mqtPieceText(const MqtPiece& piece) {
  if (piece.kind != MQT_PIECE_ATTR) return std::string(piece.text, static_cast<size_t>(piece.length));
  std::string out(piece.name, static_cast<size_t>(piece.nameLength));
  out += '(';
  out += piece.value.empty() ? std::string(" ") : piece.value;
  if (piece.closed) out += ')';
  return out;
}
