// Reading the download page.  The page is walked as a series of words and tags:
// a tag token is "<name" or "</name" (attributes skipped), a word is a run of
// characters up to a blank, punctuation or the next tag, so that "9.4.2" reads
// as three words and "Date:" as the word "Date".
#include "auxiliary/versionpage.h"

#include <cctype>
#include <cstring>
#include <string>

#include "common/text.h"

namespace {

constexpr const char* kMonths[] = {"January", "February", "March",     "April",
                                   "May",     "June",     "July",      "August",
                                   "September", "October", "November", "December"};
constexpr const char* kSeparators = " \t\r\n\f\v.,;:>&-/()\"'[]";
constexpr const char* kPlatformRow = "LE 64bit";
constexpr size_t kCellTextLimit = 512;
constexpr int32_t kNumberLimit = 999999999;

struct Token {
  std::string_view text;  // for a tag: its name, without "<" and "/"
  bool tag = false;
  bool closing = false;   // "</name"
};

bool separator(char c) { return c == '\0' || std::strchr(kSeparators, c) != nullptr; }

bool sameWord(std::string_view a, const char* b) {
  size_t n = std::strlen(b);
  return a.size() == n && memicmp(a.data(), b, n) == 0;
}

bool beginsWith(std::string_view a, const char* b) {
  size_t n = std::strlen(b);
  return a.size() >= n && memicmp(a.data(), b, n) == 0;
}

bool isTag(const Token& t, const char* name, bool closing = false) {
  return t.tag && t.closing == closing && sameWord(t.text, name);
}

bool startsWithDigit(std::string_view s) {
  return !s.empty() && std::isdigit(static_cast<unsigned char>(s[0]));
}

// The number of the leading digits of a word, capped so it fits 32 bits.
int32_t leadingNumber(std::string_view s) {
  int64_t n = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = n * 10 + (c - '0');
    if (n > kNumberLimit) return kNumberLimit;
  }
  return static_cast<int32_t>(n);
}

// Words and tags of a page, one at a time.
class PageTokens {
 public:
  explicit PageTokens(std::string_view page) : page_(page) {}

  bool next(Token* t) {
    while (pos_ < page_.size() && page_[pos_] != '<' && separator(page_[pos_])) pos_++;
    if (pos_ >= page_.size()) return false;
    if (page_[pos_] == '<') return tag(t);
    size_t start = pos_;
    while (pos_ < page_.size() && page_[pos_] != '<' && !separator(page_[pos_])) pos_++;
    *t = Token{page_.substr(start, pos_ - start)};
    return true;
  }

 private:
  // "<name ...>", "</name>"; comments and declarations are skipped whole.
  bool tag(Token* t) {
    if (page_.compare(pos_, 4, "<!--") == 0) {
      size_t end = page_.find("-->", pos_ + 4);
      pos_ = end == std::string_view::npos ? page_.size() : end + 3;
      return next(t);
    }
    size_t at = pos_ + 1;
    bool closing = at < page_.size() && page_[at] == '/';
    if (closing) at++;
    size_t nameStart = at;
    while (at < page_.size() && std::isalnum(static_cast<unsigned char>(page_[at]))) at++;
    *t = Token{page_.substr(nameStart, at - nameStart), true, closing};
    size_t end = page_.find('>', at);
    pos_ = end == std::string_view::npos ? page_.size() : end + 1;
    return true;
  }

  std::string_view page_;
  size_t pos_ = 0;
};

// The next word that begins with a digit, its number in *value.
bool nextNumber(PageTokens& tokens, int32_t* value) {
  Token t;
  while (tokens.next(&t)) {
    if (!t.tag && startsWithDigit(t.text)) {
      *value = leadingNumber(t.text);
      return true;
    }
  }
  return false;
}

// The next word, tags skipped.
bool nextWord(PageTokens& tokens, Token* t) {
  while (tokens.next(t)) {
    if (!t->tag) return true;
  }
  return false;
}

// The month index of a word of at least three letters that begins a month name.
int monthOf(std::string_view word) {
  if (word.size() < 3) return -1;
  for (int m = 0; m < 12; m++) {
    size_t n = std::strlen(kMonths[m]);
    if (word.size() <= n && memicmp(word.data(), kMonths[m], word.size()) == 0) return m;
  }
  return -1;
}

bool validDate(const BuildDate& d) {
  return d.month >= 0 && d.month < 12 && d.day >= 1 && d.day <= 31 && d.year >= 1 &&
         d.year <= 9999;
}

int32_t fullYear(int32_t year) { return year < 100 ? year + 2000 : year; }

// A date from the words that follow: "Aug 30 2025", "30 Aug 2025" or "2025-08-30".
bool readDate(PageTokens& tokens, BuildDate* out) {
  Token t;
  if (!nextWord(tokens, &t)) return false;
  BuildDate d{};
  int32_t first = 0;
  if (!startsWithDigit(t.text)) {
    d.month = monthOf(t.text);
    if (d.month < 0 || !nextNumber(tokens, &d.day) || !nextNumber(tokens, &d.year)) return false;
  } else if ((first = leadingNumber(t.text)) > 31) {
    int32_t month = 0;
    if (!nextNumber(tokens, &month) || !nextNumber(tokens, &d.day)) return false;
    d.year = first;
    d.month = month - 1;
  } else {
    d.day = first;
    if (!nextWord(tokens, &t) || (d.month = monthOf(t.text)) < 0) return false;
    if (!nextNumber(tokens, &d.year)) return false;
  }
  d.year = fullYear(d.year);
  if (!validDate(d)) return false;
  d.parsed = 1;
  *out = d;
  return true;
}

bool readVersion(PageTokens& tokens, VersionTriple* out) {
  VersionTriple v{};
  if (!nextNumber(tokens, &v.version)) return false;
  if (nextNumber(tokens, &v.release)) nextNumber(tokens, &v.modification);
  v.parsed = 1;
  *out = v;
  return true;
}

// Columns of the download table that matter, numbered from 1 (0: none).
struct Columns {
  int platform = 0;
  int version = 0;
  int date = 0;
};

bool endsCell(const Token& t) {
  return t.tag && (sameWord(t.text, "td") || sameWord(t.text, "th") || sameWord(t.text, "tr") ||
                   sameWord(t.text, "table"));
}

// The words of a cell joined by blanks (tags inside it dropped); ends at the
// token that ends the cell, handed back in *end.
std::string cellText(PageTokens& tokens, Token* end) {
  std::string text;
  Token t;
  while (tokens.next(&t)) {
    if (endsCell(t)) {
      *end = t;
      return text;
    }
    if (t.tag || text.size() >= kCellTextLimit) continue;
    if (!text.empty()) text += ' ';
    text.append(t.text.substr(0, kCellTextLimit - text.size()));
  }
  *end = Token{};
  return text;
}

void headerCell(const std::string& text, int column, Columns* c) {
  if (beginsWith(text, "Platform")) c->platform = column;
  if (beginsWith(text, "Version")) c->version = column;
  if (beginsWith(text, "Date")) c->date = column;
}

// The Version and Date cells of the row for this platform replace what was read.
bool applyRow(const std::string* cells, int count, const Columns& c, PageVersion* out) {
  if (c.platform < 1 || c.platform > count) return false;
  if (!stristr(cells[c.platform - 1].c_str(), kPlatformRow)) return false;
  VersionTriple v{};
  if (c.version >= 1 && c.version <= count && ParseVersionText(cells[c.version - 1], &v)) {
    out->version = v;
  }
  BuildDate d{};
  if (c.date >= 1 && c.date <= count && ParseDateText(cells[c.date - 1], &d)) out->build = d;
  return true;
}

// Reads one table up to "</table"; true when it held the row for this platform.
bool readTable(PageTokens& tokens, PageVersion* out) {
  constexpr int kMaxCells = 64;
  Columns columns;
  int headers = 0;
  std::string cells[kMaxCells];
  int count = 0;
  Token t;
  bool more = tokens.next(&t);
  while (more) {
    if (isTag(t, "table", true)) break;
    if (isTag(t, "th") || isTag(t, "td")) {
      bool header = sameWord(t.text, "th");
      std::string text = cellText(tokens, &t);
      if (header) headerCell(text, ++headers, &columns);
      if (!header && count < kMaxCells) cells[count] = text;
      if (!header) count++;
      more = !t.text.empty();
      continue;
    }
    if (t.tag && sameWord(t.text, "tr")) {  // a row starts or ends
      if (applyRow(cells, count < kMaxCells ? count : kMaxCells, columns, out)) return true;
      count = 0;
    }
    more = tokens.next(&t);
  }
  return applyRow(cells, count < kMaxCells ? count : kMaxCells, columns, out);
}

}  // namespace

int ParseVersionPage(std::string_view page, const char* product, PageVersion* out) {
  *out = PageVersion{};
  std::string marker = std::string(product) + " Program version";
  const char* found = memifind(page.data(), static_cast<int>(page.size()), marker.c_str(),
                               static_cast<int>(marker.size()));
  if (!found) return PAGE_NO_MARKER;
  PageTokens tokens(page.substr(static_cast<size_t>(found - page.data()) + marker.size()));
  if (!readVersion(tokens, &out->version)) return PAGE_NO_VERSION;
  Token t;
  while (tokens.next(&t)) {
    if (!t.tag && beginsWith(t.text, "date")) readDate(tokens, &out->build);
    if (isTag(t, "table") && readTable(tokens, out)) break;
  }
  return PAGE_OK;
}

int ParseVersionText(std::string_view text, VersionTriple* out) {
  PageTokens tokens(text);
  return readVersion(tokens, out) ? 1 : 0;
}

int ParseDateText(std::string_view text, BuildDate* out) {
  PageTokens tokens(text);
  return readDate(tokens, out) ? 1 : 0;
}

const char* MonthName(int32_t month) { return month >= 0 && month < 12 ? kMonths[month] : ""; }
