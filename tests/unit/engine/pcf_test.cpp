// The PCF builder and parser: round trips through nested groups, sizes and
// padding, area growth, every failure reason, and damaged messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/memory.h"
#include "engine/pcf.h"

namespace {

// One item as the parser returns it, with the value copied out.
struct Parsed {
  // The same outputs MQPCFQueryParm returns for one item.
  MQLONG type, parameter, length, count;
  std::string bytes;
  // The defaulted equality lets whole vectors of items be compared, and operator<< prints a
  // readable item when they differ.
  bool operator==(const Parsed&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Parsed& p) {
  return os << "{type " << p.type << " parm " << p.parameter << " len " << p.length << " count "
            << p.count << "}";
}

// Parses a whole message; returns the items and the reason that ended the loop.
std::vector<Parsed> ParseAll(const void* msg, MQLONG length, MQLONG* endReason,
                             MQLONG ccsid = 850) {
  // Reads the header first, then items until the first result that is not MQCC_OK. That result's
  // reason, MQPCF_END_OF_PARMS on a sound message, is passed back as endReason.
  std::vector<Parsed> items;
  MQPCFCursor c;
  MQLONG command, cc, rc;
  MQPCFQueryHeader(&c, ccsid, msg, length, &command, &cc, &rc);
  while (cc == MQCC_OK) {
    MQLONG type, parm, len, count;
    void* value;
    MQPCFQueryParm(&c, &type, &parm, &value, &len, &count, &cc, &rc);
    if (cc != MQCC_OK) break;
    std::string bytes;
    // Group items carry no value, so only other items have len bytes copied from value.
    if (type != MQCFT_GROUP && value) bytes.assign(static_cast<char*>(value), len);
    items.push_back({type, parm, len, count, bytes});
  }
  *endReason = rc;
  return items;
}

// The four bytes of v in host order, as an integer value appears in a built message.
std::string Int(MQLONG v) { return std::string(reinterpret_cast<char*>(&v), 4); }

// A growable message area released at the end of a test.
struct Area {
  // Starts null. MQPCFSetHeader gets its address and may allocate or replace the area, which is
  // freed when the test ends.
  MQBYTE* p = nullptr;
  ~Area() { CSFreeMem(p); }
};

void* Set(MQPCFCursor& c, MQLONG type, MQLONG parm, const void* value, MQLONG length,
          MQLONG count) {
  MQLONG cc, rc;
  // Returns where the value was stored in the message, so a caller can patch the structure around
  // it.
  void* stored = MQPCFSetParm(&c, type, parm, value, length, count, &cc, &rc);
  EXPECT_EQ(MQCC_OK, cc) << "type " << type << " reason " << rc;
  return stored;
}

TEST(Pcf, RoundTripThroughNestedGroups) {
  Area area;
  MQPCFCursor c;
  MQLONG cc, rc;
  // A third argument of 1 lets the cursor allocate and grow the area itself.
  MQPCFSetHeader(&c, &area.p, 1, 0, 1, MQCMD_INQUIRE_Q_MGR, &cc, &rc);
  ASSERT_EQ(MQCC_OK, cc);
  MQLONG depth = 42;
  MQLONG attrs[2] = {MQIA_COMMAND_LEVEL, MQIA_PLATFORM};
  MQINT64 big = 0x123456789LL;
  const char names[] = "Q1  Q2  Q3  ";
  Set(c, MQCFT_INTEGER, 3, &depth, 0, 0);
  // A length of -1 takes the string up to its NUL, 26 characters.
  Set(c, MQCFT_STRING, MQCA_Q_NAME, "SYSTEM.DEFAULT.LOCAL.QUEUE", -1, 0);
  // Opens a group: the parameters that follow count in the group, not at the top level.
  Set(c, MQCFT_GROUP, MQGACF_Q_STATISTICS_DATA, nullptr, 0, 0);
  Set(c, MQCFT_INTEGER_LIST, MQIACF_Q_MGR_ATTRS, attrs, 0, 2);
  Set(c, MQCFT_GROUP, MQGACF_OPERATION, nullptr, 0, 0);
  Set(c, MQCFT_STRING_LIST, MQCACF_Q_NAMES, names, 12, 3);
  Set(c, MQCFT_INTEGER64, MQIAMO64_BROWSE_BYTES, &big, 0, 0);
  // GroupParm names the innermost open group and goes back to the enclosing one at each end-group.
  EXPECT_EQ(MQGACF_OPERATION, c.GroupParm);
  Set(c, MQPCFT_END_GROUP, 0, nullptr, 0, 0);
  EXPECT_EQ(MQGACF_Q_STATISTICS_DATA, c.GroupParm);
  Set(c, MQCFT_BYTE_STRING, MQBACF_CONNECTION_ID, "\x01\x02\x03", 3, 0);
  Set(c, MQPCFT_END_GROUP, 0, nullptr, 0, 0);
  // A length of -2 includes the NUL, so the stored length is 9.
  Set(c, MQCFT_STRING, MQCACF_ESCAPE_TEXT, "DIS QMGR", -2, 0);

  // Top level counts 4 parameters (a group is one); the groups count their own.
  const MQCFH* h = reinterpret_cast<const MQCFH*>(area.p);
  // Top level: the integer, the string, the statistics group and the escape text make 4.
  EXPECT_EQ(4, h->ParameterCount);
  EXPECT_EQ(MQCMD_INQUIRE_Q_MGR, h->Command);

  MQLONG end;
  std::vector<Parsed> got = ParseAll(area.p, c.Length, &end);
  // The statistics group counts 3 items: the integer list, the operation group and the byte
  // string. The operation group counts 2. Each end-group item carries the parameter of the group
  // it closes.
  std::vector<Parsed> want = {
      {MQCFT_INTEGER, 3, 4, 1, Int(42)},
      {MQCFT_STRING, MQCA_Q_NAME, 26, 1, "SYSTEM.DEFAULT.LOCAL.QUEUE"},
      {MQCFT_GROUP, MQGACF_Q_STATISTICS_DATA, 0, 3, ""},
      {MQCFT_INTEGER_LIST, MQIACF_Q_MGR_ATTRS, 8, 2, Int(31) + Int(32)},
      {MQCFT_GROUP, MQGACF_OPERATION, 0, 2, ""},
      {MQCFT_STRING_LIST, MQCACF_Q_NAMES, 12, 3, names},
      {MQCFT_INTEGER64, MQIAMO64_BROWSE_BYTES, 8, 1,
       std::string(reinterpret_cast<char*>(&big), 8)},
      {MQPCFT_END_GROUP, MQGACF_OPERATION, 0, 0, ""},
      {MQCFT_BYTE_STRING, MQBACF_CONNECTION_ID, 3, 1, "\x01\x02\x03"},
      {MQPCFT_END_GROUP, MQGACF_Q_STATISTICS_DATA, 0, 0, ""},
      {MQCFT_STRING, MQCACF_ESCAPE_TEXT, 9, 1, std::string("DIS QMGR", 9)},
  };
  EXPECT_EQ(want, got);
  EXPECT_EQ(MQPCF_END_OF_PARMS, end);
}

TEST(Pcf, StringSizesArePaddedToFourBytes) {
  struct Case {
    const char* value;
    MQLONG length, count;
    MQLONG type;
    // StrucLength: a 20-byte header (24 for lists) plus the string rounded up to a multiple of 4.
    // For example, ABCDE has 5 bytes, rounded to 8, giving 28.
    MQLONG size;         // bytes the parameter takes
    MQLONG storedLength; // StringLength written
  } cases[] = {
      {"A", 1, 0, MQCFT_STRING, 24, 1},
      {"ABCD", 4, 0, MQCFT_STRING, 24, 4},
      {"ABCDE", 5, 0, MQCFT_STRING, 28, 5},
      {"", 0, 0, MQCFT_STRING, 20, 0},
      {nullptr, 7, 0, MQCFT_STRING, 20, 0},         // absent value: empty string
      {"ABC", -1, 0, MQCFT_STRING, 24, 3},          // up to the NUL
      {"ABCD", -2, 0, MQCFT_STRING, 28, 5},         // NUL included
      {"ABCDE", 5, 0, MQPCFT_ALIAS_STRING, 28, 5},
      {"AAAABBBB", 8, 2, MQCFT_STRING_LIST, 32, 4},  // each string total / count
      {"AABBC", 5, 2, MQCFT_STRING_LIST, 28, 2},
      {"AAAABBBB", -1, 2, MQPCFT_ALIAS_STRING_LIST, 32, 4},
  };
  // In the lists, each string's length is the total divided by count: AABBC with count 2 stores
  // length 2, and 4 bytes padded to 4 gives 24 + 4 = 28.
  for (const auto& k : cases) {
    Area area;
    MQPCFCursor c;
    MQLONG cc, rc;
    MQPCFSetHeader(&c, &area.p, 1, 0, 0, MQCMD_ESCAPE, &cc, &rc);
    Set(c, k.type, MQCA_Q_NAME, k.value, k.length, k.count);
    // 36 is the MQCFH header that starts the message.
    EXPECT_EQ(36 + k.size, c.Length) << (k.value ? k.value : "null") << " " << k.length;
    MQLONG strucLength, stringLength;
    std::memcpy(&strucLength, area.p + 36 + 4, 4);
    bool list = k.type == MQCFT_STRING_LIST || k.type == MQPCFT_ALIAS_STRING_LIST;
    // StringLength is at offset 16 in a string structure and at 20 in a string list, where Count
    // comes first.
    std::memcpy(&stringLength, area.p + 36 + (list ? 20 : 16), 4);
    EXPECT_EQ(k.size, strucLength);
    EXPECT_EQ(k.storedLength, stringLength);
  }
}

TEST(Pcf, GrowableAreaDoublesAndFixedAreaRefuses) {
  Area area;
  MQPCFCursor c;
  MQLONG cc, rc;
  MQPCFSetHeader(&c, &area.p, 1, 0, 8, MQCMD_ESCAPE, &cc, &rc);
  ASSERT_EQ(MQCC_OK, cc);
  // A growable area starts at MQPCF_AREA_SIZE, which is 4096 here, and doubles when a parameter
  // does not fit.
  EXPECT_EQ(MQPCF_AREA_SIZE, c.Capacity);
  // Fill to 4 bytes short of the capacity with 16-byte integers and one string.
  MQLONG n = 0;
  while (c.Length + 16 <= 4096 - 20) Set(c, MQCFT_INTEGER, 1, &++n, 0, 0);
  // Sized so that the 20-byte string header plus pad ends at 4092. The pad is 4072 minus Length,
  // always a multiple of 4 here, so no padding is added.
  std::string pad(4096 - 4 - c.Length - 20, 'x');
  Set(c, MQCFT_STRING, 2, pad.data(), static_cast<MQLONG>(pad.size()), 0);
  ASSERT_EQ(4092, c.Length);
  MQBYTE* before = area.p;
  // A 10-character string needs 20 + 12 = 32 bytes, more than the 4 left, so the area doubles to
  // 8192.
  Set(c, MQCFT_STRING, 3, "0123456789", 10, 0);
  EXPECT_EQ(8192, c.Capacity);
  // The cursor was given &area.p, so moving the area also updates the owner's pointer.
  EXPECT_EQ(area.p, c.Msg);  // the owner's pointer follows the move
  EXPECT_NE(before, area.p);
  MQLONG end;
  std::vector<Parsed> got = ParseAll(area.p, c.Length, &end);
  ASSERT_EQ(static_cast<size_t>(n + 2), got.size());
  // got[n-1] is the last integer, whose value is n.
  EXPECT_EQ(Int(n), got[n - 1].bytes);
  EXPECT_EQ("0123456789", got.back().bytes);
  EXPECT_EQ(MQPCF_END_OF_PARMS, end);

  // The same message in a fixed area of 4096 bytes: refused, nothing written.
  MQBYTE fixed[4096];
  MQBYTE* fp = fixed;
  MQPCFCursor f;
  // A third argument of 0 with a capacity of 4096 makes the area fixed.
  MQPCFSetHeader(&f, &fp, 0, sizeof fixed, 0, MQCMD_ESCAPE, &cc, &rc);
  ASSERT_EQ(MQCC_OK, cc);
  MQLONG v = 1;
  while (f.Length + 16 <= 4096) Set(f, MQCFT_INTEGER, 1, &v, 0, 0);
  MQLONG full = f.Length;
  EXPECT_EQ(nullptr, MQPCFSetParm(&f, MQCFT_STRING, 3, "0123456789", 10, 0, &cc, &rc));
  EXPECT_EQ(MQRC_STORAGE_NOT_AVAILABLE, rc);
  EXPECT_EQ(full, f.Length);
  EXPECT_EQ(fixed, fp);
  // Asking a fixed area to grow is refused as well.
  MQPCFRealloc(&f, 100, &cc, &rc);
  EXPECT_EQ(MQRC_STORAGE_NOT_AVAILABLE, rc);
}

TEST(Pcf, HeaderNeedsAnAreaOfAtLeast36Bytes) {
  MQLONG cc, rc;
  MQPCFCursor c;
  MQBYTE small[20];
  MQBYTE* sp = small;
  MQPCFSetHeader(&c, &sp, 0, sizeof small, 0, MQCMD_ESCAPE, &cc, &rc);
  // A fixed area under 36 bytes cannot hold the header, and neither can a null area with no
  // capacity.
  EXPECT_EQ(MQRC_STORAGE_NOT_AVAILABLE, rc);
  MQBYTE* none = nullptr;
  MQPCFSetHeader(&c, &none, 0, 0, 0, MQCMD_ESCAPE, &cc, &rc);
  EXPECT_EQ(MQRC_STORAGE_NOT_AVAILABLE, rc);
  // A growable cursor replaces a small area with a new one of 4096 bytes.
  Area area;
  area.p = static_cast<MQBYTE*>(CSGetMem(16, "test"));
  // A growable cursor ignores the 16-byte area and replaces it with one of 4096 bytes.
  MQPCFSetHeader(&c, &area.p, 1, 16, 0, MQCMD_ESCAPE, &cc, &rc);
  ASSERT_EQ(MQCC_OK, cc);
  EXPECT_EQ(4096, c.Capacity);
  // The MQCFH words in order: Type, StrucLength 36, Version 1, Command, MsgSeqNumber 1, Control
  // MQCFC_LAST, CompCode, Reason, ParameterCount 0.
  const MQLONG want[9] = {MQCFT_COMMAND, 36, 1, MQCMD_ESCAPE, 1, MQCFC_LAST, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(want, area.p, sizeof want));
}

TEST(Pcf, BuilderFailures) {
  Area area;
  MQPCFCursor c;
  MQLONG cc, rc;
  MQPCFSetHeader(&c, &area.p, 1, 0, 0, MQCMD_ESCAPE, &cc, &rc);
  struct Case {
    MQLONG type, length, count, reason;
  } cases[] = {
      {MQPCFT_END_GROUP, 0, 0, MQRC_INCOMPLETE_GROUP},
      {MQCFT_EVENT, 0, 0, MQRCCF_CFH_TYPE_ERROR},
      {MQCFT_INTEGER_LIST, 0, -1, MQRCCF_CFIL_COUNT_ERROR},
      {MQCFT_STRING, -3, 0, MQRCCF_CFST_STRING_LENGTH_ERR},
      {MQCFT_STRING_LIST, 4, -2, MQRCCF_CFSL_COUNT_ERROR},
      {MQCFT_BYTE_STRING, -1, 0, MQRCCF_CFBS_STRING_LENGTH_ERR},
  };
  // Each refused parameter leaves Length at 36, so nothing was written. An end-group with no open
  // group is refused here with MQRC_INCOMPLETE_GROUP, while MQPCFEndGroup reports
  // MQPCF_NOT_IN_GROUP.
  for (const auto& k : cases) {
    EXPECT_EQ(nullptr, MQPCFSetParm(&c, k.type, 1, "ABCD", k.length, k.count, &cc, &rc));
    EXPECT_EQ(MQCC_FAILED, cc);
    EXPECT_EQ(k.reason, rc) << "type " << k.type;
    EXPECT_EQ(36, c.Length);
  }
  MQPCFEndGroup(&c, &cc, &rc);
  EXPECT_EQ(MQPCF_NOT_IN_GROUP, rc);
  // Ten levels of groups are allowed, an eleventh is not.
  for (int i = 0; i < MQPCF_MAX_DEPTH; ++i) Set(c, MQCFT_GROUP, 8000 + i, nullptr, 0, 0);
  MQLONG length = c.Length;
  EXPECT_EQ(nullptr, MQPCFSetParm(&c, MQCFT_GROUP, 9999, nullptr, 0, 0, &cc, &rc));
  EXPECT_EQ(MQRC_FORMAT_NOT_SUPPORTED, rc);
  EXPECT_EQ(length, c.Length);
  // MQPCFEndGroup leaves a level: the next parameter counts in the enclosing group.
  MQPCFEndGroup(&c, &cc, &rc);
  EXPECT_EQ(MQCC_OK, cc);
  EXPECT_EQ(8008, c.GroupParm);
  // The integer is counted in 8008, not in the closed 8009.
  Set(c, MQCFT_INTEGER, 5, nullptr, 0, 0);
  MQLONG inner;
  // Each group header takes 16 bytes, so group 8008, the ninth, starts at 36 + 8 × 16 and its
  // count word is at offset 12. It counts 2: group 8009 and the integer.
  std::memcpy(&inner, area.p + 36 + 8 * 16 + 12, 4);  // ninth group's count
  EXPECT_EQ(2, inner);
}

TEST(Pcf, HeaderOnlyMessageEndsAtOnce) {
  MQCFH h = MQCFH_DEFAULT;
  MQLONG end;
  // MQCFH_DEFAULT has no parameters, so 36 bytes end at once. At 35 bytes the header itself is
  // short.
  EXPECT_TRUE(ParseAll(&h, 36, &end).empty());
  EXPECT_EQ(MQPCF_END_OF_PARMS, end);
  ParseAll(&h, 35, &end);
  EXPECT_EQ(MQRC_STORAGE_NOT_AVAILABLE, end);
}

// A message built from 32-bit words, for damaged structures.
std::vector<MQLONG> Header(MQLONG count) {
  // MQCFH words with the parameter count in the last one.
  return {MQCFT_RESPONSE, 36, 1, MQCMD_ESCAPE, 1, MQCFC_LAST, 0, 0, count};
}

TEST(Pcf, DamagedMessagesGiveReasonsWithoutReadingPastTheEnd) {
  auto cat = [](std::vector<MQLONG> a, const std::vector<MQLONG>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::vector<MQLONG> deep = Header(1);
  // Eleven groups each nested in the one before with a count of 1, then one trailing word. The
  // first ten are returned and the eleventh is refused.
  for (int i = 0; i < 11; ++i) deep = cat(deep, {MQCFT_GROUP, 16, 8000 + i, 1});
  deep.push_back(0);
  struct Case {
    const char* what;
    std::vector<MQLONG> words;
    MQLONG cutBytes;  // bytes removed from the end
    MQLONG reason;
    size_t goodItems; // items returned before the failure
  } cases[] = {
      {"truncated integer", cat(Header(1), {MQCFT_INTEGER, 16, 1, 7}), 4, MQRCCF_MSG_LENGTH_ERROR, 0},
      {"only a type word", cat(Header(1), {MQCFT_INTEGER}), 0, MQRCCF_MSG_LENGTH_ERROR, 0},
      {"integer shorter than its type", cat(Header(1), {MQCFT_INTEGER, 12, 1, 7}), 0,
       MQRCCF_CFIN_LENGTH_ERROR, 0},
      {"string shorter than its type", cat(Header(1), {MQCFT_STRING, 16, 1, 0, 0}), 0,
       MQRCCF_CFST_LENGTH_ERROR, 0},
      {"StrucLength past the end", cat(Header(1), {MQCFT_INTEGER, 400, 1, 7}), 0,
       MQRCCF_MSG_LENGTH_ERROR, 0},
      {"negative StrucLength", cat(Header(1), {MQCFT_INTEGER, -16, 1, 7}), 0,
       MQRCCF_CFIN_LENGTH_ERROR, 0},
      {"count larger than what is there", cat(Header(2), {MQCFT_INTEGER, 16, 1, 7}), 0,
       MQRCCF_MSG_LENGTH_ERROR, 1},
      {"group count larger than what is there",
       cat(Header(1), {MQCFT_GROUP, 16, 8001, 3, MQCFT_INTEGER, 16, 1, 7}), 0,
       MQRCCF_MSG_LENGTH_ERROR, 2},
      {"string length past its structure", cat(Header(1), {MQCFT_STRING, 24, 1, 0, 5, 0}), 0,
       MQRCCF_CFST_STRING_LENGTH_ERR, 0},
      {"negative string length", cat(Header(1), {MQCFT_STRING, 24, 1, 0, -1, 0}), 0,
       MQRCCF_CFST_STRING_LENGTH_ERR, 0},
      {"list count past its structure", cat(Header(1), {MQCFT_INTEGER_LIST, 20, 1, 2, 9}), 0,
       MQRCCF_CFIL_COUNT_ERROR, 0},
      {"string list total past its structure",
       cat(Header(1), {MQCFT_STRING_LIST, 28, 1, 0, 0x10000, 0x10000, 0}), 0,
       MQRCCF_CFSL_TOTAL_LENGTH_ERROR, 0},
      {"byte string length past its structure", cat(Header(1), {MQCFT_BYTE_STRING, 16, 1, 1}),
       0, MQRCCF_CFBS_STRING_LENGTH_ERR, 0},
      {"negative group count", cat(Header(1), {MQCFT_GROUP, 16, 8001, -1}), 0,
       MQRCCF_CFGR_PARM_COUNT_ERROR, 0},
      {"unknown type", cat(Header(1), {MQCFT_EVENT, 16, 1, 7}), 0, MQRCCF_CFH_TYPE_ERROR, 0},
      {"groups nested beyond 10", deep, 0, MQRC_FORMAT_NOT_SUPPORTED, 10},
      {"header of another length", {MQCFT_RESPONSE, 40, 1, 1, 1, 1, 0, 0, 0, 0}, 0,
       MQRCCF_CFH_LENGTH_ERROR, 0},
      {"negative parameter count", Header(-1), 0, MQRCCF_CFH_PARM_COUNT_ERROR, 0},
  };
  for (const auto& k : cases) {
    // An exact-size heap copy, so that a read past the end would be caught.
    MQLONG length = static_cast<MQLONG>(k.words.size() * 4) - k.cutBytes;
    std::vector<MQBYTE> exact(reinterpret_cast<const MQBYTE*>(k.words.data()),
                              reinterpret_cast<const MQBYTE*>(k.words.data()) + length);
    MQLONG end;
    // Cases to note: with a count of 2 but one integer present, that integer is returned before
    // the length error. A string list with count and length both 0x10000 multiplies to 2^32, which
    // would wrap to 0 in 32 bits, yet is reported as a total error.
    std::vector<Parsed> got = ParseAll(exact.data(), length, &end);
    EXPECT_EQ(k.reason, end) << k.what;
    EXPECT_EQ(k.goodItems, got.size()) << k.what;
  }
}

TEST(Pcf, FailedQueryLeavesTheCursorInPlace) {
  // The second integer claims a StrucLength of 12, below the 16 its type needs.
  std::vector<MQLONG> words = {MQCFT_RESPONSE, 36, 1, 1, 1, 1, 0, 0, 2,
                               MQCFT_INTEGER, 16, 1, 7, MQCFT_INTEGER, 12, 2, 8};
  MQPCFCursor c;
  MQLONG command, cc, rc, type, parm, len, count;
  void* value;
  // CCSID 0 is passed to the header; no string is read here.
  MQPCFQueryHeader(&c, 0, words.data(), 4 * static_cast<MQLONG>(words.size()), &command, &cc, &rc);
  MQPCFQueryParm(&c, &type, &parm, &value, &len, &count, &cc, &rc);
  ASSERT_EQ(MQCC_OK, cc);
  MQLONG position = c.Position;
  // A failed query does not move the cursor, so repeating it gives the same error at the same
  // Position with one item still Remaining.
  for (int i = 0; i < 2; ++i) {
    MQPCFQueryParm(&c, &type, &parm, &value, &len, &count, &cc, &rc);
    EXPECT_EQ(MQRCCF_CFIN_LENGTH_ERROR, rc);
    EXPECT_EQ(position, c.Position);
    EXPECT_EQ(1, c.Remaining);
  }
}

TEST(Pcf, StringsWithoutCcsidTakeTheMessageCcsid) {
  Area area;
  MQPCFCursor c;
  MQLONG cc, rc;
  MQPCFSetHeader(&c, &area.p, 1, 0, 0, MQCMD_ESCAPE, &cc, &rc);
  auto* first = static_cast<MQBYTE*>(Set(c, MQCFT_STRING, 1, "A", 1, 0));
  MQLONG ccsid = 1208;
  // The value starts 20 bytes into an MQCFST and CodedCharSetId is at 12, so it sits 8 bytes
  // before the value.
  std::memcpy(first - 8, &ccsid, 4);  // this string names its own CCSID
  Set(c, MQCFT_STRING, 2, "B", 1, 0);
  MQPCFCursor p;
  MQLONG command, type, parm, len, count;
  void* value;
  // The second string keeps the CCSID the builder wrote and is reported with the 850 passed here.
  MQPCFQueryHeader(&p, 850, area.p, c.Length, &command, &cc, &rc);
  MQPCFQueryParm(&p, &type, &parm, &value, &len, &count, &cc, &rc);
  EXPECT_EQ(1208, p.LastCCSID);
  MQPCFQueryParm(&p, &type, &parm, &value, &len, &count, &cc, &rc);
  EXPECT_EQ(850, p.LastCCSID);
}

// A message with a nested group between two integers and a marker word.
void BuildNested(Area& area, MQPCFCursor& c) {
  // Layout: 10=1, then group 8001 holding 10=2, group 8002 holding 11="inner", the marker and
  // 12=3, and last 10=3 at the top level.
  MQLONG cc, rc, one = 1, two = 2, three = 3;
  MQPCFSetHeader(&c, &area.p, 1, 0, 0, MQCMD_ESCAPE, &cc, &rc);
  Set(c, MQCFT_INTEGER, 10, &one, 0, 0);
  Set(c, MQCFT_GROUP, 8001, nullptr, 0, 0);
  Set(c, MQCFT_INTEGER, 10, &two, 0, 0);
  Set(c, MQCFT_GROUP, 8002, nullptr, 0, 0);
  Set(c, MQCFT_STRING, 11, "inner", -1, 0);
  Set(c, MQPCFT_END_GROUP, 0, nullptr, 0, 0);
  Set(c, MQPCFT_MARKER, 0, nullptr, 0, 0);
  Set(c, MQCFT_INTEGER, 12, &three, 0, 0);
  Set(c, MQPCFT_END_GROUP, 0, nullptr, 0, 0);
  Set(c, MQCFT_INTEGER, 10, &three, 0, 0);
}

TEST(Pcf, EndGroupWhileParsingSkipsTheRestOfTheGroup) {
  Area area;
  MQPCFCursor b;
  BuildNested(area, b);
  MQPCFCursor c;
  MQLONG command, cc, rc, type, parm, len, count;
  void* value;
  MQPCFQueryHeader(&c, 0, area.p, b.Length, &command, &cc, &rc);
  MQPCFQueryParm(&c, &type, &parm, &value, &len, &count, &cc, &rc);  // 10 = 1
  MQPCFQueryParm(&c, &type, &parm, &value, &len, &count, &cc, &rc);  // group 8001
  MQPCFQueryParm(&c, &type, &parm, &value, &len, &count, &cc, &rc);  // 10 = 2
  // After the third query the cursor is inside group 8001.
  ASSERT_EQ(1, c.Depth);
  // Ending the group while parsing skips the rest of 8001, including the nested 8002, the marker
  // and 12=3.
  MQPCFEndGroup(&c, &cc, &rc);
  ASSERT_EQ(MQCC_OK, cc);
  EXPECT_EQ(0, c.Depth);
  MQPCFQueryParm(&c, &type, &parm, &value, &len, &count, &cc, &rc);
  EXPECT_EQ(10, parm);
  MQLONG v;
  std::memcpy(&v, value, 4);
  EXPECT_EQ(3, v);
  MQPCFQueryParm(&c, &type, &parm, &value, &len, &count, &cc, &rc);
  EXPECT_EQ(MQPCF_END_OF_PARMS, rc);
}

TEST(Pcf, FindFieldLooksThroughGroups) {
  Area area;
  MQPCFCursor b;
  BuildNested(area, b);
  void* value;
  MQLONG len, type;
  MQLONG v;
  struct Case {
    MQLONG parameter, index;
    int found;
    MQLONG value;  // integers only
  } cases[] = {{10, 0, 1, 1}, {10, 1, 1, 2}, {10, 2, 1, 3}, {10, 3, 0, 0}, {12, 0, 1, 3},
               {99, 0, 0, 0}};
  for (const auto& k : cases) {
    // The index counts occurrences of the parameter in message order, at any depth. Parameter 10
    // exists at indexes 0 to 2 and index 3 finds nothing. 12 is found inside the group.
    ASSERT_EQ(k.found, MQPCFFindFieldInd(area.p, b.Length, k.parameter, k.index, &value, &len,
                                         &type))
        << k.parameter << "/" << k.index;
    if (!k.found) continue;
    std::memcpy(&v, value, 4);
    EXPECT_EQ(k.value, v);
    EXPECT_EQ(4, len);
  }
  ASSERT_EQ(1, MQPCFFindField(area.p, b.Length, 11, &value, &len));
  EXPECT_EQ("inner", std::string(static_cast<char*>(value), len));
  // A message cut short is searched only as far as it is sound.
  EXPECT_EQ(0, MQPCFFindField(area.p, b.Length - 4, 10 + 3, &value, &len));
  // 20 bytes do not even cover the header, so nothing is searched and 10 is not found.
  EXPECT_EQ(0, MQPCFFindField(area.p, 20, 10, &value, &len));
}

}  // namespace
