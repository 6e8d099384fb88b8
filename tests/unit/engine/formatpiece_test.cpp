// Reply pieces and value conversion: the texts of distributed and z/OS
// replies, damaged values, lists spread over lines, local times, units and
// thousands separators.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "console/testconsole.h"
#include "engine/adjust.h"
#include "engine/formatpiece.h"
#include "script/separators.h"
#include "vocabulary/mqsc.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

struct Seen {
  MqtPieceKind kind;
  std::string text;  // as shown
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{" << s.kind << " '" << s.text << "'}";
}

// Runs one cursor over the text, optionally tied to a command, and keeps kind and shown text of
// each piece until GetMQSCPiece returns false; the cursor reads text.data() directly, so the
// string must outlive the loop.
std::vector<Seen> piecesOf(const std::string& text, const MqscCommand* command = nullptr) {
  MqtPieceCursor c;
  mqtStartPieces(&c, text.data(), static_cast<int>(text.size()), command);
  std::vector<Seen> out;
  MqtPiece p;
  while (GetMQSCPiece(&c, &p)) out.push_back({p.kind, mqtPieceText(p)});
  return out;
}

// Command fields are initialised before the lookup, the same order the Adjust fixture keeps in
// SetUp.
const MqscCommand* displayQueue() {
  InitialiseCommandFields(0);
  return mqscGetCommand("DISPLAY", "QLOCAL");
}

// The message line becomes one MESSAGE piece; after it, attributes are split on blanks and line
// ends whatever their column, a bare word such as HARDENBO becomes a KEYWORD, and the inner
// brackets of CONNAME(host(1414)) stay inside one attribute.
TEST(Pieces, DistributedReplyInTwoColumns) {
  std::string text =
      "AMQ8409I: Display Queue details.\n"
      "   QUEUE(APP.IN)                           TYPE(QLOCAL)\n"
      "   DESCR(Orders in)                        HARDENBO\n"
      "   CONNAME(host(1414))";
  std::vector<Seen> want = {{MQT_PIECE_MESSAGE, "AMQ8409I: Display Queue details."},
                            {MQT_PIECE_ATTR, "QUEUE(APP.IN)"},
                            {MQT_PIECE_ATTR, "TYPE(QLOCAL)"},
                            {MQT_PIECE_ATTR, "DESCR(Orders in)"},
                            {MQT_PIECE_KEYWORD, "HARDENBO"},
                            {MQT_PIECE_ATTR, "CONNAME(host(1414))"}};
  EXPECT_EQ(piecesOf(text), want);
}

// A z/OS message id and the following +CSQ1 make one MESSAGE piece, and blanks padding a value are
// dropped from the shown text: "APP.IN            " shows as "APP.IN" and "        12" as "12".
TEST(Pieces, ZosReplyOnOneLineWithPaddedValues) {
  std::string text = "CSQM401I +CSQ1 QUEUE(APP.IN            ) TYPE(QLOCAL  ) CURDEPTH(        12)";
  std::vector<Seen> want = {{MQT_PIECE_MESSAGE, "CSQM401I +CSQ1"},
                            {MQT_PIECE_ATTR, "QUEUE(APP.IN)"},
                            {MQT_PIECE_ATTR, "TYPE(QLOCAL)"},
                            {MQT_PIECE_ATTR, "CURDEPTH(12)"}};
  EXPECT_EQ(piecesOf(text), want);
}

// Text before the first attribute becomes one TEXT piece without its leading blanks, and words
// ending in a colon become SECTION pieces between the attributes.
TEST(Pieces, LeadingTextAndSectionMarkers) {
  std::vector<Seen> want = {{MQT_PIECE_TEXT, "Event data"},
                            {MQT_PIECE_SECTION, "BEFORE:"},
                            {MQT_PIECE_ATTR, "MAXDEPTH(10)"},
                            {MQT_PIECE_SECTION, "AFTER:"},
                            {MQT_PIECE_ATTR, "MAXDEPTH(20)"}};
  EXPECT_EQ(piecesOf("  Event data\nBEFORE: MAXDEPTH(10) AFTER: MAXDEPTH(20)"), want);
}

TEST(Pieces, ListSpreadOverLinesIsCompacted) {
  std::string text =
      "AMQ8550I: Display namelist details.\n"
      "   NAMELIST(NL1)\n"
      "   NAMES(SYSTEM.BROKER.DEFAULT.STREAM\n"
      "        ,SYSTEM.BROKER.ADMIN.STREAM\t\r\n"
      "        ,LAST  )";
  // The cursor is driven by hand because this test checks the value and list flag of the third
  // piece, not its shown text.
  MqtPieceCursor c;
  mqtStartPieces(&c, text.data(), static_cast<int>(text.size()), nullptr);
  MqtPiece p;
  // The first two pieces are the message and NAMELIST(NL1); the third is NAMES.
  ASSERT_TRUE(GetMQSCPiece(&c, &p));
  ASSERT_TRUE(GetMQSCPiece(&c, &p));
  ASSERT_TRUE(GetMQSCPiece(&c, &p));
  // The blanks, tab, carriage return and line ends around each comma are removed, and the blanks
  // before the closing bracket are gone.
  EXPECT_EQ(p.value, "SYSTEM.BROKER.DEFAULT.STREAM,SYSTEM.BROKER.ADMIN.STREAM,LAST");
  EXPECT_TRUE(p.list);
  EXPECT_FALSE(GetMQSCPiece(&c, &p));
}

TEST(Pieces, ListCompaction) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"A ,B", "A,B"},       {"A,\n     B", "A,B"}, {"A\t,B\r", "A,B"},
               {"  A , B  ", "  A,B"}, {"", ""},            {",,", ",,"}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetMQSCList(c.in, static_cast<int>(std::strlen(c.in))), c.out) << c.in;
  }
}

// Damaged replies are read as well as possible and every scan ends at the end
// of the text.
TEST(Pieces, UnbalancedBracketsAndQuotes) {
  // In the cases below, a value left open ends at the next attribute or line end, a stray ")"
  // extends the value to the last bracket before a blank, a lone quote starts no string, and
  // brackets with no name in front make the whole text one TEXT piece.
  struct Case {
    const char* in;
    std::vector<Seen> want;
  } cases[] = {
      {"DESCR(a(b)   MAXDEPTH(5)", {{MQT_PIECE_ATTR, "DESCR(a(b)"}, {MQT_PIECE_ATTR, "MAXDEPTH(5)"}}},
      {"DESCR(a)b c) X", {{MQT_PIECE_ATTR, "DESCR(a)b c)"}, {MQT_PIECE_KEYWORD, "X"}}},
      {"DESCR(it's) TYPE(QLOCAL)", {{MQT_PIECE_ATTR, "DESCR(it's)"}, {MQT_PIECE_ATTR, "TYPE(QLOCAL)"}}},
      {"DESCR(open\nNEXT(1)", {{MQT_PIECE_ATTR, "DESCR(open"}, {MQT_PIECE_ATTR, "NEXT(1)"}}},
      {"DESCR(no end", {{MQT_PIECE_ATTR, "DESCR(no end"}}},
      {"( ) ((", {{MQT_PIECE_TEXT, "( ) (("}}},
      {"X ( ) ((", {{MQT_PIECE_TEXT, "X ( ) (("}}},
  };
  for (const Case& c : cases) EXPECT_EQ(piecesOf(c.in), c.want) << c.in;
}

// The first piece is closed and the second is not; its shown text is only what came, with no ")"
// added.
TEST(Pieces, UnclosedValueIsShownWithoutInventedBracket) {
  MqtPieceCursor c;
  std::string text = "QUEUE(A) DESCR(abc";
  mqtStartPieces(&c, text.data(), static_cast<int>(text.size()), nullptr);
  MqtPiece p;
  ASSERT_TRUE(GetMQSCPiece(&c, &p));
  EXPECT_TRUE(p.closed);
  ASSERT_TRUE(GetMQSCPiece(&c, &p));
  EXPECT_FALSE(p.closed);
  EXPECT_EQ(mqtPieceText(p), "DESCR(abc");
}

// 1 << 20 is 1,048,576 letters in one value, then 1000 unclosed brackets, with no line end
// anywhere; the scan must still end and give exactly the message, QUEUE and DESCR.
TEST(Pieces, MegabyteTextWithoutLineEnds) {
  std::string text = "AMQ8409I: Display Queue details.   QUEUE(";
  text.append(1 << 20, 'x');
  text += ") DESCR(";
  text.append(1000, '(');
  MqtPieceCursor c;
  mqtStartPieces(&c, text.data(), static_cast<int>(text.size()), nullptr);
  MqtPiece p;
  int pieces = 0;
  while (GetMQSCPiece(&c, &p)) pieces++;
  EXPECT_EQ(pieces, 3);
}

// With a command, every piece kept must have a field; NOSUCH(1) has none and is not returned, and
// the hidden callback drops DESCR but not the object's name QUEUE.
TEST(Pieces, FieldsOfTheCommandAndHiddenAttributes) {
  const MqscCommand* command = displayQueue();
  ASSERT_NE(command, nullptr);
  std::string text = "QUEUE(A) CURDEPTH(5) DESCR(x) NOSUCH(1)";
  MqtPieceCursor c;
  mqtStartPieces(&c, text.data(), static_cast<int>(text.size()), command);
  // The callback hides every name except CURDEPTH.
  c.hidden = [](const void*, const char* name, int length) {
    return std::string(name, static_cast<size_t>(length)) != "CURDEPTH";
  };
  std::vector<std::string> names;
  MqtPiece p;
  while (GetMQSCPiece(&c, &p)) {
    names.push_back(std::string(p.name, static_cast<size_t>(p.nameLength)));
    EXPECT_NE(p.field, nullptr) << names.back();
  }
  // The object's own name stays, whatever the modifiers say.
  EXPECT_EQ(names, (std::vector<std::string>{"QUEUE", "CURDEPTH"}));
}

// Ids such as AMQ8409I, AMQ8409 without its letter, CSQM401I and KSTA700I count; a bare prefix or
// letters where digits belong, as in AMQP, CSQ or AMQ84X, do not.
TEST(Pieces, MessageIdentifiers) {
  struct Case {
    const char* text;
    int want;
  } cases[] = {{"AMQ8409I: Display", 1}, {"AMQ8409: Display", 1}, {"CSQM401I +CSQ1", 1},
               {"CSQ9022I +CSQ1", 1},    {"KSTA700I: x", 1},      {"AMQP", 0},
               {"QUEUE(A)", 0},          {"CSQ", 0},              {"AMQ84X", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(mqtIsMessageId(c.text, static_cast<int>(std::strlen(c.text))), c.want) << c.text;
  }
}

// Units and a comma separator are switched on for every test; the global prsThousandsSep is
// cleared again in TearDown so later tests see no separator.
class Adjust : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiseCommandFields(0);
    console.ctx->set.units = 1;
    console.ctx->set.thousep = ',';
    // The console setting alone is not enough: clearing this global alone turns separators off, as
    // the last check of UnitsAndSeparators shows.
    prsThousandsSep = ',';
    prsDecimalSep = '.';
  }
  void TearDown() override {
    prsThousandsSep = 0;
  }
  // The shown value of an attribute of a command after AdjustPiece.
  std::string adjust(const char* verb, const char* type, const char* attr, const char* value) {
    // An ATTR piece is built by hand, its field found by exact name in the command, so AdjustPiece
    // sees the same piece a reply scan would give.
    MqtPiece p{};
    p.kind = MQT_PIECE_ATTR;
    p.name = attr;
    p.nameLength = static_cast<int>(std::strlen(attr));
    p.field = mqscFindField(mqscGetCommand(verb, type), attr, p.nameLength, MQSC_FIND_EXACT, nullptr);
    EXPECT_NE(p.field, nullptr) << attr;
    p.value = value;
    AdjustPiece(console.ctx, &p);
    return p.value;
  }
  TestConsole console;
};

TEST_F(Adjust, UnitsAndSeparators) {
  // 4194304 is 4 × 1024 × 1024, so it shows as 4MB; 999 is below a thousand and takes no
  // separator.
  EXPECT_EQ(adjust("DISPLAY", "QLOCAL", "MAXMSGL", "4194304"), "4MB");
  EXPECT_EQ(adjust("DISPLAY", "QLOCAL", "MAXDEPTH", "5000"), "5,000");
  EXPECT_EQ(adjust("DISPLAY", "QLOCAL", "MAXDEPTH", "999"), "999");
  EXPECT_EQ(adjust("DISPLAY", "QLOCAL", "CURDEPTH", "1234567"), "1,234,567");
  EXPECT_EQ(adjust("DISPLAY", "QLOCAL", "DESCR", "12345"), "12345");  // text is never touched
  EXPECT_EQ(adjust("DISPLAY", "QLOCAL", "CAPEXPRY", "NOLIMIT"), "NOLIMIT");
  EXPECT_EQ(adjust("DISPLAY", "LISTENER", "PORT", "14140"), "14140");  // ports have no separators
  // Without units the same byte count takes separators, 4,194,304, and with the separator cleared
  // it stays plain digits.
  console.ctx->set.units = UNITS_NONE;
  EXPECT_EQ(adjust("DISPLAY", "QLOCAL", "MAXMSGL", "4194304"), "4,194,304");
  prsThousandsSep = 0;
  EXPECT_EQ(adjust("DISPLAY", "QLOCAL", "MAXMSGL", "4194304"), "4194304");
}

// Identifiers are not quantities: they keep their digits as they come, and
// the same identifier looks the same under every command.
TEST_F(Adjust, IdentifiersTakeNoSeparatorsOrUnits) {
  struct Case {
    const char* type;
    const char* attr;
    const char* value;
  } cases[] = {
      {"QMGR", "CCSID", "1208"},       {"QMGR", "CMDLEVEL", "942"},
      {"CONN", "PID", "11817"},        {"CONN", "TID", "28094"},
      {"QSTATUS", "PID", "11817"},     {"QSTATUS", "TID", "28094"},
      {"QSTATUS", "TID", "*"},         {"CHSTATUS", "CURSEQNO", "123456"},
      {"CHSTATUS", "LSTSEQNO", "99999"}, {"LSSTATUS", "PID", "40000"},
      {"SVSTATUS", "PID", "40000"},    {"CHANNEL", "PORT", "14140"},
      {"CHANNEL", "SEQNUM", "100000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(adjust("DISPLAY", c.type, c.attr, c.value), c.value) << c.type << " " << c.attr;
  }
  // A thread id keeps its digits even with units off, when other numbers would take separators.
  console.ctx->set.units = UNITS_NONE;
  EXPECT_EQ(adjust("DISPLAY", "CONN", "TID", "28094"), "28094");
}

TEST_F(Adjust, PairsAreConvertedItemByItem) {
  // Each item of a pair is converted on its own and the two are joined with ", ": "1500,2000"
  // gives "1,500, 2,000", COMPRATE items gain "%", while "1,2" and " , " come back as given.
  EXPECT_EQ(adjust("DISPLAY", "CHSTATUS", "XBATCHSZ", "1500,2000"), "1,500, 2,000");
  EXPECT_EQ(adjust("DISPLAY", "CHSTATUS", "XBATCHSZ", "1,2"), "1,2");
  EXPECT_EQ(adjust("DISPLAY", "CHSTATUS", "XBATCHSZ", " , "), " , ");
  EXPECT_EQ(adjust("DISPLAY", "CHSTATUS", "COMPRATE", "50,75"), "50%, 75%");
}

TEST_F(Adjust, UtcTimesInLocalTime) {
  // TZ is saved and restored so later tests keep their zone; tzset is called after each change so
  // the library rereads it.
  const char* saved = std::getenv("TZ");
  std::string restore = saved ? saved : "";
  // CET-1 is one hour east of UTC, so 23:30 UTC on 31 January becomes 00:30 on 1 February local
  // time.
  setenv("TZ", "CET-1", 1);
  tzset();
  EXPECT_EQ(adjust("DISPLAY", "EV", "STARTED", "2024-01-31 23:30:00 (UTC)"), "2024-02-01 00:30:00 (Local)");
  // Month 13 cannot be converted and shows as "?"; a time without "(UTC)" is left as it came.
  EXPECT_EQ(adjust("DISPLAY", "EV", "STARTED", "2024-13-01 00:00:00 (UTC)"), "?");
  EXPECT_EQ(adjust("DISPLAY", "EV", "STARTED", "2024-01-31 23:30:00"), "2024-01-31 23:30:00");
  if (saved) setenv("TZ", restore.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

}  // namespace
