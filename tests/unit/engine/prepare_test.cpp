// Preparation of MQSC requests: the program's clauses are cut out of the text
// into filter records, the rest is what goes to the queue manager, and every
// clause error refuses the request with its message.
#include "engine/prepare.h"

#include <gtest/gtest.h>

#include "common/tree.h"
#include "engine/requestfixture.h"
#include "mqi/mqi.h"

namespace {

// What one preparation gave: the return code, the handled output, the text sent to the queue
// manager, and the console lines written after the request.
struct Prepared {
  int rc;
  int handled;
  std::string sent;
  std::vector<std::string> lines;
};

Prepared prepare(RequestFixture& f, const std::string& text, int platform = 0) {
  // The platform is set before the request is issued, because it decides which keyword wildcard
  // names are matched under.
  f.def.platform = platform;
  f.issue(text);
  int handled = -1;
  int rc = mqtCheckMQSCFilters(f.tc.ctx, &f.def, &handled);
  return {rc, handled, f.sent(), f.after()};
}

TEST(PrepareTest, ClausesAreCutOutAndAttributesTheFiltersNeedAreAskedFor) {
  struct Case {
    const char* typed;
    const char* sent;
  } cases[] = {
      {"DISPLAY QLOCAL(*) =WHERE(CURDEPTH > 10) =SORT(CURDEPTH)", "DISPLAY QLOCAL(*) CURDEPTH"},
      {"dis ql(*) curdepth =where(curd > 1)", "dis ql(*) curdepth"},
      {"dis ql(*) ALL =where(MAXDEPTH > 1)", "dis ql(*) ALL"},
      {"dis ql(*) =where(QUEUE LK 'A*') =maxresp(5)", "dis ql(*)"},
      {"dis ql(*) =find(abc) descr", "dis ql(*) descr"},
      {"dis q(*) -ALL +CURDEPTH,MAXDEPTH", "dis q(*) CURDEPTH MAXDEPTH"},
      {"dis q(*) -DESCR", "dis q(*)"},
      {"dis ql(A*B)", "dis ql(A*)"},
      {"dis ql('a*b?c')", "dis ql('a*')"},
      {"dis ql(ABC?)", "dis ql(ABC*)"},
      {"dis ql(ABC*)", "dis ql(ABC*)"},
      {"dis chs(A*B) where(status eq running)", "dis chs(A*) where(status eq running)"},
      {"def ql(A*B)", "def ql(A*B)"},
      {"dis q(*) =where(TYPE EQ QLOCAL)", "dis q(*)"},  // TYPE(...) selects, it is not asked for
  };
  // =clauses are removed. Attributes named in =WHERE or =SORT are added unless already listed
  // (curd resolves to curdepth) or ALL is given. A generic name is cut after its first * or ?,
  // which becomes *. DEFINE is left alone, and a where without = passes through.
  for (const Case& c : cases) {
    RequestFixture f;
    Prepared p = prepare(f, c.typed);
    EXPECT_EQ(p.rc, 1) << c.typed;
    EXPECT_EQ(p.sent, c.sent) << c.typed;
    EXPECT_TRUE(p.lines.empty()) << c.typed << ": " << (p.lines.empty() ? "" : p.lines[0]);
  }
}

TEST(PrepareTest, ClauseErrorsRefuseTheRequest) {
  struct Case {
    const char* typed;
    const char* message;
  } cases[] = {
      {"alter ql(A) descr(x) =WHERE(CURDEPTH > 1)", "Command is not suitable for =WHERE() clause"},
      {"dis ql(*) =SORT(CURDEPTH) =SORTD(QUEUE)", "You can only have one =SORT() or =SORTD() clause"},
      {"dis ql(*) =SORT(CURDEPTH) =SORT(QUEUE)", "You can only have one =SORT() or =SORTD() clause"},
      {"dis ql(*) =MAXRESP(1) =MAXRESP(2)", "You can only have one =MAXRESP() clause"},
      {"dis ql(*) =MAXRESP(many)", "=MAXRESP() should specify an integer"},
      {"define ql(x) =MAXRESP(1)", "Command is not suitable for =MAXRESP() clause"},
      {"delete ql(x) =SORT(QUEUE)", "Command is not suitable for =SORT() or =SORTD() clause"},
      {"frobnicate ql(x) =WHERE(A)", "Unrecognised command to use =WHERE() clause"},
      {"frobnicate ql(x) =SORT(A)", "Unrecognised command to use =SORT() or =SORTD() clause"},
      {"frobnicate ql(x) =MAXRESP(1)", "Unrecognised command to use =MAXRESP() clause"},
      {"frobnicate ql(x) -ALL", "Unrecognised command to use with MQSC modifiers"},
      {"alter ql(x) -DESCR", "MQSC modifiers are only supported on DISPLAY commands"},
      {"dis ql(*) =WHERE(NOSUCH > 1)", "Unknown variable 'NOSUCH'"},
      {"dis ql(*) =WHERE(CURDEPTH.long > 1)", "'CURDEPTH' is not an indicator at position 17"},
      {"dis ql(*) =WHERE(CLUS = 'x')", "Variable 'CLUS' is ambiguous"},
      {"dis ql(*) =WHERE(CURDEPTH >)", "An operand was expected after '>' at position 26"},
      {"dis ql(*) =WHERE(CURDEPTH > 1", "No closing bracket found for '=WHERE' keyword"},
      {"alter nl(N1) names(A) =ADD(B)", "You can not specify NAMES() if using =ADD() or =RMV()"},
  };
  // Each clause error returns 0, writes exactly one line, marks the request failed and leaves the
  // echo line unreplied.
  for (const Case& c : cases) {
    RequestFixture f;
    Prepared p = prepare(f, c.typed);
    EXPECT_EQ(p.rc, 0) << c.typed;
    ASSERT_EQ(p.lines.size(), 1u) << c.typed;
    EXPECT_EQ(p.lines[0], c.message) << c.typed;
    EXPECT_TRUE(f.request()->flags & MQT_RF_FAILED) << c.typed;
    EXPECT_FALSE(f.echo->flags & CSL_LF_REPLIED) << c.typed;
  }
}

TEST(PrepareTest, FilterRecordsCarryWhatTheClausesSaid) {
  RequestFixture f;
  Prepared p = prepare(f, "dis ql('a*B') =find('Xy') =find(z) =WHERE(CURDEPTH > 1) =WHERE(DESCR LK 'a*') "
                          "=SORTD(CURDEPTH) =MAXRESP(7)");
  ASSERT_EQ(p.rc, 1);
  MqtRequest* r = f.request();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->flags & MQT_RF_SORTED);
  EXPECT_TRUE(r->flags & MQT_RF_SORT_DESCENDING);
  EXPECT_TRUE(r->flags & MQT_RF_DISPLAY);
  std::vector<std::string> kinds;
  // Each record is printed as its kind and text: the wildcard keyword followed by the pattern, the
  // limit for =MAXRESP, and "exact" for a quoted =FIND. An unquoted z becomes *z*.
  for (MqtFilter* x = r->filters; x; x = x->next) {
    std::string text = x->text ? std::string(x->text, x->length) : "";
    if (x->kind == MQT_FILTER_WILDCARD) text += std::string(x->pattern, x->patternLength);
    if (x->kind == MQT_FILTER_MAXRESP) text = std::to_string(x->limit);
    if (x->kind == MQT_FILTER_FIND) text += x->exact ? " exact" : "";
    kinds.push_back(std::to_string(x->kind) + ":" + text);
  }
  // Newest first.
  EXPECT_EQ(kinds, (std::vector<std::string>{"3:QUEUE(a*B", "6:7", "4:CURDEPTH", "2:DESCR LK 'a*'",
                                             "2:CURDEPTH > 1", "1:*z*", "1:*Xy* exact"}));
  // The name is cut to 'a*', with CURDEPTH and DESCR added for the =WHERE and =SORTD clauses.
  EXPECT_EQ(p.sent, "dis ql('a*') CURDEPTH DESCR");
}

TEST(PrepareTest, ModifiersListTheAttributesShownOrHidden) {
  RequestFixture f;
  // -ALL gives show mode, where only the listed attributes appear. +curd expands to CURDEPTH,
  // #DEPTH adds any name containing DEPTH, and matching ignores case.
  ASSERT_EQ(prepare(f, "dis q(*) -ALL +CURDEPTH,#DEPTH -IPPROCS +curd").rc, 1);
  MqtFilter* m = mqtFindFilter(f.request(), MQT_FILTER_MODIFIERS);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->mode, MQT_MOD_SHOW);
  EXPECT_TRUE(f.request()->flags & MQT_RF_MODIFIERS);
  EXPECT_TRUE(mqtAttributeShown(m, "CURDEPTH", 8));
  EXPECT_TRUE(mqtAttributeShown(m, "maxdepth", 8));
  EXPECT_TRUE(mqtAttributeShown(m, "TRIGDPTH", 8) == 0);  // "#DEPTH" is a substring match
  EXPECT_FALSE(mqtAttributeShown(m, "DESCR", 5));
  RequestFixture g;
  // Without -ALL the mode is hide. #TRIG hides TRIGDATA, but the later +TRIGTYPE shows TRIGTYPE
  // again.
  ASSERT_EQ(prepare(g, "dis q(*) ALL -DESCR,#TRIG +TRIGTYPE").rc, 1);
  m = mqtFindFilter(g.request(), MQT_FILTER_MODIFIERS);
  EXPECT_EQ(m->mode, MQT_MOD_HIDE);
  EXPECT_FALSE(mqtAttributeShown(m, "DESCR", 5));
  EXPECT_FALSE(mqtAttributeShown(m, "TRIGDATA", 8));
  EXPECT_TRUE(mqtAttributeShown(m, "TRIGTYPE", 8));
  EXPECT_TRUE(mqtAttributeShown(m, "CURDEPTH", 8));
  RequestFixture h;
  // +ALL alone asks for nothing special, so the modifiers flag stays clear.
  ASSERT_EQ(prepare(h, "dis q(*) +ALL").rc, 1);
  EXPECT_FALSE(h.request()->flags & MQT_RF_MODIFIERS);
}

TEST(PrepareTest, WildcardsFollowThePlatformsKeywords) {
  RequestFixture zos;
  // On z/OS the wildcard filter for QS is kept under QSTATUS(, elsewhere under QUEUE(.
  Prepared p = prepare(zos, "DIS QS(A?) TYPE(HANDLE)", MQPL_ZOS);
  EXPECT_EQ(p.sent, "DIS QS(A*) TYPE(HANDLE)");
  EXPECT_EQ(std::string(zos.request()->filters->text), "QSTATUS(");
  RequestFixture dist;
  p = prepare(dist, "DIS QS(A?) TYPE(HANDLE)");
  EXPECT_EQ(std::string(dist.request()->filters->text), "QUEUE(");
  RequestFixture lsstatus;
  p = prepare(lsstatus, "DIS LSSTATUS(L?)", MQPL_ZOS);
  EXPECT_EQ(p.sent, "DIS LSSTATUS(L?)");  // no such keyword on z/OS: sent as typed
  EXPECT_EQ(lsstatus.request()->filters, nullptr);
}

TEST(PrepareTest, ScriptRequestsAreFilteredOnArrival) {
  RequestFixture f;
  // A script request is filtered as each reply arrives, and its echo line is marked replied at
  // once.
  f.issue("dis ql(*) =where(curdepth > 1)", 1, CSL_KIND_SCRIPT_MQSC);
  int handled;
  ASSERT_EQ(mqtCheckMQSCFilters(f.tc.ctx, &f.def, &handled), 1);
  EXPECT_TRUE(f.request()->flags & MQT_RF_FILTER_ON_ARRIVAL);
  EXPECT_TRUE(f.echo->flags & CSL_LF_REPLIED);
}

TEST(PrepareTest, NamelistChangesNeedAConnectionToReadTheNamesFirst) {
  RequestFixture f;
  // =ADD needs a connection to read the current names first. Without one the request is refused
  // with a single line, while a plain alter is sent unchanged.
  Prepared p = prepare(f, "alter nl(N1) =ADD(A,B)");
  EXPECT_EQ(p.rc, 0);
  EXPECT_EQ(p.lines, (std::vector<std::string>{"Not currently connected."}));
  RequestFixture plain;
  p = prepare(plain, "alter nl(N1) descr('x')");
  EXPECT_EQ(p.rc, 1);
  EXPECT_EQ(p.sent, "alter nl(N1) descr('x')");
}

}  // namespace
