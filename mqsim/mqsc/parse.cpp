// MQSC command text parsing.
#include "mqsc/parse.h"

#include "util/text.h"

namespace mqsim {

namespace {
// A comma separates items just as a blank does, so "A,B" yields two keywords.
bool IsSep(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; }

// Finds the parenthesis that closes the one at text[open]; npos when none.
size_t CloseParen(std::string_view text, size_t open) {
  // Depth starts at 0 and the character at open raises it to 1. With "(A(B)C)" the depth goes 1,
  // 2, 1, 0, and the result is the last index, 6.
  int depth = 0;
  bool inQuote = false;
  for (size_t i = open; i < text.size(); ++i) {
    char c = text[i];
    if (inQuote) {
      if (c == '\'') {
        // Inside quotes a doubled quote is one literal quote and stays in the string. Parentheses
        // inside quotes never change the depth, so "('a)b')" closes at its final character.
        if (i + 1 < text.size() && text[i + 1] == '\'') ++i;
        else inQuote = false;
      }
    } else if (c == '\'') {
      inQuote = true;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) return i;
    }
  }
  return std::string_view::npos;
}
}  // namespace

MqscParsed MqscSplit(std::string_view text) {
  MqscParsed p;
  p.text = std::string(text);
  size_t i = 0, n = text.size();
  while (i < n) {
    while (i < n && IsSep(text[i])) ++i;
    if (i >= n) break;
    size_t start = i;
    // A keyword runs up to a separator, a parenthesis or a quote; a quote stops it so that the
    // check below can reject a quote where a keyword should be.
    while (i < n && !IsSep(text[i]) && text[i] != '(' && text[i] != ')') {
      if (text[i] == '\'') break;
      ++i;
    }
    if (i == start) {  // a stray parenthesis or quote where a keyword belongs
      p.ok = false;
      // errorAt counts the offending character, so the segment shown ends with it.
      p.errorAt = i + 1;
      return p;
    }
    MqscItem item;
    item.keyword = Upper(text.substr(start, i - start));
    item.end = i;
    size_t j = i;
    while (j < n && (text[j] == ' ' || text[j] == '\t')) ++j;
    if (j < n && text[j] == '(') {
      size_t close = CloseParen(text, j);
      if (close == std::string_view::npos) {
        p.ok = false;
        // An unclosed parenthesis shows the whole command as the faulty segment.
        p.errorAt = n;
        return p;
      }
      item.hasValue = true;
      item.raw = std::string(text.substr(j + 1, close - j - 1));
      i = close + 1;
    }
    // When there is no value, valueEnd equals end.
    item.valueEnd = i;
    p.words.push_back(std::move(item));
  }
  return p;
}

bool MqscValue(std::string_view raw, std::string* out, bool* quoted) {
  std::string_view v = Trim(raw);
  if (quoted) *quoted = false;
  // "'it''s'" yields "it's" with *quoted true. Leading and trailing blanks were already trimmed,
  // so "  'a'  " is accepted.
  if (!v.empty() && v.front() == '\'') {
    std::string s;
    size_t i = 1;
    for (; i < v.size(); ++i) {
      if (v[i] == '\'') {
        if (i + 1 < v.size() && v[i + 1] == '\'') {
          s += '\'';
          ++i;
        } else {
          break;
        }
      } else {
        s += v[i];
      }
    }
    if (i != v.size() - 1) return false;  // text after the closing quote, or none
    if (quoted) *quoted = true;
    *out = std::move(s);
    return true;
  }
  // An unquoted value may not contain a quote anywhere, so "AB'C" is rejected.
  if (v.find('\'') != std::string_view::npos) return false;
  *out = Upper(v);
  return true;
}

bool MqscList(std::string_view raw, std::vector<std::string>* out) {
  out->clear();
  size_t start = 0;
  bool inQuote = false;
  int depth = 0;
  for (size_t i = 0; i <= raw.size(); ++i) {
    // A comma is added after the last character, so the final entry goes through the same branch
    // as the others.
    char c = i < raw.size() ? raw[i] : ',';
    if (inQuote) {
      // A doubled quote closes the quote and opens it again, so it leaves the entry whole.
      if (c == '\'') inQuote = false;
      continue;
    }
    if (c == '\'') inQuote = true;
    else if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (c == ',' && depth == 0) {
      std::string_view part = Trim(raw.substr(start, i - start));
      start = i + 1;
      if (part.empty()) {
        // A list that is blank from start to end is valid and empty. Any other empty entry, as in
        // "A,,B" or "A,", makes the list invalid.
        if (i == raw.size() && out->empty()) return true;  // empty list
        return false;
      }
      std::string v;
      if (!MqscValue(part, &v)) return false;
      out->push_back(std::move(v));
    }
  }
  // An unclosed quote rejects the list even though every earlier entry converted.
  return !inQuote;
}

// This is the reverse of the quoted case of MqscValue: each quote is doubled and the whole text is
// wrapped in quotes.
std::string MqscQuote(std::string_view value) {
  std::string out = "'";
  for (char c : value) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}

}  // namespace mqsim
