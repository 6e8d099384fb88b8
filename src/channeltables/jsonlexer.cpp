/*
 * Splits a JSON channel table held in memory into tokens, each with the line it starts on. next()
 * first returns a token handed back by unread; otherwise it skips blanks and returns one of three
 * things: a structural character, a quoted text decoded into UTF-8 by readString and readEscape,
 * or a bare word. Escapes that JSON does not define keep their backslash, and the first such line
 * is recorded for the reader's warning.
 */
#include "channeltables/jsonlexer.h"

#include <cstdint>
#include <cstdio>

namespace {

// The quote counts as structural, so a bare word ends where a text begins, as in 12"x".
bool structural(char c) {
  return c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',' || c == '"';
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Encodes one code point as one to four UTF-8 bytes; for example 0xE9 gives 0xC3 0xA9, that is
// 0xC0|3 and 0x80|0x29.
void appendUtf8(std::string* out, uint32_t cp) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Four hex digits at p, or -1.
int32_t hex4(const char* p, const char* end) {
  if (end - p < 4) return -1;
  int32_t v = 0;
  for (int i = 0; i < 4; i++) {
    int h = hexValue(p[i]);
    if (h < 0) return -1;
    v = v * 16 + h;
  }
  return v;
}

}  // namespace

// Only one token is held; a second unread before next() replaces the first.
void JsonLexer::unread(const JsonToken& token) {
  unread_ = token;
  hasUnread_ = true;
}

void JsonLexer::skipBlanks() {
  while (p_ < end_ && blank(*p_)) {
    if (*p_ == '\n') line_++;
    p_++;
  }
}

JsonToken JsonLexer::next() {
  if (hasUnread_) {
    hasUnread_ = false;
    return unread_;
  }
  skipBlanks();
  JsonToken token;
  token.line = line_;
  if (p_ >= end_) return token;
  char c = *p_;
  static constexpr struct {
    char c;
    JsonTokenType type;
  } kSingles[] = {{'{', JsonTokenType::ObjectOpen}, {'}', JsonTokenType::ObjectClose}, {'[', JsonTokenType::ArrayOpen},
                  {']', JsonTokenType::ArrayClose}, {':', JsonTokenType::Colon},       {',', JsonTokenType::Comma}};
  for (const auto& s : kSingles) {
    if (c == s.c) {
      p_++;
      token.type = s.type;
      token.text.assign(1, c);
      return token;
    }
  }
  if (c == '"') {
    readString(&token);
  } else {
    readWord(&token);
  }
  return token;
}

// A backslash sequence after the backslash: the JSON escapes are decoded; any
// other backslash stays in the text.
void JsonLexer::readEscape(std::string* text) {
  // When the backslash is the last character this reads as NUL, which matches no escape, so the
  // backslash is kept.
  char c = p_ < end_ ? *p_ : '\0';
  static constexpr struct {
    char c;
    char value;
  } kEscapes[] = {{'"', '"'}, {'\\', '\\'}, {'/', '/'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}};
  for (const auto& e : kEscapes) {
    if (c == e.c) {
      text->push_back(e.value);
      p_++;
      return;
    }
  }
  int32_t cp = c == 'u' ? hex4(p_ + 1, end_) : -1;
  if (cp >= 0) {
    p_ += 5;
    if (cp >= 0xD800 && cp <= 0xDBFF && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
      int32_t low = hex4(p_ + 2, end_);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        p_ += 6;
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      }
    }
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // a lone surrogate
    appendUtf8(text, static_cast<uint32_t>(cp));
    return;
  }
  // Only the first such line is recorded; the character after the backslash is then read as
  // ordinary text.
  if (!keptEscapeLine_) keptEscapeLine_ = line_;
  text->push_back('\\');
}

void JsonLexer::readString(JsonToken* token) {
  token->type = JsonTokenType::String;
  p_++;
  std::string& text = token->text;
  while (p_ < end_ && *p_ != '"') {
    char c = *p_++;
    if (c == '\n') line_++;
    if (c == '\\') {
      readEscape(&text);
    } else {
      text.push_back(c);
    }
    // Past the limit the text is cut and marked, but reading goes on to the closing quote so the
    // next token starts after it.
    if (text.size() > kJsonTokenLimit) {
      text.resize(kJsonTokenLimit);
      token->truncated = true;
    }
  }
  if (p_ < end_) {
    p_++;
  } else {
    // A text the file ends in is the end of the file.
    token->type = JsonTokenType::End;
    token->text.clear();
    return;
  }
  token->badUtf8 = !jsnValidUtf8(text);
}

void JsonLexer::readWord(JsonToken* token) {
  token->type = JsonTokenType::Word;
  const char* start = p_;
  while (p_ < end_ && !blank(*p_) && !structural(*p_)) p_++;
  size_t length = static_cast<size_t>(p_ - start);
  if (length > kJsonTokenLimit) {
    length = kJsonTokenLimit;
    token->truncated = true;
  }
  token->text.assign(start, length);
}

bool jsnValidUtf8(const std::string& text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  size_t n = text.size(), i = 0;
  while (i < n) {
    unsigned char c = s[i];
    // The lead byte gives the number of continuation bytes: 0xxxxxxx none, 110xxxxx one, 1110xxxx
    // two, 11110xxx three. Any other lead byte, including a stray continuation byte, is marked 9
    // and is invalid.
    size_t more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
    if (more == 9 || i + more >= n) return false;
    uint32_t cp = more ? c & (0x3F >> more) : c;
    for (size_t k = 1; k <= more; k++) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Rejects overlong forms such as C0 80 (which decodes to 0), values above 0x10FFFF and encoded
    // surrogates.
    static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

std::string jsnEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (u < 0x20) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\u%4.4x", u);
      out += hex;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string jsnTokenText(const JsonToken& token) {
  return token.type == JsonTokenType::End ? "end of file" : token.text;
}
