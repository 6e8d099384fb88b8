// Words, values, names and attributes of client-table commands.
#include "channeltables/clientparse.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "common/text.h"

namespace {

// Newline and carriage return count as blanks, so a command spread over lines splits the same way.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && isBlank(s[a])) a++;
  while (b > a && isBlank(s[b - 1])) b--;
  return s.substr(a, b - a);
}

// The text goes through a 400-byte buffer, and snprintf cuts off anything longer. The pattern must
// hold exactly one %s.
std::string format(const char* pattern, const std::string& a) {
  char text[400];
  std::snprintf(text, sizeof text, pattern, a.c_str());
  return text;
}

// The bracketed value that starts after "(" at *at; *at ends after ")".
bool readBracket(const std::string& t, size_t* at, std::string* raw, std::string* error) {
  // *at is just past "(", so the depth starts at 1. Brackets inside quotes are not counted. For
  // example, "('x)y')" yields the raw text "'x)y'", quotes kept.
  size_t p = *at;
  int depth = 1;
  char quote = 0;
  for (; p < t.size(); p++) {
    char c = t[p];
    if (quote) {
      // A doubled quote is skipped as one character, so 'it''s' stays a single string.
      if (c == quote && p + 1 < t.size() && t[p + 1] == quote) {
        p++;
      } else if (c == quote) {
        quote = 0;
      }
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(') {
      depth++;
    } else if (c == ')' && --depth == 0) {
      break;
    }
  }
  // An unclosed quote is reported before a missing bracket, since the quote swallowed the rest of
  // the text.
  if (quote) {
    *error = "AMQ8413: String Length Error.\n";
    return false;
  }
  if (p >= t.size()) {
    *error = "AMQ8427: Closing bracket missing.";
    return false;
  }
  *raw = t.substr(*at, p - *at);
  *at = p + 1;
  return true;
}

// The next word and its optional bracketed value.
bool readItem(const std::string& t, size_t* at, ClientItem* item, std::string* error) {
  size_t start = *at;
  while (*at < t.size() && !isBlank(t[*at]) && t[*at] != '(' && t[*at] != ')') (*at)++;
  item->keyword = upper(t.substr(start, *at - start));
  if (item->keyword.empty()) {
    *error = "AMQ8427: Unexpected end of command.\n";
    return false;
  }
  // Blanks may stand between the keyword and its "(": "DESCR ('x')" reads like "DESCR('x')".
  size_t p = *at;
  while (p < t.size() && isBlank(t[p])) p++;
  item->hasValue = p < t.size() && t[p] == '(';
  if (!item->hasValue) return true;
  *at = p + 1;
  return readBracket(t, at, &item->raw, error);
}

bool validNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '.' || c == '/' || c == '_' ||
         c == '%';
}

}  // namespace

bool chlSplitCommand(const std::string& text, ClientCommandText* out, std::string* error) {
  *out = ClientCommandText{};
  std::vector<ClientItem> words;
  size_t at = 0;
  for (;;) {
    while (at < text.size() && isBlank(text[at])) at++;
    if (at >= text.size()) break;
    ClientItem item;
    if (!readItem(text, &at, &item, error)) return false;
    words.push_back(std::move(item));
  }
  // Blank text is not an error; it leaves the verb empty. Only the first two words are taken
  // apart; every later word becomes an item.
  if (words.empty()) return true;
  out->verb = words[0].keyword;
  if (words.size() > 1) {
    out->object = words[1].keyword;
    out->objectHasValue = words[1].hasValue;
    out->objectRaw = words[1].raw;
  }
  for (size_t i = 2; i < words.size(); i++) out->items.push_back(std::move(words[i]));
  return true;
}

bool chlReadValue(const std::string& raw, std::string* out, std::string* error) {
  std::string v = trim(raw);
  // An unquoted value is trimmed and upper-cased, so "abc" becomes "ABC". A quoted value keeps its
  // case.
  if (v.empty() || (v[0] != '\'' && v[0] != '"')) {
    *out = upper(v);
    return true;
  }
  char quote = v[0];
  out->clear();
  size_t p = 1;
  for (; p < v.size(); p++) {
    if (v[p] == quote && p + 1 < v.size() && v[p + 1] == quote) {
      *out += quote;
      p++;
    } else if (v[p] == quote) {
      break;
    } else {
      *out += v[p];
    }
  }
  // The closing quote must be the last character. Both "'a'b" and an unclosed "'a" give the length
  // error.
  if (p >= v.size() || p + 1 != v.size()) {
    *error = "AMQ8413: String Length Error.\n";
    return false;
  }
  return true;
}

bool chlReadList(const std::string& raw, std::vector<std::string>* out, std::string* error) {
  out->clear();
  if (trim(raw).empty()) return true;
  size_t start = 0;
  char quote = 0;
  // The loop runs one step past the end with a pretended "," so the last item is flushed too. For
  // example, "A, 'b,c'" gives "A" and "b,c", and "A," gives "A" and "".
  for (size_t p = 0; p <= raw.size(); p++) {
    char c = p < raw.size() ? raw[p] : ',';
    if (quote) {
      // Reaching the end inside a quote stops the loop with quote still set, which is reported
      // below.
      if (p == raw.size()) break;
      if (c == quote && p + 1 < raw.size() && raw[p + 1] == quote) {
        p++;  // a doubled quote stays inside the string
      } else if (c == quote) {
        quote = 0;
      }
      continue;
    }
    if (c == '\'' || c == '"') {
      // A quote may open only at the start of an item. "x'y'" fails as a missing separator.
      if (!trim(raw.substr(start, p - start)).empty()) {
        *error = "AMQ8427: Expected ',' list separator.\n";
        return false;
      }
      quote = c;
    } else if (c == ',') {
      std::string item;
      if (!chlReadValue(raw.substr(start, p - start), &item, error)) return false;
      out->push_back(item);
      start = p + 1;
    }
  }
  if (quote) {
    *error = "AMQ8413: String Length Error.\n";
    return false;
  }
  return true;
}

bool chlIsGeneric(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

bool ParseChannelName(const ClientCommandText& command, const NameRules& rules, std::string* name,
                      std::string* error) {
  // The checks run in order: bracket present, value readable, not empty, length, characters. The
  // length is counted after quotes are removed.
  if (!command.objectHasValue) {
    *error = std::string("AMQ8427: Expecting ") + rules.word + " name. e.g." + rules.example;
    return false;
  }
  std::string value;
  if (!chlReadValue(command.objectRaw, &value, error)) return false;
  // The object word is capitalised for this message, so "channel" gives "Channel name missing".
  if (value.empty()) {
    *error = std::string("AMQ8427: ") + static_cast<char>(std::toupper(rules.word[0])) + (rules.word + 1) +
             " name missing. e.g." + rules.example;
    return false;
  }
  if (value.size() > rules.limit) {
    *error = std::string("AMQ8427: A ") + rules.word + " name is limited to " + std::to_string(rules.limit) +
             " characters.";
    return false;
  }
  if (rules.checkCharacters) {
    for (char c : value) {
      if (!validNameCharacter(c)) {
        *error = std::string("AMQ8427: The ") + rules.word + " name is not valid.";
        return false;
      }
    }
  }
  *name = value;
  return true;
}

namespace {

bool verbAllows(const ClientAttr* a, const VerbRules& r) {
  // Move attributes are accepted only by MOVE. DELETE and MOVE otherwise accept only key
  // attributes; DISPLAY, ALTER and DEFINE accept all.
  if (a->flags & CLA_MOVE) return r.verb == ClientVerb::Move;
  switch (r.verb) {
    case ClientVerb::Display: return true;
    case ClientVerb::Delete:
    case ClientVerb::Move: return (a->flags & CLA_KEY) != 0;
    default: return true;
  }
}

bool keywordAllowed(const std::string& word, bool allowed, std::string* error) {
  if (allowed) return true;
  *error = "AMQ8427: " + word + " is not a valid keyword for this command.";
  return false;
}

}  // namespace

bool ParseAttributeValues(const ClientAttr* table, const ClientCommandText& command,
                          const VerbRules& rules, ParsedAttrs* out, std::string* error) {
  *out = ParsedAttrs{};
  std::set<const ClientAttr*> seen;
  for (const ClientItem& item : command.items) {
    // REPLACE, NOREPLACE, INSERT and ALL are keywords only without a value. They are not checked
    // for duplicates, so the last of REPLACE and NOREPLACE wins. ALL outside DISPLAY goes on to
    // the attribute lookup.
    if (!item.hasValue && (item.keyword == "REPLACE" || item.keyword == "NOREPLACE")) {
      if (!keywordAllowed("REPLACE", rules.allowReplace, error)) return false;
      out->replace = item.keyword == "REPLACE";
      continue;
    }
    if (!item.hasValue && item.keyword == "INSERT") {
      if (!keywordAllowed("INSERT", rules.allowInsert, error)) return false;
      out->insert = true;
      continue;
    }
    if (!item.hasValue && item.keyword == "ALL" && rules.verb == ClientVerb::Display) {
      out->all = true;
      continue;
    }
    const ClientAttr* a = chlFindAttr(table, item.keyword);
    if (!a) {
      *error = format("AMQ8427: Unrecognised attribute name '%s'\n", item.keyword);
      return false;
    }
    if ((a->flags & CLA_JSON_ONLY) && !rules.jsonTable) {
      *error = format("AMQ8427: Parameter '%s' is only allowed when using a JSON CCDT file", item.keyword);
      return false;
    }
    bool display = rules.verb == ClientVerb::Display;
    bool keyOnly = rules.verb == ClientVerb::Delete || rules.verb == ClientVerb::Move;
    // DISPLAY accepts a bracketed value only on Choice attributes.
    if (!verbAllows(a, rules) || (display && item.hasValue && a->type != AttrType::Choice)) {
      *error = format("AMQ8427: Attribute '%s' is not valid for this command\n", item.keyword);
      return false;
    }
    if (!display && !keyOnly && (a->flags & CLA_READONLY)) {
      *error = format("AMQ8427: You can not set the value of attribute '%s'", item.keyword);
      return false;
    }
    // Duplicates are found by table entry, so two spellings that find the same entry count as one
    // keyword given twice.
    if (!seen.insert(a).second) {
      *error = format("AMQ8411: Duplicate keyword error '%s'.\n", item.keyword);
      return false;
    }
    // Every verb except DISPLAY needs a value, including the key attributes of DELETE and MOVE.
    if (!display && !item.hasValue) {
      *error = format("AMQ8427: Attribute '%s' needs a value in brackets.\n", item.keyword);
      return false;
    }
    out->values.push_back({a, item.hasValue, item.raw});
  }
  return true;
}

bool ParseIntValue(const ClientAttr* attr, const std::string& text, int32_t* out, std::string* error) {
  std::string keyword = chlDisplayKeyword(attr);
  char* end = nullptr;
  errno = 0;
  // Leading blanks pass strtoll. Empty text, trailing characters and out-of-range numbers (errno)
  // all give the invalid-value message.
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end || errno) {
    *error = format("AMQ8427: Invalid value for '%s'.\n", keyword);
    return false;
  }
  // The range is checked on the 64-bit result before narrowing. For example, "99999999999" fails
  // here rather than wrapping.
  if (v < attr->minimum || v > attr->maximum) {
    char message[200];
    std::snprintf(message, sizeof message, "AMQ8427: The value of '%s' should be between %d and %d.",
                  keyword.c_str(), attr->minimum, attr->maximum);
    *error = message;
    return false;
  }
  *out = static_cast<int32_t>(v);
  return true;
}
