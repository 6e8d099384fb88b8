// Reading a JSON channel table: the token reader walks the element tables,
// filling one channel definition per channel object.
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include "channeltables/channelfile.h"
#include "channeltables/chlvalues.h"
#include "channeltables/jsonelements.h"
#include "channeltables/jsonlexer.h"
#include "channeltables/jsontext.h"
#include "mqi/values.h"

namespace {

using T = JsonTokenType;

// What is read of one channel object apart from its MQCD fields.
struct ChannelParts {
  // These are filled while members are read and turned into MQCD fields only in finishChannel. The
  // address and exit entries are joined there, named is set there from the entry's name, and typed
  // is set by readChoice when the channel type row is read.
  std::vector<JsonItem> connections, localAddresses, sendExits, receiveExits;
  bool named = false, typed = false, altered = false;
};

// Each Reader reads one text, and entry_ and parts_ are reset for each channel object. Once
// expected or skipValue sets stopped_ at the end of the text, every loop and every nested
// readObject returns without reading further.
class Reader {
 public:
  Reader(const std::string& text, const std::string& file, std::vector<std::string>* messages)
      : lex_(text.data(), text.size()), file_(file), messages_(messages) {}
  void read(std::vector<JsonDefinition>* channels);

 private:
  void report(int line, const char* format, ...);
  void expected(const JsonToken& found, const char* what);
  bool header();
  void readChannels(std::vector<JsonDefinition>* channels);
  void readChannel(std::vector<JsonDefinition>* channels);
  bool readObject(const JsonElement* members, JsonItem* item);
  void readMember(const JsonElement* e, JsonItem* item, const JsonToken& value);
  void readObjectMember(const JsonElement* e, JsonItem* item, const JsonToken& value);
  void readArray(const JsonElement* e, const JsonToken& value);
  bool nextEntry(const JsonElement* e, T wanted, JsonToken* t);
  void readText(const JsonElement* e, JsonItem* item, const JsonToken& value);
  void readNumber(const JsonElement* e, JsonItem* item, const JsonToken& value);
  void readChoice(const JsonElement* e, const JsonToken& value);
  void readChoiceList(const JsonElement* e, const JsonToken& value);
  void readSpecial(const JsonElement* e, const JsonToken& value);
  void finishItem(const JsonElement* e, const JsonItem& item);
  void finishChannel(int endLine, std::vector<JsonDefinition>* channels);
  bool wrongShape(const JsonElement* e, const JsonToken& value, T wanted);
  void skipValue(const JsonToken& first);
  bool atEnd(const JsonToken& token);
  char* field(const JsonElement* e, JsonItem* item);

  JsonLexer lex_;
  std::string file_;
  std::vector<std::string>* messages_;
  bool stopped_ = false;  // the text ended where it may not
  ChannelEntry entry_;
  ChannelParts parts_;
};

// Every message starts with the line and the file name; the formatted tail is cut to fit its
// 600-byte buffer.
void Reader::report(int line, const char* format, ...) {
  char tail[600];
  va_list args;
  va_start(args, format);
  std::vsnprintf(tail, sizeof tail, format, args);
  va_end(args);
  char text[1200];
  std::snprintf(text, sizeof text, "At line %d of file '%s', %s", line, file_.c_str(), tail);
  messages_->push_back(text);
}

// The found text is quoted to at most 80 characters. A found End sets stopped_, which ends all
// reading.
void Reader::expected(const JsonToken& found, const char* what) {
  report(found.line, "'%.80s' found where '%s' expected", jsnTokenText(found).c_str(), what);
  if (found.type == T::End) stopped_ = true;
}

// An early end inside an object is reported as a missing closing brace.
bool Reader::atEnd(const JsonToken& token) {
  if (token.type != T::End) return false;
  expected(token, "}");
  return true;
}

// Skips a whole value, however deep, without recursion.
void Reader::skipValue(const JsonToken& first) {
  if (first.type != T::ObjectOpen && first.type != T::ArrayOpen) {
    if (first.type == T::End) stopped_ = true;
    return;
  }
  long depth = 1;
  while (depth > 0) {
    JsonToken t = lex_.next();
    if (t.type == T::ObjectOpen || t.type == T::ArrayOpen) depth++;
    if (t.type == T::ObjectClose || t.type == T::ArrayClose) depth--;
    if (atEnd(t)) return;
  }
}

// The text must start with {"channel": [. The first two mismatches produce whole-file messages
// without a line number; the later ones produce a positioned 'expected' message.
bool Reader::header() {
  JsonToken t = lex_.next();
  char text[600];
  if (t.type != T::ObjectOpen) {
    std::snprintf(text, sizeof text, "CCDT file '%s' does not appear to be a JSON file", file_.c_str());
    messages_->push_back(text);
    return false;
  }
  t = lex_.next();
  if (t.type != T::String || t.text != "channel") {
    std::snprintf(text, sizeof text, "CCDT file '%s' does not appear to contain channel definitions", file_.c_str());
    messages_->push_back(text);
    return false;
  }
  if ((t = lex_.next()).type != T::Colon) {
    expected(t, ":");
    return false;
  }
  if ((t = lex_.next()).type != T::ArrayOpen) {
    expected(t, "[");
    return false;
  }
  return true;
}

void Reader::read(std::vector<JsonDefinition>* channels) {
  readChannels(channels);
  // The warning is added only when the environment variable TAMLO_SHOW_ESCAPE_CHAR is set, and it
  // names only the first line with a kept backslash.
  if (lex_.keptEscapeLine() && std::getenv("TAMLO_SHOW_ESCAPE_CHAR")) {
    char text[600];
    std::snprintf(text, sizeof text, "Warning : File '%s' contains non-escaped field at line %d", file_.c_str(),
                  lex_.keptEscapeLine());
    messages_->push_back(text);
  }
}

// Commas between channel objects are skipped rather than required, so missing, doubled or trailing
// commas pass silently. A non-object entry is reported and skipped whole. After the ']' only '}'
// and then the end of the text may follow.
void Reader::readChannels(std::vector<JsonDefinition>* channels) {
  if (!header()) return;
  while (!stopped_) {
    JsonToken t = lex_.next();
    if (t.type == T::ArrayClose) break;
    if (t.type == T::Comma) continue;  // a trailing or doubled comma
    if (t.type == T::End) {
      expected(t, "]");
      return;
    }
    if (t.type == T::ObjectOpen) {
      readChannel(channels);
      continue;
    }
    report(t.line, "'%.80s' found where channel definition expected", jsnTokenText(t).c_str());
    skipValue(t);
  }
  if (stopped_) return;
  JsonToken t = lex_.next();
  if (t.type != T::ObjectClose) {
    expected(t, "}");
    return;
  }
  if ((t = lex_.next()).type != T::End) expected(t, "end of file");
}

void Reader::readChannel(std::vector<JsonDefinition>* channels) {
  // Defaults are set first so that members absent from the object keep their default values.
  entry_ = chlDefaultEntry();
  parts_ = ChannelParts{};
  // A channel whose object the text ends inside is dropped without being finished.
  if (!readObject(JsonChannelElements, nullptr)) return;
  finishChannel(lex_.line(), channels);
}

// The members of an object after its "{", up to its "}"; false when the text
// ended first.
bool Reader::readObject(const JsonElement* members, JsonItem* item) {
  // Counts each table row met. A duplicate is reported but still read, so the later value
  // overwrites a field or adds further entries.
  std::map<const JsonElement*, int> seen;
  for (;;) {
    JsonToken name = lex_.next();
    if (name.type == T::ObjectClose) return true;
    if (name.type == T::Comma) continue;
    if (atEnd(name)) return false;
    if (name.type != T::String) {
      expected(name, "field name");
      skipValue(name);
      if (stopped_) return false;
      continue;
    }
    JsonToken colon = lex_.next();
    if (colon.type != T::Colon) {
      expected(colon, ":");
      if (stopped_) return false;
      // The misplaced token is handed back and read as the next member name, so in "a" "b": 1 the
      // name "b" is still read with its value.
      lex_.unread(colon);
      continue;
    }
    JsonToken value = lex_.next();
    const JsonElement* e = members;
    while (e->member && name.text != e->member) e++;
    if (!e->member) {
      report(name.line, "unrecognised field name '%.80s' found", name.text.c_str());
      skipValue(value);
    } else {
      if (seen[e]++) report(name.line, "field '%s' duplicated", e->member);
      readMember(e, item, value);
    }
    if (stopped_) return false;
    JsonToken after = lex_.next();
    if (after.type == T::ObjectClose) return true;
    if (after.type != T::Comma) {
      expected(after, ",");
      if (stopped_) return false;
      // Without a comma, the token is handed back and tried as the next member name.
      lex_.unread(after);
    }
  }
}

// A value of the wrong shape is reported and skipped; true when it was.
bool Reader::wrongShape(const JsonElement* e, const JsonToken& value, T wanted) {
  if (value.type == wanted) return false;
  if (value.type == T::End) {
    expected(value, "value");
    return true;
  }
  // An array where a single value belongs is reported as a repeated field rather than as a bad
  // format.
  if (value.type == T::ArrayOpen) {
    report(value.line, "field '%s' is repeated", e->member);
  } else {
    report(value.line, "format of field '%s' incorrect", e->member);
  }
  skipValue(value);
  return true;
}

void Reader::readMember(const JsonElement* e, JsonItem* item, const JsonToken& value) {
  switch (e->kind) {
    case JsonKind::Object: return readObjectMember(e, item, value);
    case JsonKind::ObjectArray: return readArray(e, value);
    case JsonKind::Text: return readText(e, item, value);
    case JsonKind::Number: return readNumber(e, item, value);
    case JsonKind::Choice: return readChoice(e, value);
    case JsonKind::NumberOrChoice:
      // A quoted value is looked up as a name. Any other token takes the number path, which
      // reports non-words as a bad format.
      return value.type == T::String ? readChoice(e, value) : readNumber(e, item, value);
    case JsonKind::ChoiceList: return readChoiceList(e, value);
    case JsonKind::Special: return readSpecial(e, value);
  }
}

void Reader::readObjectMember(const JsonElement* e, JsonItem* item, const JsonToken& value) {
  if (wrongShape(e, value, T::ObjectOpen)) return;
  // A port range counts only inside an item. The range flag is set before the range's members are
  // read. It is cleared again when low or high is missing or low exceeds high (e.g. low 2000 with
  // high 1000), so the address is then written without the range.
  if (e->special == JsonSpecial::PortRange && item) {
    item->given |= JSON_GIVEN_RANGE;
    readObject(e->members, item);
    if ((item->given & (JSON_GIVEN_LOW | JSON_GIVEN_HIGH)) != (JSON_GIVEN_LOW | JSON_GIVEN_HIGH) ||
        item->low > item->high) {
      report(lex_.line(), "value of field '%s' incorrect", e->member);
      item->given &= ~JSON_GIVEN_RANGE;
    }
    return;
  }
  if (e->special == JsonSpecial::SecurityExit) {
    // The security exit is a single object read into its own item; its name and user data reach
    // the MQCD only when the object is closed.
    JsonItem exit{};
    if (readObject(e->members, &exit)) finishItem(e, exit);
    return;
  }
  readObject(e->members, item);
}

// The next entry of an array, of the kind wanted; false at the array's "]"
// or the end of the text.  Entries of another kind are reported and skipped.
bool Reader::nextEntry(const JsonElement* e, T wanted, JsonToken* t) {
  for (;;) {
    *t = lex_.next();
    // End is reported as a missing '}' through atEnd and stops reading; commas between entries are
    // skipped.
    if (t->type == T::ArrayClose || atEnd(*t)) return false;
    if (t->type == wanted) return true;
    if (t->type == T::Comma) continue;
    report(t->line, "format of field '%s' incorrect", e->member);
    skipValue(*t);
    if (stopped_) return false;
  }
}

void Reader::readArray(const JsonElement* e, const JsonToken& value) {
  // A lone object is taken as a one-entry array.
  if (value.type == T::ObjectOpen) {  // a single entry without its array
    JsonItem item{};
    if (readObject(e->members, &item)) finishItem(e, item);
    return;
  }
  if (wrongShape(e, value, T::ArrayOpen)) return;
  JsonToken t;
  while (nextEntry(e, T::ObjectOpen, &t)) {
    JsonItem item{};
    // The text ended inside the entry, so the partial item is dropped.
    if (!readObject(e->members, &item)) return;
    finishItem(e, item);
  }
}

// Texts are UTF-8 without control characters (a channel definition's fields
// hold none, and the exit lists use two of them as separators).
bool acceptable(const JsonToken& value) {
  if (value.badUtf8) return false;
  for (char c : value.text) {
    if (static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

char* Reader::field(const JsonElement* e, JsonItem* item) {
  // A row aimed at an item but met at channel level, where there is no item, gives null, so its
  // value is not stored.
  if (e->target == JsonTarget::Item) return item ? reinterpret_cast<char*>(item) + e->offset : nullptr;
  return reinterpret_cast<char*>(&entry_.def) + e->offset;
}

void Reader::readText(const JsonElement* e, JsonItem* item, const JsonToken& value) {
  if (wrongShape(e, value, T::String)) return;
  char* target = field(e, item);
  if (!target) return;
  if (!acceptable(value)) {
    report(value.line, "value of field '%s' incorrect", e->member);
    return;
  }
  // Texts longer than the field, or cut by the token reader, are reported and stored truncated to
  // length bytes. Item fields get a terminating NUL after the text; definition fields are filled
  // by chlSetField.
  auto length = static_cast<size_t>(e->length);
  if (value.text.size() > length || value.truncated) report(value.line, "value of field '%s' truncated", e->member);
  std::string text = value.text.substr(0, length);
  if (e->target == JsonTarget::Item) {
    std::memcpy(target, text.data(), text.size());
    target[text.size()] = '\0';
  } else {
    chlSetField(target, length, text);
  }
}

void Reader::readNumber(const JsonElement* e, JsonItem* item, const JsonToken& value) {
  if (wrongShape(e, value, T::Word)) return;
  char* target = field(e, item);
  errno = 0;
  char* end = nullptr;
  // The whole word is read in base 10. "10x" leaves end at 'x' and is a format error. A number too
  // large for long long sets ERANGE and is reported as an incorrect value, like one outside
  // [minimum, maximum].
  long long n = std::strtoll(value.text.c_str(), &end, 10);
  if (value.text.empty() || *end || value.truncated) {
    report(value.line, "format of field '%s' incorrect", e->member);
    return;
  }
  if (errno == ERANGE || n < e->minimum || n > e->maximum) {
    report(value.line, "value of field '%s' incorrect", e->member);
    return;
  }
  // The range is checked before the target, so a bad value is reported even where it would not be
  // stored.
  if (!target) return;
  auto v = static_cast<int32_t>(n);
  std::memcpy(target, &v, sizeof v);
  if (e->target != JsonTarget::Item) return;
  // The presence of port, low and high in an item is recorded by matching the row's offset;
  // jsnAddressList and finishItem use these flags to choose the address form.
  static constexpr struct {
    size_t offset;
    uint32_t flag;
  } kGiven[] = {{offsetof(JsonItem, port), JSON_GIVEN_PORT},
                {offsetof(JsonItem, low), JSON_GIVEN_LOW},
                {offsetof(JsonItem, high), JSON_GIVEN_HIGH}};
  for (const auto& g : kGiven) {
    if (g.offset == e->offset) item->given |= g.flag;
  }
}

void Reader::readChoice(const JsonElement* e, const JsonToken& value) {
  if (wrongShape(e, value, T::String)) return;
  const JsonChoice* c = e->choices;
  while (c->name && value.text != c->name) c++;
  if (!c->name) {
    report(value.line, "unrecognised value '%.80s' for field '%s'", value.text.c_str(), e->member);
    return;
  }
  std::memcpy(field(e, nullptr), &c->value, sizeof c->value);
  // Row 1 of JsonChannelElements counts as the channel type for the check in finishChannel.
  if (e == JsonChannelElements + 1) parts_.typed = true;
}

void Reader::readChoiceList(const JsonElement* e, const JsonToken& value) {
  if (wrongShape(e, value, T::ArrayOpen)) return;
  std::vector<int32_t> values;
  bool tooMany = false;
  JsonToken t;
  while (nextEntry(e, T::String, &t)) {
    const JsonChoice* c = e->choices;
    while (c->name && t.text != c->name) c++;
    if (!c->name) {
      report(t.line, "unrecognised value '%.80s' for field '%s'", t.text.c_str(), e->member);
    } else if (std::find(values.begin(), values.end(), c->value) != values.end()) {
      report(t.line, "repeated value '%.80s' for field '%s'", t.text.c_str(), e->member);
    } else if (values.size() >= static_cast<size_t>(e->length)) {
      if (!tooMany) report(t.line, "too many values for field '%s'", e->member);
      tooMany = true;
    } else {
      values.push_back(c->value);
    }
  }
  // If the text ended inside the array, the field keeps its previous contents.
  if (stopped_) return;
  // An empty list stores MQCOMPRESS_NONE, and unused entries become -1. With length 3 and one name
  // read, the field holds that name's value, -1, -1.
  if (values.empty()) values.push_back(MQCOMPRESS_NONE);
  auto* list = reinterpret_cast<int32_t*>(field(e, nullptr));
  for (int32_t i = 0; i < e->length; i++) list[i] = i < static_cast<int32_t>(values.size()) ? values[static_cast<size_t>(i)] : -1;
}

void Reader::readSpecial(const JsonElement* e, const JsonToken& value) {
  if (wrongShape(e, value, T::String)) return;
  if (!acceptable(value)) {
    report(value.line, "value of field '%s' incorrect", e->member);
    return;
  }
  // The peer name is held in the entry apart from the MQCD, with only its length set in cd, and is
  // cut to CHL_MAX_PEER_NAME characters.
  if (e->special == JsonSpecial::PeerName) {
    std::string peer = value.text;
    if (peer.size() > static_cast<size_t>(CHL_MAX_PEER_NAME)) {
      report(value.line, "value of field '%s' truncated", e->member);
      peer.resize(CHL_MAX_PEER_NAME);
    }
    entry_.peerName = peer;
    entry_.def.cd.SSLPeerNameLength = static_cast<int32_t>(peer.size());
    return;
  }
  // Any other special row that reaches here is taken as the alteration time; a parsed time of 999
  // seconds or less is rejected as incorrect.
  int64_t seconds = 0;
  if (!jsnParseAltered(value.text, &seconds)) {
    report(value.line, "format of field '%s' incorrect", e->member);
  } else if (seconds <= 999) {
    report(value.line, "value of field '%s' incorrect", e->member);
  } else {
    entry_.def.alterTime = seconds;
  }
}

void Reader::finishItem(const JsonElement* e, const JsonItem& item) {
  switch (e->special) {
    case JsonSpecial::Connections: parts_.connections.push_back(item); break;
    case JsonSpecial::LocalAddresses:
      // When both are given, the port is reported as ignored; this matches jsnAddressList, which
      // writes the range in preference to the port.
      if ((item.given & JSON_GIVEN_RANGE) && (item.given & JSON_GIVEN_PORT)) {
        report(lex_.line(), "'port' ignored because port range specified");
      }
      parts_.localAddresses.push_back(item);
      break;
    case JsonSpecial::SendExits: parts_.sendExits.push_back(item); break;
    case JsonSpecial::ReceiveExits: parts_.receiveExits.push_back(item); break;
    case JsonSpecial::SecurityExit:
      chlSetField(entry_.def.cd.SecurityExit, sizeof entry_.def.cd.SecurityExit, item.name);
      chlSetField(entry_.def.cd.SecurityUserData, sizeof entry_.def.cd.SecurityUserData, item.userData);
      break;
    default: break;
  }
}

// Exits with neither a name nor user data are no exits.
void exitList(const std::vector<JsonItem>& items, std::vector<std::string>* names, std::vector<std::string>* data) {
  for (const JsonItem& item : items) {
    // Names and user data stay paired by index; an exit with only one of them keeps an empty
    // string for the other.
    if (!*item.name && !*item.userData) continue;
    names->push_back(item.name);
    data->push_back(item.userData);
  }
}

void Reader::finishChannel(int endLine, std::vector<JsonDefinition>* channels) {
  MQCD& cd = entry_.def.cd;
  std::string conname = jsnAddressList(parts_.connections);
  std::string local = jsnAddressList(parts_.localAddresses);
  // The joined lists are cut to the MQCD field size and reported against the line that ends the
  // channel.
  if (conname.size() > sizeof cd.ConnectionName) {
    report(endLine, "no space for field '%s'", "connection");
    conname.resize(sizeof cd.ConnectionName);
  }
  if (local.size() > sizeof cd.LocalAddress) {
    report(endLine, "no space for field '%s'", "localAddress");
    local.resize(sizeof cd.LocalAddress);
  }
  chlSetField(cd.ConnectionName, sizeof cd.ConnectionName, conname);
  chlSetField(cd.LocalAddress, sizeof cd.LocalAddress, local);
  // Exit names and user data go into CHL_EXIT_LISTS parallel lists. These are built into the
  // entry's exit-list data, its length is recorded, and the entry is then passed to
  // chlConvertExitLists.
  std::vector<std::string> lists[CHL_EXIT_LISTS];
  exitList(parts_.sendExits, &lists[SendExits], &lists[SendUserData]);
  exitList(parts_.receiveExits, &lists[ReceiveExits], &lists[ReceiveUserData]);
  entry_.exitLists = chlBuildExitLists(lists);
  entry_.def.exitListsLength = static_cast<int32_t>(entry_.exitLists.size());
  chlConvertExitLists(&entry_);
  parts_.named = !chlEntryName(entry_).empty();
  char text[700];
  // Only the first missing item, in the order name, type, connection, is reported.
  const char* missing = !parts_.named ? "channel name" : !parts_.typed ? "channel type"
                        : conname.empty() ? "connection name" : nullptr;
  if (missing) {
    std::snprintf(text, sizeof text, "The channel definition ending at line %d of file '%s' has not specified a %s",
                  endLine, file_.c_str(), missing);
    messages_->push_back(text);
  }
  // An unnamed channel is dropped. A named one is added with index 1, which jsnNumberDefinitions
  // renumbers after reading.
  if (parts_.named) channels->push_back({entry_, 1});
}

// Returns exactly n decimal digits as a number, or -1. A terminating NUL counts as a non-digit, so
// a string that is too short fails before its end.
int digits(const char* p, int n) {
  int v = 0;
  for (int i = 0; i < n; i++) {
    if (p[i] < '0' || p[i] > '9') return -1;
    v = v * 10 + (p[i] - '0');
  }
  return v;
}

// The offset after the seconds fraction, in seconds east of UTC; false when
// its form is wrong.
bool parseOffset(const char* p, int64_t* offset) {
  *offset = 0;
  // Accepts nothing, Z or z alone, or an optional sign with hh, hhmm or hh:mm; for example +05:30
  // gives 19800 and -02 gives -7200.
  if (!*p || ((*p == 'Z' || *p == 'z') && !p[1])) return true;
  int sign = 1;
  if (*p == '+' || *p == '-') sign = *p++ == '-' ? -1 : 1;
  int hours = digits(p, 2), minutes = 0;
  if (hours < 0) return false;
  p += 2;
  if (*p == ':') p++;
  if (*p) {
    if ((minutes = digits(p, 2)) < 0 || p[2]) return false;
  }
  *offset = sign * (hours * 3600LL + minutes * 60LL);
  return true;
}

}  // namespace

// "host(port)" entries separated by ","; the local address "host(low,high)"
// for a port range.
std::string jsnAddressList(const std::vector<JsonItem>& items) {
  std::string out;
  for (const JsonItem& item : items) {
    char one[400];
    if (item.given & JSON_GIVEN_RANGE) {
      std::snprintf(one, sizeof one, "%s(%d,%d)", item.host, item.low, item.high);
    } else if (item.given & JSON_GIVEN_PORT) {
      std::snprintf(one, sizeof one, "%s(%d)", item.host, item.port);
    } else {
      std::snprintf(one, sizeof one, "%s", item.host);
    }
    if (!*one) continue;
    if (!out.empty()) out += ",";
    out += one;
  }
  return out;
}

bool jsnParseAltered(const std::string& text, int64_t* seconds) {
  const char* s = text.c_str();
  static constexpr struct {
    int at;
    char c;
  } kSeparators[] = {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}, {19, '.'}};
  // The fixed layout YYYY-MM-DDTHH:MM:SS.fff takes 23 characters. The three fraction characters
  // must be digits but are otherwise ignored, and the day is checked only against 1 to 31.
  if (text.size() < 23) return false;
  for (const auto& sep : kSeparators) {
    if (s[sep.at] != sep.c) return false;
  }
  int year = digits(s, 4), month = digits(s + 5, 2), day = digits(s + 8, 2);
  int hour = digits(s + 11, 2), minute = digits(s + 14, 2), second = digits(s + 17, 2);
  if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 60 || digits(s + 20, 3) < 0) {
    return false;
  }
  int64_t offset = 0;
  if (!parseOffset(s + 23, &offset)) return false;
  struct tm t {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  *seconds = static_cast<int64_t>(timegm(&t)) - offset;
  return true;
}

std::string jsnFormatAltered(int64_t seconds) {
  auto t = static_cast<time_t>(seconds);
  struct tm u {};
  gmtime_r(&t, &u);
  char text[80];
  // The fraction is always written as .000 and the zone as Z, so a time parsed with an offset is
  // written back in UTC.
  std::snprintf(text, sizeof text, "%4.4d-%2.2d-%2.2dT%2.2d:%2.2d:%2.2d.000Z", u.tm_year + 1900, u.tm_mon + 1,
                u.tm_mday, u.tm_hour, u.tm_min, u.tm_sec);
  return text;
}

void jsnNumberDefinitions(std::vector<JsonDefinition>* channels) {
  std::map<std::string, int> counts;
  // Each definition gets a 1-based count of its name so far: names A, B, A get 1, 1, 2.
  for (JsonDefinition& d : *channels) d.index = ++counts[chlEntryName(d.entry)];
}

void jsnReadText(const std::string& text, const std::string& fileName, std::vector<JsonDefinition>* channels,
                 std::vector<std::string>* messages) {
  // Channels are cleared first, while messages are only appended to.
  channels->clear();
  Reader reader(text, fileName, messages);
  reader.read(channels);
  jsnNumberDefinitions(channels);
}
