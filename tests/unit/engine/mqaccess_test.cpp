// Loading the MQI at run time: library choice and directories, required and
// optional entry points, fallbacks, and loader failures.  The libraries are
// the stand-ins built by tests/fakemq.
#include "engine/mqaccess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace {

// Root directory the cases build library paths from. The cases point the loader at its server,
// client, lib and nothing subdirectories, and nothing holds no library that loads.
const std::string kFake = FAKEMQ_DIR;

// Sets environment variables for one test and restores them afterwards.
class EnvGuard {
 public:
  // Only the first Set of a name records the value from before the guard, so a second Set of the
  // same variable still restores the original. A nullopt value unsets the variable instead of
  // setting it empty.
  void Set(const char* name, const std::optional<std::string>& value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // Puts back every recorded variable and unsets those that were absent before, so one test's
  // environment does not reach the next. Map order decides the restore sequence, which does not
  // matter because each name is recorded once.
  ~EnvGuard() {
    for (auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  // The value each variable had before the guard first touched it; nullopt means it was not set.
  std::map<std::string, std::optional<std::string>> saved_;
};

// Connects through a loaded table and returns the handle the library gave.
MQHCONN ConnectMarker(const MQApi& api) {
  // h and cc start at -1 so that a call which never writes them cannot match MQCC_OK or a marker
  // by chance.
  MQHCONN h = -1;
  MQLONG cc = -1, rc = -1;
  // An empty queue manager name with room for 48 characters and the terminator.
  char name[49] = "";
  api.MQCONN(name, &h, &cc, &rc);
  EXPECT_EQ(MQCC_OK, cc);
  // The handle tells which library answered, and is compared with ChoiceCase::marker.
  return h;
}

// One loader scenario: the name passed to MQAccess, the two directory variables, and the handle
// MQCONN is expected to give back.
struct ChoiceCase {
  const char* label;
  std::optional<std::string> library;    // null when absent
  std::optional<std::string> serverDir;  // MQM_DLL_PATH
  std::optional<std::string> clientDir;  // MQIC_DLL_PATH
  MQHCONN marker;                        // which library answered
};

TEST(MQAccess, ChoosesLibraryAndDirectory) {
  // The cases show the rules. An empty or null name tries the server directory and falls back to
  // the client one. mqic, mqic32 and other names containing mqic use the client directory. A name
  // with a path ignores both directories. A trailing slash on a directory is accepted.
  const ChoiceCase cases[] = {
      {"default, server dir without trailing slash", "", kFake + "/server", kFake + "/nothing", 1},
      {"default, null name", std::nullopt, kFake + "/server", std::nullopt, 1},
      {"default falls back to the client", "", kFake + "/nothing", kFake + "/client", 2},
      {"mqm with trailing slash", "mqm", kFake + "/server/", kFake + "/client", 1},
      {"mqic", "mqic", kFake + "/server", kFake + "/client", 2},
      {"mqic32", "mqic32", kFake + "/server", kFake + "/client", 2},
      {"other name with mqic: client dir", "libmqic_custom.so", kFake + "/server",
       kFake + "/client", 3},
      {"full path ignores the directory", kFake + "/lib/libfakemq_full.so",
       kFake + "/server", kFake + "/client", 4},
  };
  for (const auto& c : cases) {
    // The guard lives inside the loop, so the variables are restored before the next case sets its
    // own.
    EnvGuard env;
    env.Set("MQM_DLL_PATH", c.serverDir);
    env.Set("MQIC_DLL_PATH", c.clientDir);
    // Clearing MQ_INSTALLATION_PATH leaves the two directory variables as the only source of
    // search directories.
    env.Set("MQ_INSTALLATION_PATH", std::nullopt);
    MQApi api{};
    char text[512] = "";
    const char* library = c.library ? c.library->c_str() : nullptr;
    // The loader's message in text is printed with the case label when the load fails.
    ASSERT_EQ(0, MQAccess(library, &api, text, sizeof text)) << c.label << ": " << text;
    EXPECT_TRUE(MQAccessLoaded(&api)) << c.label;
    EXPECT_EQ(c.marker, ConnectMarker(api)) << c.label;
  }
}

TEST(MQAccess, InstallationPathServesBothKindsFromSeparateBuffers) {
  // The process id in the name keeps concurrent runs from sharing one directory.
  auto install = std::filesystem::temp_directory_path() /
                 ("tamlo_mqaccess_" + std::to_string(getpid()));
  std::filesystem::create_directories(install);
  // Removes a lib64 left by an earlier run, because create_directory_symlink fails if the entry
  // already exists.
  std::filesystem::remove(install / "lib64");
  // lib64 links to the server directory, so loading mqm through the installation path must answer
  // with marker 1.
  std::filesystem::create_directory_symlink(kFake + "/server", install / "lib64");
  {
    EnvGuard env;
    env.Set("MQM_DLL_PATH", std::nullopt);
    env.Set("MQIC_DLL_PATH", std::nullopt);
    env.Set("MQ_INSTALLATION_PATH", install.string());
    const char* server = GetServerPath();
    const char* client = GetClientPath();
    EXPECT_EQ(install.string() + "/lib64", server);
    EXPECT_EQ(install.string() + "/lib64", client);
    // Compares pointers, not text: both getters give equal strings, but each must come from its
    // own buffer so one call cannot overwrite the other's result.
    EXPECT_NE(server, client);
    MQApi api{};
    ASSERT_EQ(0, MQAccess("mqm", &api));
    EXPECT_EQ(1, ConnectMarker(api));

    // With no installation path, both getters fall back to /opt/mqm/lib64 and GetInstallPath(true)
    // returns null.
    env.Set("MQ_INSTALLATION_PATH", std::nullopt);
    EXPECT_STREQ("/opt/mqm/lib64", GetServerPath());
    EXPECT_STREQ("/opt/mqm/lib64", GetClientPath());
    EXPECT_EQ(nullptr, GetInstallPath(true));
  }
  // Runs after the guard has restored the environment. remove_all deletes the symlink itself, not
  // the server directory it points to.
  std::filesystem::remove_all(install);
}

TEST(MQAccess, MissingLibraryGivesLoaderError) {
  EnvGuard env;
  env.Set("MQM_DLL_PATH", kFake + "/nothing");
  env.Set("MQIC_DLL_PATH", kFake + "/nothing");
  MQApi api{};
  char text[512] = "";
  // Both directories hold no library, so the default name fails every attempt. The failure is a
  // loader error, not MQACCESS_MISSING_ENTRY.
  int rc = MQAccess("", &api, text, sizeof text);
  EXPECT_NE(0, rc);
  EXPECT_NE(MQACCESS_MISSING_ENTRY, rc);
  EXPECT_NE(nullptr, std::strstr(text, "libmqic_r.so")) << text;  // the last attempt
  EXPECT_FALSE(MQAccessLoaded(&api));
  // A failed load leaves the table unloaded, so a later call tries again and fails again.
  EXPECT_NE(0, MQAccess("mqm", &api));
}

TEST(MQAccess, MissingCloseFillsOptionalSlotsButRefusesTheLibrary) {
  MQApi api{};
  // The library lacks MQCLOSE, so MQAccess returns MQACCESS_MISSING_ENTRY. Even so, the optional
  // slots are filled before the refusal.
  EXPECT_EQ(MQACCESS_MISSING_ENTRY, MQAccess((kFake + "/lib/libfakemq_noclose.so").c_str(), &api));
  // Optional calls are filled: from the library where it has them, else fallbacks.
  ASSERT_NE(nullptr, api.MQCONNX);
  // MQCONNX and MQSUB come from the library itself, while MQCB and MQXCNVC get the NotSupported
  // fallbacks.
  EXPECT_NE(&NotSupportedMQCONNX, api.MQCONNX);
  EXPECT_NE(&NotSupportedMQSUB, api.MQSUB);
  EXPECT_EQ(&NotSupportedMQCB, api.MQCB);
  EXPECT_EQ(&NotSupportedMQXCNVC, api.MQXCNVC);
  // The refused library is never called through: the table is not loaded.
  EXPECT_EQ(nullptr, api.MQCLOSE);
  // Required slots such as MQCONN are cleared along with MQCLOSE, which is why MQAccessLoaded
  // reports false.
  EXPECT_EQ(nullptr, api.MQCONN);
  EXPECT_FALSE(MQAccessLoaded(&api));
}

TEST(MQAccess, DebugVariableTracesLoadsAndMissingEntries) {
  EnvGuard env;
  // MQACCESS_DEBUG=1 makes MQAccess print each load attempt and each missing entry point on
  // stdout.
  env.Set("MQACCESS_DEBUG", std::string("1"));
  // Points mqm at a directory with no library, so the trace also contains a failed load.
  env.Set("MQM_DLL_PATH", kFake + "/nothing");
  MQApi api{};
  testing::internal::CaptureStdout();
  // The return values are ignored; only the captured trace is checked.
  MQAccess((kFake + "/lib/libfakemq_noclose.so").c_str(), &api);
  MQAccess("mqm", &api);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(std::string::npos, out.find("Loading '" + kFake + "/lib/libfakemq_noclose.so'\n"));
  EXPECT_NE(std::string::npos, out.find("Entry point 'MQCLOSE' not found\n"));
  // The traced path is the directory followed by libmqm_r.so.
  EXPECT_NE(std::string::npos, out.find("Loading '" + kFake + "/nothing/libmqm_r.so'\n"));
  EXPECT_NE(std::string::npos, out.find("Load failed ")) << out;
}

TEST(MQAccess, MissingRequiredEntryLeavesTableEmpty) {
  MQApi api{};
  // This library lacks a required entry, so the whole table is left empty, optional slots
  // included.
  EXPECT_EQ(MQACCESS_MISSING_ENTRY, MQAccess((kFake + "/lib/libfakemq_nodisc.so").c_str(), &api));
  // Views the table as consecutive pointers and checks that the first 25 are null.
  const void* const* slot = reinterpret_cast<const void* const*>(&api);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(nullptr, slot[i]) << "slot " << i;
}

TEST(MQAccess, MissingOptionalEntryFallsBackTo2298) {
  EnvGuard env;
  env.Set("MQM_DLL_PATH", kFake + "/server");
  MQApi api{};
  // The server-directory library has no MQCONNX, so the slot gets NotSupportedMQCONNX.
  ASSERT_EQ(0, MQAccess("mqm", &api));
  EXPECT_EQ(&NotSupportedMQCONNX, api.MQCONNX);
  MQCNO cno = MQCNO_DEFAULT;
  // 77 is preset to show that the fallback writes only cc and rc.
  MQHCONN h = 77;
  MQLONG cc = 0, rc = 0;
  char name[49] = "";
  api.MQCONNX(name, &cno, &h, &cc, &rc);
  EXPECT_EQ(MQCC_FAILED, cc);
  EXPECT_EQ(MQRC_FUNCTION_NOT_SUPPORTED, rc);
  EXPECT_EQ(77, h);  // nothing else is touched
  // A loaded table is kept as it is by a later call.
  env.Set("MQM_DLL_PATH", kFake + "/nothing");
  // With the table already loaded, MQAccess returns 0 without loading again. That is why it
  // succeeds even though the directory now holds no library, and connecting still reaches marker
  // 1.
  EXPECT_EQ(0, MQAccess("mqm", &api));
  EXPECT_EQ(1, ConnectMarker(api));
}

TEST(MQAccess, EveryFallbackReportsFunctionNotSupported) {
  MQLONG cc, rc, n = 0;
  MQHOBJ ho = 0;
  MQHMSG hm = 0;
  char b[8] = "";
  // check resets cc and rc to 0, so each following call must set them itself to pass.
  auto check = [&](const char* which) {
    EXPECT_EQ(MQCC_FAILED, cc) << which;
    EXPECT_EQ(MQRC_FUNCTION_NOT_SUPPORTED, rc) << which;
    cc = rc = 0;
  };
  // The comma operator runs each fallback and then its check in one statement. Zero handles and
  // null pointers show the fallbacks read none of their arguments beyond cc and rc.
  NotSupportedMQCONNX(b, nullptr, &n, &cc, &rc), check("MQCONNX");
  NotSupportedMQSUB(0, nullptr, &ho, &ho, &cc, &rc), check("MQSUB");
  NotSupportedMQSUBRQ(0, 0, 0, nullptr, &cc, &rc), check("MQSUBRQ");
  NotSupportedMQCB(0, 0, nullptr, 0, nullptr, nullptr, &cc, &rc), check("MQCB");
  NotSupportedMQCTL(0, 0, nullptr, &cc, &rc), check("MQCTL");
  NotSupportedMQCRTMH(0, nullptr, &hm, &cc, &rc), check("MQCRTMH");
  NotSupportedMQDLTMH(0, &hm, nullptr, &cc, &rc), check("MQDLTMH");
  NotSupportedMQINQMP(0, 0, nullptr, nullptr, nullptr, &n, 0, nullptr, &n, &cc, &rc),
      check("MQINQMP");
  NotSupportedMQSETMP(0, 0, nullptr, nullptr, nullptr, 0, 0, nullptr, &cc, &rc), check("MQSETMP");
  NotSupportedMQDLTMP(0, 0, nullptr, nullptr, &cc, &rc), check("MQDLTMP");
  NotSupportedMQBUFMH(0, 0, nullptr, nullptr, 0, nullptr, &n, &cc, &rc), check("MQBUFMH");
  NotSupportedMQMHBUF(0, 0, nullptr, nullptr, nullptr, 0, nullptr, &n, &cc, &rc),
      check("MQMHBUF");
  NotSupportedMQSTAT(0, 0, nullptr, &cc, &rc), check("MQSTAT");
  NotSupportedMQXCNVC(0, 0, 0, 0, b, 0, 0, b, &n, &cc, &rc), check("MQXCNVC");
}

}  // namespace
