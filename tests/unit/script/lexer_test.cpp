// Token readers, trimming, depth-aware scanners, bracket helpers and splitting.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "script/lexer.h"
#include "script/scan.h"
#include "script/separators.h"
#include "script/split.h"

namespace {

// Collects every token until getlexd returns non-zero. It then checks that exhaustion is reported
// as a null start with zero length.
std::vector<std::string> tokens(const std::string& text, int flags) {
  std::vector<std::string> out;
  const char* cursor = text.data();
  const char* end = text.data() + text.size();
  const char* start;
  int length;
  while (getlexd(&cursor, end, flags, &start, &length) == 0) out.emplace_back(start, length);
  EXPECT_EQ(start, nullptr);
  EXPECT_EQ(length, 0);
  return out;
}

using Tokens = std::vector<std::string>;

TEST(Getlexd, SplitsTokens) {
  struct Case {
    const char* text;
    int flags;
    Tokens expected;
  } cases[] = {
      {"a>=b", 0, {"a", ">=", "b"}},
      {"a>.5", 0, {"a", ">", ".5"}},
      {"a<>b a!=b a<=b a==b", 0, {"a", "<>", "b", "a", "!=", "b", "a", "<=", "b", "a", "==", "b"}},
      {"a=>b a=<b", 0, {"a", "=", ">", "b", "a", "=", "<", "b"}},  // never joined
      {"'it''s'", 0, {"'it'", "'s'"}},
      {"\"a b\" 'c\"d'", 0, {"\"a b\"", "'c\"d'"}},
      {"'open", 0, {"'open"}},
      {"ABC*", 0, {"ABC", "*"}},
      {"ABC*", LEX_STAR_IN_WORD, {"ABC*"}},
      {"a=b", 0, {"a", "=", "b"}},
      {"a=b", LEX_EQUALS_IN_WORD, {"a=b"}},
      {"  \t\n\r x  ", 0, {"x"}},
      {"f(a,b);c", 0, {"f", "(", "a", ",", "b", ")", ";", "c"}},
      {"10MB+1", LEX_NUMBERS, {"10MB", "+", "1"}},
      {"10MB+1", 0, {"10MB", "+", "1"}},
      {"1,234.5x,2", LEX_NUMBERS, {"1,234.5x", ",", "2"}},
      {"1,234", 0, {"1", ",", "234"}},
      // A thousands separator joins a number only before a group of three digits.
      {"f(1,2) f(1, 2)", LEX_NUMBERS, {"f", "(", "1", ",", "2", ")", "f", "(", "1", ",", "2", ")"}},
      {"12345,678,9 1,2345", LEX_NUMBERS, {"12345,678", ",", "9", "1", ",", "2345"}},
      {"0x1F+0x'0aFF'-0x'12", LEX_NUMBERS, {"0x1F", "+", "0x'0aFF'", "-", "0x'12"}},
      {"0xZZ", LEX_NUMBERS, {"0x", "ZZ"}},
      {"7%2", LEX_NUMBERS, {"7", "%2"}},
      {"a\x01 b", 0, {"a\x01", "b"}},
      {"", 0, {}},
      {"   ", 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(tokens(c.text, c.flags), c.expected) << c.text;
}

TEST(Getlexd, StopsAtNulAndWindowEnd) {
  const char text[] = "ab\0cd";
  // The NUL at offset 2 ends scanning even though the string holds 5 bytes.
  EXPECT_EQ(tokens(std::string(text, 5), 0), Tokens{"ab"});
  // A window that ends inside a word, a quote or a number token.
  std::string big = "abcdef 'quoted' 12345";
  // The window is cut at every offset from 0 to the full length. Tokens must never pass end or be
  // empty, and the cursor must stop exactly at end.
  for (size_t cut = 0; cut <= big.size(); cut++) {
    const char* cursor = big.data();
    const char* end = big.data() + cut;
    const char* start;
    int length;
    while (getlexd(&cursor, end, LEX_NUMBERS, &start, &length) == 0) {
      EXPECT_LE(start + length, end);
      EXPECT_GT(length, 0);
    }
    EXPECT_EQ(cursor, end);
  }
}

TEST(Getlexd, NumbersFollowTheSeparators) {
  // Both separators are process-wide, so they are saved and restored for the other tests. With ','
  // as the decimal and '.' as the thousands separator, "1.234,5" is one number. With thousands
  // grouping off, ".234" becomes a token of its own.
  char dec = prsDecimalSep, thou = prsThousandsSep;
  prsDecimalSep = ',';
  prsThousandsSep = '.';
  EXPECT_EQ(tokens("1.234,5+1", LEX_NUMBERS), (Tokens{"1.234,5", "+", "1"}));
  prsThousandsSep = 0;
  EXPECT_EQ(tokens("1.234,5", LEX_NUMBERS), (Tokens{"1", ".234", ",", "5"}));
  prsDecimalSep = dec;
  prsThousandsSep = thou;
}

TEST(Delimiters, HonourFlags) {
  // '\n' and '\t' are delimiters while '\r' is not, and '#', '%', '@' and the quotes all belong to
  // words.
  for (char c : std::string(" ()[]!|&<>-+*/=\n\t,;")) EXPECT_TRUE(isDelimeter(c, 0)) << c;
  for (char c : std::string("aZ09._@%'\"\r#")) EXPECT_FALSE(isDelimeter(c, 0)) << c;
  EXPECT_FALSE(isDelimeter('*', LEX_STAR_IN_WORD));
  EXPECT_FALSE(isDelimeter('=', LEX_EQUALS_IN_WORD));
}

std::vector<std::string> copyTokens(const char* text, int noStar, int maxLength, int upper) {
  std::vector<std::string> out;
  // The buffer starts filled with 'X' and holds maxLength + 1 bytes. The final buffer[0] check
  // therefore shows that getlex writes an empty string when the tokens run out.
  std::vector<char> buffer(static_cast<size_t>(maxLength) + 1, 'X');
  const char* cursor = text;
  while (getlex(&cursor, noStar, maxLength, buffer.data(), upper) == 0) out.emplace_back(buffer.data());
  EXPECT_EQ(buffer[0], '\0');
  return out;
}

TEST(Getlex, CopiesTokens) {
  // With upper set, words are uppercased but quoted text keeps its case, and the quotes are
  // removed. ';' and '#' begin comments that run to the end of the line. A word longer than
  // maxLength 3 comes back in pieces, while a quoted string is cut to 3 and the rest is dropped.
  EXPECT_EQ(copyTokens("define chl('My.Chl') ; comment\n  type(svrconn)", 0, 40, 1),
            (Tokens{"DEFINE", "CHL", "(", "My.Chl", ")", "TYPE", "(", "SVRCONN", ")"}));
  EXPECT_EQ(copyTokens("# whole line\na<>b c>=d !x", 0, 40, 0),
            (Tokens{"a", "<>", "b", "c", ">=", "d", "!", "x"}));
  EXPECT_EQ(copyTokens("ABC*", 0, 40, 0), (Tokens{"ABC", "*"}));
  EXPECT_EQ(copyTokens("ABC*", 1, 40, 0), (Tokens{"ABC*"}));
  EXPECT_EQ(copyTokens("abcdefgh", 0, 3, 1), (Tokens{"ABC", "DEF", "GH"}));
  EXPECT_EQ(copyTokens("'abcdefgh' x", 0, 3, 1), (Tokens{"abc", "X"}));
  EXPECT_EQ(copyTokens("\"unterminated", 0, 40, 0), (Tokens{"unterminated"}));
  EXPECT_EQ(copyTokens("", 0, 40, 0), Tokens{});
}

TEST(Trim, DropsBlanksAtBothEnds) {
  const char* text = " \t\r\n abc d \n";
  int length = -1;
  // Returns the first non-blank character and the trimmed length. A window of only blanks gives 0,
  // as does an end before the start.
  const char* first = prsTrim(text, text + std::strlen(text), &length);
  EXPECT_EQ(std::string(first, length), "abc d");
  first = prsTrim(text, text + 3, &length);
  EXPECT_EQ(length, 0);
  prsTrim(text + 4, text + 2, &length);  // an empty window: never negative
  EXPECT_EQ(length, 0);
  int64_t wide = -1;
  // A variant that reports the length as int64_t: "abc d" is 5.
  prsTrimSizet(text, text + std::strlen(text), &wide);
  EXPECT_EQ(wide, 5);
}

TEST(Scanners, FindTargetsOutsideQuotesAndBrackets) {
  struct Case {
    std::string text;
    int expectedChar, expectedEnd, expectedElem;  // offsets, -1 for none
  } cases[] = {
      {"print('a;b'); x", -1, 12, -1},
      {"a,b;c", 1, 3, 1},
      {"f(a,b),c", 6, -1, 6},
      {"x[1,2],y", 6, -1, 6},
      {"'a,b' \"c,;\" ,d;", 12, 14, 12},
      {"(a;b);c", -1, 5, -1},
      {"[a;b];c", -1, 2, -1},  // brackets do not hide ";"
      {"", -1, -1, -1},
  };
  for (const Case& c : cases) {
    const char* s = c.text.c_str();
    const char* e = s + c.text.size();
    const char* comma = prsFindNextChar(s, e, ',');
    EXPECT_EQ(comma ? comma - s : -1, c.expectedChar) << c.text;
    const char* semi = prsFindCommandEnd(s, e);
    EXPECT_EQ(semi ? semi - s : -1, c.expectedEnd) << c.text;
    const char* elem = prsFindNextListElem(s, e);
    EXPECT_EQ(elem ? elem - s : -1, c.expectedElem) << c.text;
  }
  const char* s = "a,b";
  EXPECT_EQ(prsFindNextChar(s, nullptr, ','), nullptr);
  EXPECT_EQ(prsFindNextChar(s + 2, s + 1, ','), nullptr);
}

TEST(Scanners, CopyListTrimsAndJoins) {
  std::string in = "  a , 'b, c' ,f(x, y),  ,z ";
  char out[64];
  char* cursor = out;
  // Blanks are trimmed around each element but kept inside quotes and brackets, and an all-blank
  // element becomes empty between its commas.
  prsCopyList(in.c_str(), in.c_str() + in.size(), &cursor);
  EXPECT_EQ(std::string(out, cursor), "a,'b, c',f(x, y),,z");
}

TEST(Brackets, MatchAndNest) {
  // Offsets: '(' at 1, 3 and 9, ')' at 5 and 7. From 2, the nested pair 3..5 is skipped and 7
  // closes the group. With the limit at 6, that ')' is out of reach. Only the '(' at 9 stays
  // unclosed, so the whole string nests 1 deep.
  std::string t = "a(b(c)d)e(f";
  const char* s = t.c_str();
  const char* last = s + t.size() - 1;
  EXPECT_EQ(prsFindClosingBracket(s + 2, last), s + 7);
  EXPECT_EQ(prsFindClosingBracket(s + 4, last), s + 5);
  EXPECT_EQ(prsFindClosingBracket(s + 10, last), nullptr);
  EXPECT_EQ(prsFindClosingBracket(s + 2, s + 6), nullptr);  // ")" beyond last
  EXPECT_EQ(prsFindLastOpenBracket(s, last), s + 9);
  EXPECT_EQ(prsFindLastOpenBracket(s, s + 4), s + 1);
  EXPECT_EQ(prsFindLastOpenBracket(s, s + 8), nullptr);
  EXPECT_EQ(prsFindPrevOpenBracket(last, s), s + 9);
  EXPECT_EQ(prsFindPrevOpenBracket(s + 4, s), s + 1);  // a(b(c : the outer one
  EXPECT_EQ(prsFindPrevOpenBracket(s + 8, s), nullptr);
  EXPECT_EQ(prsBracketNestLevel(s + 4, s), 2);
  EXPECT_EQ(prsBracketNestLevel(s + 7, s), 0);
  EXPECT_EQ(prsBracketNestLevel(last, s), 1);
}

std::vector<std::string> pieces(const char* text, char sep, char indentChar, int width,
                                std::vector<int>* indents = nullptr) {
  // Calls prsSplitString until it returns false, collecting each piece and, when asked, its
  // indent.
  PrsSplitContext ctx{};
  ctx.text = text;
  ctx.separator = sep;
  ctx.indentChar = indentChar;
  ctx.maxWidth = width;
  std::vector<std::string> out;
  while (prsSplitString(&ctx)) {
    out.emplace_back(ctx.pieceStart, ctx.pieceLength);
    if (indents) indents->push_back(ctx.indent);
  }
  return out;
}

TEST(Split, BreaksAtSeparators) {
  // "aaaa,bbbb," is exactly 10 characters and fits width 10. A word wider than the width stays
  // whole, and empty text still yields one empty piece.
  EXPECT_EQ(pieces("aaaa,bbbb,cccc", ',', 0, 10), (Tokens{"aaaa,bbbb,", "cccc"}));
  EXPECT_EQ(pieces("aaaa,bbbb,cccc", ',', 0, 20), (Tokens{"aaaa,bbbb,cccc"}));
  EXPECT_EQ(pieces("averylongword", ',', 0, 5), (Tokens{"averylongword"}));
  EXPECT_EQ(pieces("abcdefgh,ij", ',', 0, 4), (Tokens{"abcdefgh,", "ij"}));
  EXPECT_EQ(pieces("", ',', 0, 5), (Tokens{""}));
  std::vector<int> indents;
  // With '(' as the indent character, continuation pieces are indented 5, the offset of '(' in
  // "NAMES(".
  EXPECT_EQ(pieces("NAMES(AAA,BBB,CCC,DDD)", ',', '(', 12, &indents),
            (Tokens{"NAMES(AAA,", "BBB,CCC,", "DDD)"}));
  EXPECT_EQ(indents, (std::vector<int>{0, 5, 5}));
}

TEST(Split, LengthFindsTheLongestAndRestarts) {
  PrsSplitContext ctx{};
  ctx.text = "aa,bbbbbb,c";
  ctx.separator = ',';
  ctx.maxWidth = 3;
  // The longest piece is "bbbbbb," at 7 characters. The next prsSplitString call starts again from
  // the beginning of the text, giving "aa,".
  prsSplitLength(&ctx);
  EXPECT_EQ(ctx.longest, 7);
  ASSERT_TRUE(prsSplitString(&ctx));
  EXPECT_EQ(std::string(ctx.pieceStart, ctx.pieceLength), "aa,");
}

}  // namespace
