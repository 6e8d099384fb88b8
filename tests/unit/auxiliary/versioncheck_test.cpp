// One version check against a local page: what is shown, quietly or on demand,
// and what is remembered.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "auxiliary/versioncheck.h"
#include "common/buildinfo.h"
#include "console/testconsole.h"
#include "rawserver.h"

namespace {

std::string page(const std::string& version, const std::string& date) {
  return "<html><h1>TAMLO Program version " + version + "</h1><p>Date: " + date + "</p></html>";
}

// "/same" repeats this build's version and date, "/laterbuild" the same version with a later date,
// "/later" a higher version, "/nomarker" lacks the marker text; any other path answers 404.
std::string serve(const std::string& path) {
  if (path == "/same") return HttpReply(page(TAMLO_VERSION, TAMLO_BUILD_DATE));
  if (path == "/laterbuild") return HttpReply(page(TAMLO_VERSION, "Jan 2 2999"));
  if (path == "/later") return HttpReply(page("999.0.0", "Mar 3 2999"));
  if (path == "/nomarker") return HttpReply("<html>nothing here</html>");
  return HttpReply("", "404 Not Found");
}

struct CheckRun {
  int result;
  std::vector<std::string> lines;
};

// Points the settings' version URL at the local server, runs one check and returns only the
// console lines it added, sliced from the count taken before.
CheckRun check(TestConsole& t, const RawServer& server, const char* path, int explicitCheck) {
  std::snprintf(t.ctx->set.verurl, sizeof t.ctx->set.verurl, "%s", server.url(path).c_str());
  size_t before = t.texts().size();
  CheckRun r;
  r.result = CheckForLaterVersion(t.ctx, explicitCheck);
  std::vector<std::string> all = t.texts();
  r.lines.assign(all.begin() + static_cast<long>(before), all.end());
  return r;
}

// vercheck decides what a quiet check shows: at 1 a later build is remembered but not shown, at 2
// it is shown, and a later version is shown already at 1; the found build date is kept as words,
// as "January 2nd 2999".
TEST(VersionCheck, QuietCheckShowsOnlyNewsAndRemembersTheResult) {
  RawServer server(serve);
  TestConsole t;
  CslSettings& set = t.ctx->set;
  time_t start = time(nullptr);
  CheckRun r = check(t, server, "/same", 0);
  EXPECT_EQ(r.result, 1);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_GE(set.vercheckTime, start);
  EXPECT_STREQ(set.latestVersion, TAMLO_VERSION);
  EXPECT_NE(set.latestBuild[0], '\0');

  set.vercheck = 1;  // versions only
  EXPECT_TRUE(check(t, server, "/laterbuild", 0).lines.empty());
  EXPECT_STREQ(set.latestBuild, "January 2nd 2999");
  set.vercheck = 2;  // builds too
  EXPECT_EQ(check(t, server, "/laterbuild", 0).lines,
            std::vector<std::string>{"A later build of this TAMLO version is available."});
  set.vercheck = 1;
  EXPECT_EQ(check(t, server, "/later", 0).lines,
            std::vector<std::string>{"A later version of TAMLO is available."});
  EXPECT_STREQ(set.latestVersion, "999.0.0");
}

// A page without the marker and a 404 both return 0; quietly they show nothing, on demand they
// show the error, and neither touches the remembered time, version, build or the config's changed
// flag.
TEST(VersionCheck, FailedCheckChangesNothing) {
  RawServer server(serve);
  TestConsole t;
  CslSettings& set = t.ctx->set;
  set.vercheckTime = 1700000000;
  std::snprintf(set.latestVersion, sizeof set.latestVersion, "9.4.1");
  std::snprintf(set.latestBuild, sizeof set.latestBuild, "May 1st 2024");
  for (const char* path : {"/nomarker", "/missing"}) {
    CheckRun quiet = check(t, server, path, 0);
    EXPECT_EQ(quiet.result, 0);
    EXPECT_TRUE(quiet.lines.empty()) << path;
  }
  EXPECT_EQ(check(t, server, "/nomarker", 1).lines,
            std::vector<std::string>{
                "Error retrieving version information : Web page format does not appear to be correct"});
  EXPECT_EQ(check(t, server, "/missing", 1).lines,
            std::vector<std::string>{"Error retrieving Web Page : HTTP Error 404 Not Found"});
  EXPECT_EQ(set.vercheckTime, 1700000000);
  EXPECT_STREQ(set.latestVersion, "9.4.1");
  EXPECT_STREQ(set.latestBuild, "May 1st 2024");
  EXPECT_EQ(t.ctx->config.changed, 0);
}

// On demand an equal version still prints the up-to-date line that a quiet check keeps back.
TEST(VersionCheck, OnDemandAlwaysShowsTheResult) {
  RawServer server(serve);
  TestConsole t;
  EXPECT_EQ(check(t, server, "/same", 1).lines,
            std::vector<std::string>{"Your version of TAMLO is up to date."});
}

// While one background check runs a second start returns 0; stopping returns within seconds with
// no check time recorded, and a second stop has nothing to do.
TEST(VersionCheck, StoppingTheBackgroundCheckEndsItAtOnce) {
  TestConsole t;
  time_t start = time(nullptr);
  ASSERT_EQ(StartVersionCheckThread(t.ctx), 1);
  EXPECT_EQ(StartVersionCheckThread(t.ctx), 0) << "one background check at a time";
  StopVersionCheckThread();
  EXPECT_LT(time(nullptr) - start, 5);
  EXPECT_EQ(t.ctx->set.vercheckTime, 0);
  StopVersionCheckThread();  // nothing left to stop
}

}  // namespace
