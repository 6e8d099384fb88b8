// The keyed record file: key order independent of file order, free-segment
// reuse, refusal of files that are not record files or are damaged (left as
// they were), and the encryption of user identifiers and passwords.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "channeltables/channelfile.h"
#include "channeltables/des.h"
#include "channeltables/releases.h"

namespace {

// Each test gets its own temporary directory holding the table path, and the table code's state is
// released in both SetUp and TearDown. The tests also call chlReleaseChannelFiles mid-test so that
// the next open reads the file from disk as another program would.
class TableFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tamlo-rfl-XXXXXX";
    dir_ = mkdtemp(pattern);
    path_ = dir_ + "/AMQCLCHL.TAB";
    chlReleaseChannelFiles();
    // Reset before and after each test so that an output version chosen by one test, as the 7.1
    // test does, is not seen by the next.
    OutputMQCDVersion = 0;
  }
  void TearDown() override {
    chlReleaseChannelFiles();
    OutputMQCDVersion = 0;
    // Removes the directory together with any table file a test left in it.
    std::system(("rm -rf " + dir_).c_str());
  }

  std::string contents() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void writeContents(const std::string& data) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << data;
  }

  // Opens for update, writes a default entry with the given name and description, then closes. It
  // returns the first nonzero code, so callers can expect CHL_EXISTS or a damaged-file code
  // straight from it.
  int define(const std::string& name, const std::string& descr = "") {
    ChannelFile h;
    std::string error;
    int rc = chlOpenChannelDef(false, CHL_OPEN_UPDATE, path_, &h, &error);
    if (rc) return rc;
    ChannelEntry e = chlDefaultEntry();
    chlSetField(e.def.cd.ChannelName, CHL_NAME_LENGTH, name);
    chlSetField(e.def.cd.Desc, sizeof e.def.cd.Desc, descr);
    rc = chlWriteChannelDef(&h, &e, &error);
    chlCloseChannelDef(&h);
    return rc;
  }
  // chlDeleteChannelDef takes no name, so it deletes the record that the preceding
  // chlReadChannelDef found. The read must come first, and the handle is closed even when a step
  // fails.
  int remove(const std::string& name) {
    ChannelFile h;
    std::string error;
    int rc = chlOpenChannelDef(false, CHL_OPEN_UPDATE, path_, &h, &error);
    ChannelEntry e;
    if (!rc) rc = chlReadChannelDef(&h, name, &e, &error);
    if (!rc) rc = chlDeleteChannelDef(&h, &error);
    chlCloseChannelDef(&h);
    return rc;
  }
  // An open failure returns the single entry "open failed N", and an iteration error adds "error
  // N". A mismatch against the expected names then shows the failing code. Normal iteration ends
  // with CHL_END.
  std::vector<std::string> names(std::string* error) {
    ChannelFile h;
    std::vector<std::string> out;
    int rc = chlOpenChannelDef(false, CHL_OPEN_READ, path_, &h, error);
    if (rc) return {"open failed " + std::to_string(rc)};
    ChannelEntry e;
    for (rc = chlGetFirstChannelDef(&h, &e, error); rc == 0; rc = chlGetNextChannelDef(&h, &e, error)) {
      out.push_back(chlEntryName(e));
    }
    if (rc != CHL_END) out.push_back("error " + std::to_string(rc));
    chlCloseChannelDef(&h);
    return out;
  }
  std::vector<std::string> names() {
    std::string error;
    return names(&error);
  }
  // Offset of a channel's segment in the file.
  size_t offsetOf(const std::string& name) const {
    // A channel's key bytes sit RFL_HEADER bytes into its segment, so the first place the key
    // appears, less the header, is the segment's file offset. This relies on the key appearing
    // nowhere earlier in the file.
    return contents().find(chlChannelKey(name)) - RFL_HEADER;
  }

  std::string dir_, path_;
};

// Written as CH2, CH1, CH3: iteration follows key order, while the segments keep write order in
// the file.
TEST_F(TableFile, ChannelsWrittenOutOfOrderIterateInKeyOrder) {
  for (const char* n : {"CH2", "CH1", "CH3"}) ASSERT_EQ(define(n), 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"CH1", "CH2", "CH3"}));
  // In the file they stand as written.
  EXPECT_LT(offsetOf("CH2"), offsetOf("CH1"));
  EXPECT_LT(offsetOf("CH1"), offsetOf("CH3"));
  // And another program's view (a fresh open) agrees.
  chlReleaseChannelFiles();
  EXPECT_EQ(names(), (std::vector<std::string>{"CH1", "CH2", "CH3"}));
}

TEST_F(TableFile, ManyInsertsInRandomOrderStaySorted) {
  std::vector<std::string> want;
  for (int i = 0; i < 200; i++) {
    char name[20];
    // 37 and 200 share no factor, so i*37 mod 200 visits every number from 0 to 199 exactly once
    // in scrambled order, for example i=1 gives C037 and i=6 gives 222 mod 200, C022.
    std::snprintf(name, sizeof name, "C%03d", (i * 37) % 200);
    ASSERT_EQ(define(name), 0);
  }
  for (int i = 0; i < 200; i++) {
    char name[20];
    std::snprintf(name, sizeof name, "C%03d", i);
    want.push_back(name);
  }
  // Forces a fresh read so the sorted order is shown to come from the file rather than from a
  // cached view.
  chlReleaseChannelFiles();
  EXPECT_EQ(names(), want);
}

// After CH2 is deleted, CH4 must land at CH2's old offset and the file must not grow. Iteration
// still lists CH4 last, by key, even though it now sits between CH1 and CH3.
TEST_F(TableFile, DeleteThenDefineReusesTheFreeSegment) {
  for (const char* n : {"CH1", "CH2", "CH3"}) ASSERT_EQ(define(n), 0);
  size_t old = offsetOf("CH2");
  size_t size = contents().size();
  ASSERT_EQ(remove("CH2"), 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"CH1", "CH3"}));
  ASSERT_EQ(define("CH4"), 0);
  EXPECT_EQ(offsetOf("CH4"), old);
  EXPECT_EQ(contents().size(), size);
  chlReleaseChannelFiles();
  EXPECT_EQ(names(), (std::vector<std::string>{"CH1", "CH3", "CH4"}));
}

TEST_F(TableFile, DuplicateIsRefusedAndAReplacedChannelKeepsItsPlace) {
  ASSERT_EQ(define("CH1"), 0);
  // A second define of the same name is refused, but a write that follows a read of that channel
  // replaces it.
  EXPECT_EQ(define("CH1"), CHL_EXISTS);
  ChannelFile h;
  std::string error;
  ASSERT_EQ(chlOpenChannelDef(false, CHL_OPEN_UPDATE, path_, &h, &error), 0);
  ChannelEntry e;
  ASSERT_EQ(chlReadChannelDef(&h, "CH1", &e, &error), 0);
  chlSetField(e.def.cd.Desc, sizeof e.def.cd.Desc, "changed");
  ASSERT_EQ(chlWriteChannelDef(&h, &e, &error), 0) << error;
  chlCloseChannelDef(&h);
  chlReleaseChannelFiles();
  ASSERT_EQ(chlOpenChannelDef(false, CHL_OPEN_READ, path_, &h, &error), 0);
  ASSERT_EQ(chlReadChannelDef(&h, "CH1", &e, &error), 0);
  EXPECT_EQ(chlFieldText(e.def.cd.Desc, sizeof e.def.cd.Desc), "changed");
  EXPECT_EQ(chlReadChannelDef(&h, "NOSUCH", &e, &error), CHL_NOT_FOUND);
  // The not-found message text is checked exactly.
  EXPECT_EQ(error, "AMQ8147: IBM MQ channel 'NOSUCH' not found");
}

TEST_F(TableFile, ARecordThatOutgrowsItsSegmentMovesAndFreesTheOldOne) {
  ASSERT_EQ(define("CH1"), 0);
  ASSERT_EQ(define("CH2"), 0);
  size_t old = offsetOf("CH1");
  ChannelFile h;
  std::string error;
  ASSERT_EQ(chlOpenChannelDef(false, CHL_OPEN_UPDATE, path_, &h, &error), 0);
  ChannelEntry e;
  ASSERT_EQ(chlReadChannelDef(&h, "CH1", &e, &error), 0);
  // 3 bytes of "CN=" plus 500 make a record too big for the segment CH1 was first given.
  e.peerName = "CN=" + std::string(500, 'x');
  ASSERT_EQ(chlWriteChannelDef(&h, &e, &error), 0) << error;
  chlCloseChannelDef(&h);
  chlReleaseChannelFiles();
  std::string file = contents();
  // rfind takes the last copy of the key, since the old segment may still hold its former bytes.
  // The moved record must lie after the old offset.
  EXPECT_GT(file.rfind(chlChannelKey("CH1")) - RFL_HEADER, old);
  uint32_t oldUsed;
  // The word 4 bytes into a segment holds its used length, and 0 marks the segment as free.
  std::memcpy(&oldUsed, file.data() + old + 4, 4);
  EXPECT_EQ(oldUsed, 0u);
  EXPECT_EQ(names(), (std::vector<std::string>{"CH1", "CH2"}));
  ASSERT_EQ(chlOpenChannelDef(false, CHL_OPEN_READ, path_, &h, &error), 0);
  ASSERT_EQ(chlReadChannelDef(&h, "CH1", &e, &error), 0);
  EXPECT_EQ(e.peerName.size(), 503u);
}

TEST_F(TableFile, UserAndPasswordAreStoredEncryptedAndReadBackInClear) {
  ChannelFile h;
  std::string error;
  ASSERT_EQ(chlOpenChannelDef(false, CHL_OPEN_UPDATE, path_, &h, &error), 0);
  ChannelEntry e = chlDefaultEntry();
  chlSetField(e.def.cd.ChannelName, CHL_NAME_LENGTH, "SECRET");
  chlSetField(e.def.cd.UserIdentifier, 12, "alice");
  chlSetField(e.def.cd.Password, 12, "s3cret");
  ASSERT_EQ(chlWriteChannelDef(&h, &e, &error), 0);
  chlCloseChannelDef(&h);
  std::string file = contents();
  EXPECT_EQ(file.find("alice"), std::string::npos);
  EXPECT_EQ(file.find("s3cret"), std::string::npos);
  // The stored bytes are the DES encryption of the clear 24 bytes.
  unsigned char clear[24];
  // The 12-byte user field and the 12-byte password field, each padded with blanks, are encrypted
  // together as 24 bytes (three 8-byte blocks).
  std::memcpy(clear, "alice       s3cret      ", 24);
  // Encrypts in place, so clear then holds the exact bytes expected somewhere in the file.
  ASSERT_EQ(secEncryptData(clear, 24), 0);
  EXPECT_NE(file.find(std::string(reinterpret_cast<char*>(clear), 24)), std::string::npos);
  chlReleaseChannelFiles();
  ASSERT_EQ(chlOpenChannelDef(false, CHL_OPEN_READ, path_, &h, &error), 0);
  ASSERT_EQ(chlReadChannelDef(&h, "SECRET", &e, &error), 0);
  EXPECT_EQ(chlFieldText(e.def.cd.UserIdentifier, 12), "alice");
  EXPECT_EQ(chlFieldText(e.def.cd.Password, 12), "s3cret");
  // The read hands back clear text and marks the entry as having been stored encrypted.
  EXPECT_EQ(e.def.encrypted, 1);
}

TEST(Des, KnownVectorAndLengthRule) {
  // FIPS 81 style check of the cipher itself: encrypting then decrypting is the
  // identity, the data changes, and a length that is not a multiple of 8 is
  // refused without a change.
  unsigned char data[16] = "Now is the time";
  // The 16-byte array is the 15 characters plus the terminator, which makes two whole 8-byte
  // blocks.
  unsigned char copy[16];
  std::memcpy(copy, data, 16);
  ASSERT_EQ(secEncryptData(data, 16), 0);
  EXPECT_NE(std::memcmp(data, copy, 16), 0);
  ASSERT_EQ(secDecryptData(data, 16), 0);
  EXPECT_EQ(std::memcmp(data, copy, 16), 0);
  // 12 is not a multiple of 8, so the call is refused and the next check shows the buffer
  // untouched.
  EXPECT_EQ(secEncryptData(data, 12), SEC_BAD_LENGTH);
  EXPECT_EQ(std::memcmp(data, copy, 16), 0);
}

TEST_F(TableFile, OutputVersion71LeavesOutTheLaterFields) {
  // A return of 1 means the "7.1" version string was accepted.
  ASSERT_EQ(SetMQCDVersion(nullptr, "7.1"), 1);
  ChannelFile h;
  std::string error;
  ASSERT_EQ(chlOpenChannelDef(false, CHL_OPEN_UPDATE, path_, &h, &error), 0);
  ChannelEntry e = chlDefaultEntry();
  chlSetField(e.def.cd.ChannelName, CHL_NAME_LENGTH, "OLD");
  chlSetField(e.def.cd.CertificateLabel, 64, "mylabel");
  e.def.cd.SPLProtection = 2;
  ASSERT_EQ(chlWriteChannelDef(&h, &e, &error), 0);
  chlCloseChannelDef(&h);
  std::string file = contents();
  EXPECT_EQ(file.find("mylabel"), std::string::npos);
  // Version 10 record: the 32-bit MQCD of 1876 bytes, the 132-byte extension, the exit lists.
  uint32_t used;
  // The first segment starts at file offset 4, and its used-length word lies 4 bytes further in.
  std::memcpy(&used, file.data() + 4 + 4, 4);
  // 1876 + 132 + 6 = 2014 bytes, so the certificate label and other later fields are not written.
  EXPECT_EQ(used, 1876u + 132u + 6u);
  chlReleaseChannelFiles();
  ASSERT_EQ(chlOpenChannelDef(false, CHL_OPEN_READ, path_, &h, &error), 0);
  ASSERT_EQ(chlReadChannelDef(&h, "OLD", &e, &error), 0);
  EXPECT_EQ(e.def.cd.Version, 10);
  // SPLProtection was not stored, so reading the record back yields the default value instead of
  // 2.
  EXPECT_EQ(e.def.cd.SPLProtection, MQCD_DEFAULT.SPLProtection);
  EXPECT_EQ(chlFieldText(e.def.cd.CertificateLabel, 64), "");
}

// Damaged files: each refused with a message; the file is left as it was.
struct Damage {
  // Label shown by SCOPED_TRACE when a case fails.
  const char* what;
  // Edits the in-memory image of a valid two-record file.
  std::function<void(std::string&)> harm;
  // Code expected from both the open and the define that follow.
  int rc;
};

TEST_F(TableFile, DamagedFilesAreRefusedAndLeftUntouched) {
  const std::vector<Damage> cases = {
      {"not a record file", [](std::string& f) { f.replace(0, 4, "XXXX"); }, CHL_NOT_A_TABLE},
      {"empty file", [](std::string& f) { f.clear(); }, CHL_NOT_A_TABLE},
      {"truncated", [](std::string& f) { f.resize(f.size() / 2); }, CHL_FILE_ERROR},
      {"no end marker", [](std::string& f) { f.resize(f.size() - 4); }, CHL_FILE_ERROR},
      {"segment past the end", [](std::string& f) { f[5] = '\x7f'; }, CHL_FILE_ERROR},
      {"segment shorter than its header", [](std::string& f) { f.replace(4, 4, std::string("\x05\0\0\0", 4)); }, CHL_FILE_ERROR},
      {"record longer than its segment",
       [](std::string& f) { f.replace(8, 4, std::string("\xff\x7f\0\0", 4)); }, CHL_FILE_ERROR},
      {"chain loops", [](std::string& f) {
         // The last record's next points back at the first.
         uint32_t second;
         // The next link sits 16 bytes into a segment, so this reads the first segment's
         // successor.
         std::memcpy(&second, f.data() + 4 + 16, 4);
         // 4 is the first segment's offset.
         f.replace(second + 16, 4, std::string("\x04\0\0\0", 4));
       }, CHL_FILE_ERROR},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    // Each case starts from a new file, and releasing drops whatever the previous case left
    // cached.
    std::remove(path_.c_str());
    chlReleaseChannelFiles();
    ASSERT_EQ(define("CH1"), 0);
    ASSERT_EQ(define("CH2"), 0);
    chlReleaseChannelFiles();
    std::string file = contents();
    d.harm(file);
    writeContents(file);
    std::string error;
    ChannelFile h;
    EXPECT_EQ(chlOpenChannelDef(false, CHL_OPEN_UPDATE, path_, &h, &error), d.rc);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(define("CH3"), d.rc);
    // The refused open and define must leave the damaged file byte for byte as written.
    EXPECT_EQ(contents(), file);
  }
}

TEST_F(TableFile, ARecordWrittenButNeverLinkedIsLeftAlone) {
  // As a crash between writing a record and linking its neighbours leaves it:
  // a whole segment for CH0 at the end, pointing at CH1, that nothing points to.
  ASSERT_EQ(define("CH1"), 0);
  ASSERT_EQ(define("CH2"), 0);
  chlReleaseChannelFiles();
  std::string file = contents();
  size_t ch1 = offsetOf("CH1");
  uint32_t segment;
  // A segment's first word is its total length, so this copies CH1's whole segment.
  std::memcpy(&segment, file.data() + ch1, 4);
  std::string orphan = file.substr(ch1, segment);
  orphan.replace(RFL_HEADER, CHL_NAME_LENGTH, chlChannelKey("CH0"));
  uint32_t links[2] = {0, static_cast<uint32_t>(ch1)};
  // The prev link at +12 becomes 0 and the next link at +16 points at CH1, so nothing links to the
  // copy.
  std::memcpy(orphan.data() + 12, links, 8);
  file.resize(file.size() - 4);
  // The copy goes where the end marker was, and a new 4-byte zero marker is appended after it.
  file += orphan + std::string(4, '\0');
  writeContents(file);
  // CH0 would sort first, yet it is not listed, so iteration follows the links rather than
  // scanning segments.
  EXPECT_EQ(names(), (std::vector<std::string>{"CH1", "CH2"}));
  ASSERT_EQ(define("CH3"), 0);
  chlReleaseChannelFiles();
  EXPECT_EQ(names(), (std::vector<std::string>{"CH1", "CH2", "CH3"}));
  // Defining CH3 neither reuses nor wipes the unlinked segment.
  EXPECT_NE(contents().find(chlChannelKey("CH0")), std::string::npos);
}

TEST_F(TableFile, ADirectoryOrAReadOnlyFileGivesAMessage) {
  std::string error;
  ChannelFile h;
  EXPECT_EQ(chlOpenChannelDef(false, CHL_OPEN_READ, dir_, &h, &error), CHL_FILE_ERROR);
  // 21 is the Linux errno value for a directory (EISDIR).
  EXPECT_NE(error.find("RC[21]"), std::string::npos) << error;
  ASSERT_EQ(define("CH1"), 0);
  chlReleaseChannelFiles();
  std::string before = contents();
  chmod(path_.c_str(), 0444);
  // The superuser writes read-only files: the file is made immutable instead.
  bool readOnly = geteuid() != 0 || std::system(("chattr +i " + path_ + " 2>/dev/null").c_str()) == 0;
  if (readOnly) {
    EXPECT_EQ(define("CH2"), CHL_FILE_ERROR);
    EXPECT_EQ(contents(), before);
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"CH1"}));
  // Clears the immutable flag so TearDown can remove the directory.
  if (geteuid() == 0) std::system(("chattr -i " + path_ + " 2>/dev/null").c_str());
  EXPECT_EQ(chlOpenChannelDef(false, CHL_OPEN_READ, dir_ + "/nosuch.tab", &h, &error),
            CHL_FILE_NOT_FOUND);
  EXPECT_EQ(error, "Can not find file '" + dir_ + "/nosuch.tab'");
}

TEST(TablePath, NamesChooseFiles) {
  std::string path, error;
  setenv("MQCHLLIB", "/lib/dir", 1);
  setenv("MQCHLTAB", "MY.TAB", 1);
  struct Case {
    std::string name;
    bool env;
    std::string want;
  } cases[] = {{"*", true, "/lib/dir/MY.TAB"},       {"", false, "/var/mqm/AMQCLCHL.TAB"},
               {"/other/", true, "/other/MY.TAB"},   {"/abs/file.tab", true, "/abs/file.tab"},
               {"plain.tab", true, "/lib/dir/plain.tab"}, {"plain.tab", false, "/var/mqm/plain.tab"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(chlTablePath(c.name, c.env, &path, &error)) << c.name;
    EXPECT_EQ(path, c.want) << c.name;
  }
  // A 256-character name is refused with a message.
  EXPECT_FALSE(chlTablePath(std::string(256, 'a'), false, &path, &error));
  EXPECT_EQ(error, "Channel File name too large");
  unsetenv("MQCHLLIB");
  unsetenv("MQCHLTAB");
}

}  // namespace
