// Text helpers.  Case folding is ASCII only, as in the POSIX locale.
#include "common/text.h"

#include <cctype>
#include <cstring>

namespace {

// Cases differ by 32 in ASCII, so only A–Z and a–z change; every other byte, including those above
// 127, passes through unchanged, e.g. 'Q' (81) becomes 'q' (113).
inline unsigned char lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }
inline unsigned char upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }
// Only a negative n means NUL-terminated; a count of 0 stays an empty text.
inline int textLength(const char* s, int n) { return n < 0 ? static_cast<int>(std::strlen(s)) : n; }

inline bool isStripped(char c) { return c == ' ' || c == '\0' || c == '\t' || c == '\n'; }

// Case-folding search shared by memifind and stristr.
const char* foldFind(const char* buffer, int length, const char* pattern, int patternLength) {
  // An empty pattern matches at offset 0, even in an empty buffer.
  if (patternLength == 0) return buffer;
  // i stops where the pattern would run past the buffer: length 5 with pattern length 2 tries i =
  // 0 to 3, and a pattern longer than the buffer tries nothing.
  for (int i = 0; i + patternLength <= length; i++) {
    int j = 0;
    while (j < patternLength && upper(buffer[i + j]) == upper(pattern[j])) j++;
    if (j == patternLength) return buffer + i;
  }
  return nullptr;
}

// Compares the common prefix first, then orders by length: "abc" against "ab" compares 2 equal
// bytes and returns 3 - 2 = 1. Results are signs, not only -1, 0 or 1.
int compareCounted(const void* a, int lenA, const void* b, int lenB, bool fold) {
  int n = lenA < lenB ? lenA : lenB;
  int c = fold ? memicmp(a, b, static_cast<size_t>(n)) : std::memcmp(a, b, static_cast<size_t>(n));
  if (c != 0) return c;
  return lenA - lenB;
}

}  // namespace

int memicmp(const void* a, const void* b, size_t n) {
  auto* x = static_cast<const unsigned char*>(a);
  auto* y = static_cast<const unsigned char*>(b);
  for (size_t i = 0; i < n; i++) {
    // The difference of the folded bytes gives the order; 'a' against 'C' returns 97 - 99 = -2.
    int d = lower(x[i]) - lower(y[i]);
    if (d) return d;
  }
  return 0;
}

int stricmp(const char* a, const char* b) {
  for (;; a++, b++) {
    int d = lower(static_cast<unsigned char>(*a)) - lower(static_cast<unsigned char>(*b));
    // A zero difference with *a at its NUL means *b ended too, so both texts are equal.
    if (d || !*a) return d;
  }
}

int memcompare(const void* a, int lenA, const void* b, int lenB) {
  return compareCounted(a, lenA, b, lenB, false);
}

int memicompare(const void* a, int lenA, const void* b, int lenB) {
  return compareCounted(a, lenA, b, lenB, true);
}

int memcompare_sort(const void* a, int lenA, const void* b, int lenB) {
  auto* x = static_cast<const unsigned char*>(a);
  auto* y = static_cast<const unsigned char*>(b);
  int n = lenA < lenB ? lenA : lenB;
  for (int i = 0; i < n; i++) {
    if (x[i] == y[i]) continue;
    unsigned char lx = lower(x[i]), ly = lower(y[i]);
    // Folded bytes decide first: 'a' against 'B' compares 97 with 98 and returns -1.
    if (lx != ly) return lx < ly ? -1 : 1;
    // Only letters equal but for case reach here; raw bytes decide, so 'A' (65) sorts before 'a'
    // (97).
    return x[i] < y[i] ? -1 : 1;
  }
  return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
}

char* stristr(const char* haystack, const char* needle) {
  // Both lengths come from strlen; const is cast away so the result can point into a writable
  // haystack.
  return const_cast<char*>(foldFind(haystack, static_cast<int>(std::strlen(haystack)), needle,
                                    static_cast<int>(std::strlen(needle))));
}

char* strupr(char* s) {
  for (char* p = s; *p; p++) *p = static_cast<char>(upper(static_cast<unsigned char>(*p)));
  return s;
}

const char* memfind(const char* buffer, int length, const char* pattern, int patternLength) {
  length = textLength(buffer, length);
  patternLength = textLength(pattern, patternLength);
  if (patternLength == 0) return buffer;
  for (int i = 0; i + patternLength <= length; i++)
    if (std::memcmp(buffer + i, pattern, static_cast<size_t>(patternLength)) == 0) return buffer + i;
  return nullptr;
}

const char* memifind(const char* buffer, int length, const char* pattern, int patternLength) {
  return foldFind(buffer, textLength(buffer, length), pattern, textLength(pattern, patternLength));
}

const char* memichr(const char* buffer, int length, int c) {
  length = textLength(buffer, length);
  // Both sides fold to upper case, so 'x' and 'X' find either; the cast keeps only the low byte of
  // c.
  unsigned char want = upper(static_cast<unsigned char>(c));
  for (int i = 0; i < length; i++)
    if (upper(static_cast<unsigned char>(buffer[i])) == want) return buffer + i;
  return nullptr;
}

const char* ContainsOnly(const char* s, const char* set) {
  // An empty s returns null, the same as when every character is in set.
  for (; *s; s++)
    if (!std::strchr(set, *s)) return s;
  return nullptr;
}

// True when all n bytes equal the low byte of c; n of 0 or less gives true.
bool cmpnchr(const void* p, int n, int c) {
  auto* x = static_cast<const unsigned char*>(p);
  for (int i = 0; i < n; i++)
    if (x[i] != static_cast<unsigned char>(c)) return false;
  return true;
}

bool cmpnstr(const void* p, int n, const char* set) {
  auto* x = static_cast<const char*>(p);
  // A NUL fails at once, because strchr would otherwise match the terminator of set.
  for (int i = 0; i < n; i++)
    if (!x[i] || !std::strchr(set, x[i])) return false;
  return true;
}

int Strip(char* s, int n) {
  while (n > 0 && isStripped(s[n - 1])) s[--n] = '\0';
  return n;
}

int StripLen(const char* s, int n) {
  while (n > 0 && isStripped(s[n - 1])) n--;
  return n;
}

char* TrimString(char* s, const char* set) {
  while (*s && std::strchr(set, *s)) s++;
  size_t n = std::strlen(s);
  while (n > 0 && std::strchr(set, s[n - 1])) s[--n] = '\0';
  return s;
}

int blcpy(char* to, const char* from, int n, int limit) {
  // A limit of 0 or less, or one not below n, leaves n: n 8 with limit 5 copies at most 5 bytes.
  int max = (limit > 0 && limit < n) ? limit : n;
  int i = 0;
  while (i < max && from[i] != ' ' && from[i] != '\0') {
    to[i] = from[i];
    i++;
  }
  // The terminator is always written, so to needs max + 1 bytes even when nothing is copied.
  to[i] = '\0';
  return i;
}

int blcpya(char* to, const char* from, int n, int limit) {
  int max = (limit > 0 && limit < n) ? limit : n;
  // The length stops at the first NUL within max, and trailing blanks are then dropped: "AB  \0x"
  // with max 6 gives 2.
  int len = 0;
  while (len < max && from[len] != '\0') len++;
  while (len > 0 && from[len - 1] == ' ') len--;
  std::memcpy(to, from, static_cast<size_t>(len));
  to[len] = '\0';
  return len;
}

char* HexStr(const void* bytes, int n, int width, char* out, int unused, int flags) {
  (void)unused;
  static const char digits[] = "0123456789ABCDEF";
  auto* b = static_cast<const unsigned char*>(bytes);
  // The output takes 2 * total digits, a blank per group boundary and the NUL: 6 bytes with
  // HEX_GROUP4 give "01020304 0506", 13 characters and then the NUL.
  int total = width > n ? width : n;
  char* p = out;
  for (int i = 0; i < total; i++) {
    // Grouping blanks also fall between the blank pairs that pad beyond n.
    if ((flags & HEX_GROUP4) && i > 0 && i % 4 == 0) *p++ = ' ';
    if (i < n) {
      *p++ = digits[b[i] >> 4];
      *p++ = digits[b[i] & 15];
    } else {
      *p++ = ' ';
      *p++ = ' ';
    }
  }
  if (!(flags & HEX_NOTERM)) *p = '\0';
  return out;
}

static int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int StrHex(const char* text, int maxDigits, void* out) {
  auto* o = static_cast<unsigned char*>(out);
  // An odd maxDigits drops its last digit: 5 reads 2 bytes.
  int bytes = maxDigits / 2;
  int i = 0;
  int rc = 0;
  // A NUL in a high-digit position ends the text quietly; a NUL in the low position is not a
  // hexadecimal digit and gives rc 1.
  for (; i < bytes && text[2 * i]; i++) {
    int hi = hexDigit(text[2 * i]);
    int lo = hexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) {
      rc = 1;
      break;
    }
    o[i] = static_cast<unsigned char>(hi * 16 + lo);
  }
  // Zero-fills from the first byte not written, including a pair that failed: "1G" leaves o[0] at
  // 0 and returns 1.
  if (i < bytes) std::memset(o + i, 0, static_cast<size_t>(bytes - i));
  return rc;
}

const char* ValueCloseBracket(const char* p, const char* end, char digitSeparator) {
  const char* start = p;
  // Depth starts at 1 because p is already inside the opening bracket.
  int depth = 1;
  char quote = 0;
  for (; p < end; p++) {
    // Inside quotes only the same quote character ends them: in "a')'b)" the quoted ')' is skipped
    // and the last ')' closes the value.
    if (quote) {
      if (*p == quote) quote = 0;
    } else if (digitSeparator && *p == digitSeparator && p > start && p + 1 < end &&
               std::isdigit(static_cast<unsigned char>(p[-1])) &&
               std::isdigit(static_cast<unsigned char>(p[1]))) {
      // The neighbour checks keep p[-1] and p[1] within start and end; a separator in 1'000 is
      // skipped here, so it never opens a quote.
      continue;
    } else if (*p == '\'' || *p == '"') {
      quote = *p;
    } else if (*p == '(') {
      depth++;
    } else if (*p == ')' && --depth == 0) {
      return p;
    }
  }
  // Also reached when a quote is still open at end.
  return nullptr;
}
