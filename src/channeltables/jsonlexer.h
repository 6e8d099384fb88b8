// The token reader of JSON channel tables: structural characters, quoted
// texts with their escapes decoded, and bare words (numbers, true, false,
// null), each with the line it starts on.  A text that the file ends in is
// the end of the file.
#pragma once
#include <cstddef>
#include <string>

enum class JsonTokenType { ObjectOpen, ObjectClose, ArrayOpen, ArrayClose, Colon, Comma, String, Word, End };

struct JsonToken {
  JsonTokenType type = JsonTokenType::End;
  std::string text;     // the text of a String or Word, the character otherwise
  int line = 1;
  bool truncated = false;  // longer than kJsonTokenLimit
  bool badUtf8 = false;    // a String that is not valid UTF-8
};

constexpr size_t kJsonTokenLimit = 10000;

class JsonLexer {
 public:
  JsonLexer(const char* data, size_t size) : p_(data), end_(data + size) {}
  // The next token (getjlex); End at the end of the data.
  JsonToken next();
  // A token handed back is the next one read.
  void unread(const JsonToken& token);
  int line() const { return line_; }
  // The line of the first backslash kept in a text (an escape JSON does not
  // know), 0 when there was none.
  int keptEscapeLine() const { return keptEscapeLine_; }

 private:
  void skipBlanks();
  void readString(JsonToken* token);
  void readEscape(std::string* text);
  void readWord(JsonToken* token);
  const char* p_;
  const char* end_;
  int line_ = 1;
  int keptEscapeLine_ = 0;
  bool hasUnread_ = false;
  JsonToken unread_;
};

// True when the text is well-formed UTF-8.
bool jsnValidUtf8(const std::string& text);
// The text as a JSON string body: quotes, backslashes and control characters
// escaped.
std::string jsnEscape(const std::string& text);
// How a token is named in messages ("end of file" at the end).
std::string jsnTokenText(const JsonToken& token);
