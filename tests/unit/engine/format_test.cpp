// Response formatting over raw reply lines: the three layouts, selection by the
// filters, sorting (equal keys in reverse arrival order), limits, totals and
// subtotals, the closing lines, z/OS completion lines, and formatting again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/memory.h"
#include "common/tree.h"
#include "console/testconsole.h"
#include "engine/filtervars.h"
#include "engine/format.h"
#include "script/replyrecords.h"
#include "script/separators.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

using Lines = std::vector<std::string>;

// Flags of an object line of a distributed reply; raw() uses them when none are given.
constexpr uint32_t kDist = MQT_LF_DETAIL | MQT_LF_DISTRIBUTED;

std::string queue(const std::string& name, int depth, const std::string& extra = "") {
  // After QUEUE(name), the blanks pad the line to 31 minus the name's length, with at least one
  // blank, so a one-letter name gets 30. Any extra text goes on its own indented line.
  std::string text = "AMQ8409I: Display Queue details.\n   QUEUE(" + name + ")";
  text.append(name.size() < 31 ? 31 - name.size() : 1, ' ');
  text += "TYPE(QLOCAL)\n   CURDEPTH(" + std::to_string(depth) + ")";
  if (!extra.empty()) text += "\n   " + extra;
  return text;
}

// The lines of a reply text as shown unformatted.
Lines split(const std::string& text) {
  Lines out;
  size_t at = 0;
  // A text ending in a newline gives no empty last line; a last line without a newline is still
  // kept.
  for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) out.push_back(text.substr(at, nl - at));
  if (at < text.size()) out.push_back(text.substr(at));
  return out;
}

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Format : public ::testing::Test {
 protected:
  // Fixed settings make the expected lines independent of any user configuration. These are width
  // 80, no units or thousands separator, untitled columns and column width 20. Formatting is on,
  // while totals, wrapping, case-sensitive sorting, authorisation messages and conditional
  // separators are off. prsThousandsSep is cleared as well as the setting.
  void SetUp() override {
    InitialiseCommandFields(0);
    ctx = console.ctx;
    ctx->display.width = 80;
    CslSettings& s = ctx->set;
    s.units = UNITS_NONE;
    s.thousep = THOUSEP_NONE;
    prsThousandsSep = 0;
    s.coltitles = COLTITLES_NO;
    s.colstyle = 0;
    s.columns = 0;
    s.colwidth = 20;
    s.listval = 0;
    s.defmaxresp = DEFMAXRESP_UNLIMITED;
    s.options = (s.options | OPT_FORMATTING) &
                ~(OPT_DISTOTALS | OPT_WRAP | OPT_CSSORT | OPT_AUTHMSGS | OPT_AUTOSEP);
    s.separator = SEP_MSG;  // object headers show as their message, as in file mode
  }

  MqtRequest* request(const char* command, uint32_t flags = MQT_RF_DISPLAY) {
    // Each request takes the next number and becomes the current request. Its echo line starts the
    // group that shown() walks, and the request is marked complete so it can be formatted.
    number++;
    ctx->display.currentRequest = static_cast<int32_t>(number);
    echo = cslAddLine(ctx, nullptr, nullptr, command, -1, CSL_LT_SCRIPT, static_cast<int32_t>(number));
    r = mqtCreateRequest(ctx, echo, number);
    r->flags = flags | MQT_RF_COMPLETE;
    last = echo;
    return r;
  }

  CslLine* raw(const std::string& text, uint32_t flags = kDist) {
    // Each reply is chained after the last line added, so replies keep their arrival order.
    last = cslAddReply(ctx, echo, last, text.data(), static_cast<int>(text.size()), MQT_LT_RAW,
                       static_cast<int32_t>(number));
    last->flags |= flags;
    // Only detail lines count as received; the totals lines read this count.
    if (flags & MQT_LF_DETAIL) r->received++;
    return last;
  }

  // A =WHERE or =SORT clause of the request.
  void clause(uint16_t kind, const char* text) {
    // The text is copied with its NUL and parsed against DISPLAY QLOCAL. A parse failure stops the
    // test with the parser's message, and a sort clause also marks the request sorted.
    MqtFilter* f = mqtAllocateFilter(r, kind);
    auto n = static_cast<int>(std::strlen(text));
    f->text = static_cast<char*>(CSGetMem(static_cast<size_t>(n) + 1, "TEST"));
    std::memcpy(f->text, text, static_cast<size_t>(n) + 1);
    f->length = n;
    f->command = mqscGetCommand("DISPLAY", "QLOCAL");
    char* error = nullptr;
    ASSERT_EQ(mqtParseFilterExpression(f, 0, kind == MQT_FILTER_SORT, 0, &error), 1)
        << (error ? error : "");
    CSFreeMem(error);
    if (kind == MQT_FILTER_SORT) r->flags |= MQT_RF_SORTED;
  }

  // The limit comes from this filter, not from any =MAXRESP in the echoed command text.
  void maxresp(int limit) { mqtAllocateFilter(r, MQT_FILTER_MAXRESP)->limit = limit; }

  // Attribute modifiers naming attributes to show (mode 1) or to hide (0).
  void modifiers(int32_t mode, std::vector<std::string> names) {
    MqtFilter* f = mqtAllocateFilter(r, MQT_FILTER_MODIFIERS);
    f->mode = mode;
    for (const std::string& n : names) {
      // Each name is placed after a zeroed tree-node header and padded with zeros to MQT_ATTR_KEY,
      // the key length the tree compares.
      char node[sizeof(CSTreeNode) + MQT_ATTR_KEY] = {};
      std::memcpy(node + sizeof(CSTreeNode), n.data(), n.size());
      CSTreeAdd(&f->names, "TEST", 0, node, sizeof node, MQT_ATTR_KEY);
    }
    r->flags |= MQT_RF_MODIFIERS;
  }

  // The lines of the request that the user sees.
  Lines shown() {
    Lines out;
    // Only lines of the echo's group that take at least one row count, so raw lines hidden by
    // formatting are left out.
    for (CslLine* l = echo->next; l && l->group == echo->group; l = l->next) {
      if (cslLines(ctx, l) > 0) out.push_back(std::string(l->text, static_cast<size_t>(l->length)));
    }
    return out;
  }

  Lines format() {
    cslDoReformatRequest(ctx, r);
    return shown();
  }

  TestConsole console;
  CslConsole* ctx = nullptr;
  uint32_t number = 100;
  CslLine* echo = nullptr;
  CslLine* last = nullptr;
  MqtRequest* r = nullptr;
};

// In columns, each field is padded to its widest value plus one blank: QUEUE(A) is padded to the
// 18 characters of QUEUE(LONGER.NAME), plus 1.
TEST_F(Format, ColumnsForSeveralObjects) {
  request("DIS QL(*) CURDEPTH");
  raw(queue("A", 5));
  raw(queue("LONGER.NAME", 12));
  Lines want = {"QUEUE(A)           TYPE(QLOCAL) CURDEPTH(5)",
                "QUEUE(LONGER.NAME) TYPE(QLOCAL) CURDEPTH(12)"};
  EXPECT_EQ(format(), want);
}

// With titles, the names leave each value, and numbers are right-aligned under their title: 5 and
// 1234 both end under the last letter of CURDEPTH.
TEST_F(Format, TitledColumnsRightAlignNumbers) {
  ctx->set.coltitles = 1;
  request("DIS QL(*) CURDEPTH");
  raw(queue("A", 5));
  raw(queue("LONGER.NAME", 1234));
  Lines want = {"QUEUE       TYPE   CURDEPTH", "A           QLOCAL        5",
                "LONGER.NAME QLOCAL     1234"};
  EXPECT_EQ(format(), want);
  // The title line is the one line of its type.
  int titles = 0;
  for (CslLine* l = echo->next; l && l->group == echo->group; l = l->next) titles += l->type == MQT_LT_TITLE;
  EXPECT_EQ(titles, 1);
}

// An object too wide for one 80-column line falls back to the standard layout: 20-character
// columns, with a value longer than a column on its own line, and the request marked multi-line.
// With wrapping on, the attributes run on as one line.
TEST_F(Format, StandardLayoutWhenTheObjectIsWide) {
  request("DIS QL(A) ALL");
  raw(queue("A", 5, "DESCR(A description that is long enough to need a line of its own)\n"
                    "   MAXDEPTH(5000)                          HARDENBO"));
  Lines want = {"AMQ8409I: Display Queue details.",
                "QUEUE(A)            TYPE(QLOCAL)        CURDEPTH(5)",
                "DESCR(A description that is long enough to need a line of its own)",
                "MAXDEPTH(5000)      HARDENBO"};
  EXPECT_EQ(format(), want);
  EXPECT_TRUE(r->flags & MQT_RF_MULTI_LINE);
  ctx->set.options |= OPT_WRAP;
  want = {"AMQ8409I: Display Queue details.",
          "QUEUE(A) TYPE(QLOCAL) CURDEPTH(5) DESCR(A description that is long enough to need a "
          "line of its own) MAXDEPTH(5000) HARDENBO"};
  EXPECT_EQ(format(), want);
}

// The object header is the response separator: the separator style shows it
// as its message, as a rule or not at all, and with conditional separators
// only between objects that take several lines.
TEST_F(Format, ObjectHeadersFollowTheSeparatorStyle) {
  struct Case {
    int style;
    bool conditional;
    bool multiLine;
    bool headerShown;
  } cases[] = {
      {SEP_MSG, false, false, true},   {SEP_NONE, false, true, false},
      {SEP_SOLID, false, false, true}, {SEP_DOTTED, false, true, true},
      {SEP_BLANK, false, false, true}, {SEP_SOLID, true, false, false},
      {SEP_SOLID, true, true, true},   {SEP_MSG, true, false, false},
  };
  for (const Case& c : cases) {
    ctx->set.separator = c.style;
    // Only the conditional-separator option changes between cases; the other options stay as SetUp
    // left them.
    ctx->set.options = c.conditional ? ctx->set.options | OPT_AUTOSEP : ctx->set.options & ~OPT_AUTOSEP;
    ctx->set.colstyle = 1;
    request("DIS QL(A) ALL");
    raw(queue("A", 5, c.multiLine ? "DESCR(A description that is long enough to need a line of its own)" : ""));
    Lines lines = format();
    bool header = false;
    for (CslLine* l = echo->next; l && l->group == echo->group; l = l->next) {
      if ((l->type & CSL_LT_RESPSEP) && cslLines(ctx, l) > 0) header = true;
    }
    EXPECT_EQ(header, c.headerShown) << c.style << " " << c.conditional << " " << c.multiLine;
    // One object line, plus one for a description that needs its own line, plus one when the
    // header shows.
    EXPECT_EQ(lines.size(), (c.multiLine ? 2u : 1u) + (c.headerShown ? 1u : 0u)) << c.style;
  }
}

// By default a list keeps one item per line as runmqsc gave it; with listval set, its items are
// joined with commas on one line.
TEST_F(Format, ListsOneItemPerLineOrOnOneLine) {
  request("DIS NL(N1)");
  raw("AMQ8550I: Display namelist details.\n   NAMELIST(N1)\n   NAMES(A\n        ,BB)\n   NAMCOUNT(2)");
  Lines want = {"AMQ8550I: Display namelist details.", "NAMELIST(N1)", "NAMES(A", "     ,BB)",
                "NAMCOUNT(2)"};
  EXPECT_EQ(format(), want);
  ctx->set.listval = 1;
  want = {"NAMELIST(N1) NAMES(A,BB) NAMCOUNT(2)"};
  EXPECT_EQ(format(), want);
}

// Fixed style gives the standard layout even for one short object. With formatting off, exactly
// the raw lines show.
TEST_F(Format, FixedStyleAndFormattingOff) {
  ctx->set.colstyle = 1;
  request("DIS QL(*)");
  raw(queue("A", 5));
  Lines want = {"AMQ8409I: Display Queue details.", "QUEUE(A)            TYPE(QLOCAL)        CURDEPTH(5)"};
  EXPECT_EQ(format(), want);
  ctx->set.options &= ~OPT_FORMATTING;
  EXPECT_EQ(format(), split(queue("A", 5)));
}

// Formatting again gives the same lines, and a style change replaces them. cslReformatOutput
// reformats with the current settings, and the two raw lines stay in the group, hidden.
TEST_F(Format, FormattingAgainReplacesTheEarlierLines) {
  request("DIS QL(*)");
  raw(queue("A", 5));
  raw(queue("B", 7));
  Lines columns = format();
  EXPECT_EQ(format(), columns);
  ctx->set.colstyle = 1;
  Lines standard = format();
  EXPECT_EQ(standard.size(), 4u);
  EXPECT_EQ(standard[0], "AMQ8409I: Display Queue details.");
  ctx->set.colstyle = 0;
  cslReformatOutput(ctx);
  EXPECT_EQ(shown(), columns);
  // Nothing but the formatted lines shows; the raw lines are kept.
  int rawLines = 0;
  for (CslLine* l = echo->next; l && l->group == echo->group; l = l->next) rawLines += (l->type & MQT_LT_RAW) == MQT_LT_RAW;
  EXPECT_EQ(rawLines, 2);
}

// Both A and C have depth 5; C arrived later and comes first.
TEST_F(Format, SortKeepsEqualKeysInReverseArrivalOrder) {
  request("DIS QL(*) CURDEPTH =SORT(CURDEPTH)");
  raw(queue("A", 5));
  raw(queue("B", 1));
  raw(queue("C", 5));
  raw(queue("D", 3));
  clause(MQT_FILTER_SORT, "CURDEPTH");
  Lines want = {"QUEUE(B) TYPE(QLOCAL) CURDEPTH(1)", "QUEUE(D) TYPE(QLOCAL) CURDEPTH(3)",
                "QUEUE(C) TYPE(QLOCAL) CURDEPTH(5)", "QUEUE(A) TYPE(QLOCAL) CURDEPTH(5)"};
  EXPECT_EQ(format(), want);
}

// Only the objects the filters keep are sorted: a key that could not be
// evaluated for an object that is filtered out does not stop the sort, and the
// lines between the kept objects stay in their places; formatting again gives
// the same.
TEST_F(Format, SortOrdersOnlyTheKeptObjects) {
  // Z and Y fail the WHERE, so 100 / 0 for Z is never needed. The kept keys are 100/4 = 25 for A,
  // 100/50 = 2 for B and 100/10 = 10 for C, which sorts to B, C, A.
  request("DIS QL(*) =WHERE(CURDEPTH > 2) =SORT(100 / CURDEPTH)");
  raw(queue("A", 4));
  raw(queue("Z", 0));
  raw(queue("B", 50));
  raw("AMQ8999I: a note between the objects", kDist);
  raw(queue("C", 10));
  raw(queue("Y", 1));
  clause(MQT_FILTER_WHERE, "CURDEPTH > 2");
  clause(MQT_FILTER_SORT, "100 / CURDEPTH");
  Lines want = {"QUEUE(B) TYPE(QLOCAL) CURDEPTH(50)", "QUEUE(C) TYPE(QLOCAL) CURDEPTH(10)",
                "QUEUE(A) TYPE(QLOCAL) CURDEPTH(4)"};
  // The reply lines as they stand: the kept objects in the places kept
  // objects had, the others where they were.
  auto rawOrder = [&] {
    // Each raw line is named by the first character of its queue name, or by its first 8
    // characters when it names no queue.
    Lines order;
    for (CslLine* l = echo->next; l && l->group == echo->group; l = l->next) {
      if ((l->type & MQT_LT_RAW) != MQT_LT_RAW) continue;
      std::string text(l->text, static_cast<size_t>(l->length));
      size_t at = text.find("QUEUE(");
      order.push_back(at == std::string::npos ? text.substr(0, 8) : text.substr(at + 6, 1));
    }
    return order;
  };
  // The kept objects A, B and C held the first, third and fifth places; the sorted B, C and A now
  // fill them, while Z, the note and Y stay where they were.
  Lines places = {"B", "Z", "C", "AMQ8999I", "A", "Y"};
  EXPECT_EQ(format(), want);
  EXPECT_EQ(rawOrder(), places);
  EXPECT_EQ(format(), want);
  EXPECT_EQ(rawOrder(), places);
}

TEST_F(Format, SortDescendingAndByName) {
  // Descending puts 9 first; the two 5s still keep equal keys in reverse arrival order, C before
  // A.
  request("DIS QL(*) =SORTD(CURDEPTH)", MQT_RF_DISPLAY | MQT_RF_SORT_DESCENDING);
  raw(queue("A", 5));
  raw(queue("B", 9));
  raw(queue("C", 5));
  clause(MQT_FILTER_SORT, "CURDEPTH");
  Lines want = {"QUEUE(B) TYPE(QLOCAL) CURDEPTH(9)", "QUEUE(C) TYPE(QLOCAL) CURDEPTH(5)",
                "QUEUE(A) TYPE(QLOCAL) CURDEPTH(5)"};
  EXPECT_EQ(format(), want);
  request("DIS QL(*) =SORT(QUEUE)");
  raw(queue("b", 1));
  raw(queue("A", 2));
  raw(queue("a", 3));
  clause(MQT_FILTER_SORT, "QUEUE");
  want = {"QUEUE(A) TYPE(QLOCAL) CURDEPTH(2)", "QUEUE(a) TYPE(QLOCAL) CURDEPTH(3)",
          "QUEUE(b) TYPE(QLOCAL) CURDEPTH(1)"};
  EXPECT_EQ(format(), want);
}

TEST_F(Format, WhereClausesLimitsAndTotals) {
  // Depths 0 to 4 arrive; only Q3 and Q4 pass CURDEPTH > 2, and the limit of 1 shows Q3. With
  // totals on, the counts read 5 received, 2 of 5 matched and 1 of 2 shown.
  request("DIS QL(*) =WHERE(CURDEPTH > 2) =MAXRESP(2)");
  for (int i = 0; i < 5; i++) raw(queue("Q" + std::to_string(i), i));
  clause(MQT_FILTER_WHERE, "CURDEPTH > 2");
  maxresp(1);
  Lines want = {"QUEUE(Q3) TYPE(QLOCAL) CURDEPTH(3)", "Only 1 of 2 shown as requested"};
  EXPECT_EQ(format(), want);
  ctx->set.options |= OPT_DISTOTALS;
  want = {"QUEUE(Q3) TYPE(QLOCAL) CURDEPTH(3)",
          "Total display responses - Received:5 Matched:2/5 Shown:1/2"};
  EXPECT_EQ(format(), want);
}

// When the filter keeps nothing, a note says so; with totals on, the totals line comes before it.
TEST_F(Format, NothingMatched) {
  request("DIS QL(*) =WHERE(CURDEPTH > 100)");
  raw(queue("A", 1));
  clause(MQT_FILTER_WHERE, "CURDEPTH > 100");
  Lines want = {"No matching responses received"};
  EXPECT_EQ(format(), want);
  ctx->set.options |= OPT_DISTOTALS;
  want = {"Total display responses - Received:1 Matched:0/1", "No matching responses received"};
  EXPECT_EQ(format(), want);
}

// A request flagged for no totals shows none even with totals on, and its message header is
// dropped in the columns layout.
TEST_F(Format, QueueManagerDetailsHaveNoTotals) {
  ctx->set.options |= OPT_DISTOTALS;
  request("DIS QMGR", MQT_RF_DISPLAY | MQT_RF_NO_TOTALS);
  raw("AMQ8408I: Display Queue Manager details.\n   QMNAME(QM1)                             CCSID(1208)");
  Lines want = {"QMNAME(QM1) CCSID(1208)"};
  EXPECT_EQ(format(), want);
}

TEST_F(Format, ModifiersHideAttributes) {
  request("DIS Q(*) ALL -DESCR");
  raw(queue("A", 5, "DESCR(hidden)"));
  raw(queue("B", 6, "DESCR(hidden too)"));
  modifiers(MQT_MOD_HIDE, {"DESCR"});
  Lines want = {"QUEUE(A) TYPE(QLOCAL) CURDEPTH(5)", "QUEUE(B) TYPE(QLOCAL) CURDEPTH(6)"};
  EXPECT_EQ(format(), want);
  request("DIS Q(*) ALL -ALL +CURDEPTH");
  raw(queue("A", 5, "DESCR(hidden)"));
  raw(queue("B", 6, "DESCR(hidden too)"));
  modifiers(MQT_MOD_SHOW, {"CURDEPTH"});
  want = {"QUEUE(A) CURDEPTH(5)", "QUEUE(B) CURDEPTH(6)"};
  EXPECT_EQ(format(), want);
}

// A reply that is not a display shows its message as is. After a syntax-error reply, even the
// object that follows it shows as its raw lines.
TEST_F(Format, OtherRequestsAndFailures) {
  request("DEFINE QLOCAL(A)", 0);
  raw("AMQ8006I: IBM MQ queue created.", MQT_LF_DISTRIBUTED);
  Lines want = {"AMQ8006I: IBM MQ queue created."};
  EXPECT_EQ(format(), want);
  request("DIS QL(NONE)", MQT_RF_DISPLAY | MQT_RF_FAILED | MQT_RF_NOT_FOUND);
  raw("AMQ8147E: IBM MQ object NONE not found.", MQT_LF_DISTRIBUTED);
  want = {"AMQ8147E: IBM MQ object NONE not found."};
  EXPECT_EQ(format(), want);
  request("DIS QL(A) XYZ");
  raw("AMQ8405I: Syntax error detected at or near end of command segment below:-\nDIS QL(A) XYZ\n",
      MQT_LF_DISTRIBUTED);
  raw(queue("A", 1));
  want = Lines{"AMQ8405I: Syntax error detected at or near end of command segment below:-",
               "DIS QL(A) XYZ"} +
         split(queue("A", 1));
  EXPECT_EQ(format(), want);
}

// A not-authorised message in a display shows only when the authorisation-messages option is on.
TEST_F(Format, NotAuthorisedMessagesOfDisplays) {
  request("DIS QL(*)");
  raw("AMQ8135E: Not authorized.", MQT_LF_DISTRIBUTED);
  raw(queue("A", 1));
  Lines want = {"QUEUE(A) TYPE(QLOCAL) CURDEPTH(1)"};
  EXPECT_EQ(format(), want);
  ctx->set.options |= OPT_AUTHMSGS;
  want = {"AMQ8135E: Not authorized.", "QUEUE(A) TYPE(QLOCAL) CURDEPTH(1)"};
  EXPECT_EQ(format(), want);
}

// On z/OS, a successful display drops its count and completion lines and trims the blanks padding
// each value. A failed one shows its error and abnormal completion lines, and its first error
// becomes the failed response.
TEST_F(Format, ZosCompletionLines) {
  request("DIS QL(A*)");
  raw("CSQN205I   COUNT=       3, RETURN=00000000, REASON=00000000", 0);
  raw("CSQM401I +CSQ1 QUEUE(A1      ) TYPE(QLOCAL  ) CURDEPTH(         4)", MQT_LF_DETAIL);
  raw("CSQ9022I +CSQ1 CSQMDRTS ' DISPLAY QLOCAL' NORMAL COMPLETION", 0);
  Lines want = {"QUEUE(A1) TYPE(QLOCAL) CURDEPTH(4)"};
  EXPECT_EQ(format(), want);
  request("DIS QL(A*) XYZ", MQT_RF_DISPLAY | MQT_RF_FAILED);
  raw("CSQN205I   COUNT=       3, RETURN=0000000C, REASON=FFFFFFFF", 0);
  raw("CSQ9001E +CSQ1 'XYZ' is not valid", 0);
  raw("CSQ9023E +CSQ1 CSQ9SCND 'DIS QL' ABNORMAL COMPLETION", 0);
  want = {"CSQ9001E +CSQ1 'XYZ' is not valid", "CSQ9023E +CSQ1 CSQ9SCND 'DIS QL' ABNORMAL COMPLETION"};
  EXPECT_EQ(format(), want);
  EXPECT_STREQ(ctx->dispatch.failedResponse, "CSQ9001E +CSQ1 'XYZ' is not valid");
}

// With totals on, each queue manager's group gets a subtotal after its objects, and the total sums
// them: 2 + 2 = 4.
TEST_F(Format, ZosSubtotalsPerQueueManager) {
  ctx->set.options |= OPT_DISTOTALS;
  request("DIS QL(*) CMDSCOPE(*)", MQT_RF_DISPLAY | MQT_RF_MULTI_SCOPE);
  raw("CSQN137I +CSQ1 'DIS QL' command accepted for CMDSCOPE(*), sent to 2", 0);
  for (const char* qm : {"QZ1", "QZ2"}) {
    // The group attached to each line gives its source queue manager, which is shown as QSGQM
    // before the object's attributes.
    CslLine* header = raw(std::string("CSQN121I +CSQ1 'DIS QL' command responses from ") + qm, MQT_LF_GROUP);
    mqtAttachGroup(header, qm, 3);
    for (int i = 0; i < 2; i++) {
      std::string text = "CSQM401I +CSQ1 QUEUE(Q" + std::to_string(i) + ") TYPE(QLOCAL)";
      mqtAttachGroup(raw(text, MQT_LF_DETAIL), qm, 3);
    }
    mqtAttachGroup(raw("CSQ9022I +CSQ1 CSQMDRTS ' DISPLAY QLOCAL' NORMAL COMPLETION", 0), qm, 3);
  }
  raw("CSQN122I +CSQ1 'DIS QL' command for CMDSCOPE(*) normal completion", 0);
  Lines want = {"QSGQM(QZ1) QUEUE(Q0) TYPE(QLOCAL)", "QSGQM(QZ1) QUEUE(Q1) TYPE(QLOCAL)",
                "Subtotal display responses - Received:2",
                "QSGQM(QZ2) QUEUE(Q0) TYPE(QLOCAL)", "QSGQM(QZ2) QUEUE(Q1) TYPE(QLOCAL)",
                "Subtotal display responses - Received:2", "Total display responses - Received:4"};
  EXPECT_EQ(format(), want);
}

// Each limit note is shown after a blank line of its own, below the objects.
TEST_F(Format, SourceLimitsAreNoted) {
  request("DIS EV", MQT_RF_DISPLAY | MQT_RF_DATA_INCOMPLETE | MQT_RF_MAX_SOURCES);
  raw(queue("A", 1));
  Lines want = {"QUEUE(A) TYPE(QLOCAL) CURDEPTH(1)", "", "Responses limited as requested", "",
                "Source records limited as requested"};
  EXPECT_EQ(format(), want);
}

TEST_F(Format, LineModeOutputResumesBeforeTheFormattedLines) {
  request("DIS QL(*)");
  raw(queue("A", 5));
  CslSection& s = ctx->display.sections[CSL_SCN_OUTPUT];
  // The flush position points past a raw line that becomes hidden once formatted.
  s.flushed = last;  // the flush passed the raw line, which is never written
  echo->flags |= CSL_LF_REPLIED;
  format();
  // Formatting moves the flush position back to the echo and clears its replied flag, so line-mode
  // output writes the formatted lines.
  EXPECT_EQ(s.flushed, echo);
  EXPECT_FALSE(echo->flags & CSL_LF_REPLIED);
}

TEST_F(Format, FailedResponseIsStoredOncePerRequest) {
  request("DIS QL(X)");
  // A CSQN205I count line is never stored. The first other text is stored only up to its first
  // newline, and later texts for the same request are ignored.
  StoreFailedResponse(ctx, r, "CSQN205I   COUNT=3", 18);
  EXPECT_STREQ(ctx->dispatch.failedResponse, "");
  StoreFailedResponse(ctx, r, "AMQ8147E: not found.\nmore", 25);
  StoreFailedResponse(ctx, r, "second", 6);
  EXPECT_STREQ(ctx->dispatch.failedResponse, "AMQ8147E: not found.");
  MqtRequest* older = r;
  request("DIS QL(Y)");
  // Even with the stored flag cleared, a request that is no longer current stores nothing.
  older->flags &= ~MQT_RF_FAILURE_STORED;
  StoreFailedResponse(ctx, older, "not the current request", 23);
  EXPECT_STREQ(ctx->dispatch.failedResponse, "AMQ8147E: not found.");
}

TEST_F(Format, SelfCheckReportsUnknownAttributes) {
  // With the self-check on, an attribute the vocabulary does not know is counted and reported as
  // the last line of the output section.
  ctx->display.selfCheck = 1;
  ctx->dispatch.unhandled = 0;
  request("DISPLAY QLOCAL(*) ALL");
  raw(queue("A", 1, "NEWATTR(1)   CURDEPTH(2)"));
  format();
  ctx->display.selfCheck = 0;
  EXPECT_EQ(ctx->dispatch.unhandled, 1);
  EXPECT_EQ(console.texts().back(), "  Unhandled attribute NEWATTR");
}

// The title line of a titled reply follows the painted line: after it when the
// title is above it, before it when the title is below.
TEST_F(Format, TitleLineMovesNextToThePaintedLine) {
  ctx->set.coltitles = 1;
  request("DIS QL(*) CURDEPTH");
  for (int i = 0; i < 4; i++) raw(queue("Q" + std::to_string(i), i));
  format();
  // Renumbering gives each line its firstRow, which the move is checked against.
  cslRenumberLines(ctx, CSL_SCN_OUTPUT, echo, 1);
  std::vector<CslLine*> lines;
  for (CslLine* l = echo->next; l && l->group == echo->group; l = l->next) {
    if (cslLines(ctx, l) > 0) lines.push_back(l);
  }
  ASSERT_EQ(lines.size(), 5u);
  CslLine* title = lines[0];
  ASSERT_EQ(title->type, MQT_LT_TITLE);
  Lines original = shown();
  // The shown lines are the title and then Q0 to Q3. Moving to Q2, the title goes right after it,
  // one row below; moving to Q0 puts it back above. Naming the title itself or the echo returns 0.
  EXPECT_EQ(cslMoveTitleLine(ctx, CSL_SCN_OUTPUT, lines[3]), 1);
  Lines moved = original;
  moved.erase(moved.begin());
  moved.insert(moved.begin() + 3, original[0]);
  EXPECT_EQ(shown(), moved);
  EXPECT_EQ(title->firstRow, lines[3]->firstRow + 1);
  EXPECT_EQ(cslMoveTitleLine(ctx, CSL_SCN_OUTPUT, lines[1]), 1);
  EXPECT_EQ(shown(), original);
  EXPECT_EQ(cslMoveTitleLine(ctx, CSL_SCN_OUTPUT, title), 0);
  EXPECT_EQ(cslMoveTitleLine(ctx, CSL_SCN_OUTPUT, echo), 0);
}

// foreach walks the objects shown: filtered, sorted and limited as the output.
TEST_F(Format, RecordsForForeach) {
  request("DIS QL(*) CMDSCOPE(*) =WHERE(CURDEPTH > 1) =SORTD(CURDEPTH) =MAXRESP(2)",
          MQT_RF_DISPLAY | MQT_RF_MULTI_SCOPE);
  // Depths 1, 3, 2 and 5 arrive. The WHERE keeps 3, 2 and 5, the descending sort gives 5, 3, 2,
  // and the limit of 2 leaves 5 and 3, each with its group's QZ2.
  for (int depth : {1, 3, 2, 5}) {
    mqtAttachGroup(raw("CSQM401I +CSQ1 QUEUE(Q" + std::to_string(depth) + ") CURDEPTH(" +
                       std::to_string(depth) + ")", MQT_LF_DETAIL), "QZ2", 3);
  }
  raw("CSQN122I +CSQ1 'DIS QL' command for CMDSCOPE(*) normal completion", 0);
  clause(MQT_FILTER_WHERE, "CURDEPTH > 1");
  clause(MQT_FILTER_SORT, "CURDEPTH");
  r->flags |= MQT_RF_SORT_DESCENDING;
  maxresp(2);
  format();
  std::vector<CmdReplyRecord> records;
  ASSERT_EQ(cmdReplyRecords(ctx, echo, &records), 1);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].text, "CSQM401I +CSQ1 QUEUE(Q5) CURDEPTH(5)");
  EXPECT_EQ(records[1].text, "CSQM401I +CSQ1 QUEUE(Q3) CURDEPTH(3)");
  EXPECT_EQ(records[1].qsgqm, "QZ2");
  // A failed request still returns 1 but gives no records; a line that starts no request returns
  // 0.
  r->flags |= MQT_RF_FAILED;
  records.clear();
  EXPECT_EQ(cmdReplyRecords(ctx, echo, &records), 1);
  EXPECT_TRUE(records.empty());
  CslLine* plain = cslAddLine(ctx, nullptr, nullptr, "=set", -1, CSL_LT_SCRIPT, 1);
  EXPECT_EQ(cmdReplyRecords(ctx, plain, &records), 0);
}

TEST_F(Format, RequestCountsForScripts) {
  request("DIS QL(*) =WHERE(CURDEPTH > 2)");
  raw(queue("A", 1));
  raw(queue("B", 3));
  clause(MQT_FILTER_WHERE, "CURDEPTH > 2");
  int32_t responses = -1, matches = -1;
  // The counts are not given (0) while the request is incomplete. After formatting there are 2
  // responses, and only B passes, so there is 1 match.
  r->flags &= ~MQT_RF_COMPLETE;
  EXPECT_EQ(cslRequestCounts(ctx, echo, &responses, &matches), 0);
  r->flags |= MQT_RF_COMPLETE;
  format();
  EXPECT_EQ(cslRequestCounts(ctx, echo, &responses, &matches), 1);
  EXPECT_EQ(responses, 2);
  EXPECT_EQ(matches, 1);
}

}  // namespace
