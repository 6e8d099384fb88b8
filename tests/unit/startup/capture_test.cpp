// Capture file: loading, the order of the store and writing it back.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "startup/capture.h"

namespace {

class Capture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tamlo-cap-XXXXXX";
    dir = mkdtemp(pattern);
    file = dir + "/capture.txt";
  }
  void TearDown() override {
    CapReset();
    std::filesystem::remove_all(dir);
  }
  void write(const std::string& text) {
    std::ofstream f(file, std::ios::binary);
    f << text;
  }
  std::string read() {
    std::ifstream f(file, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::string dir;
  std::string file;
};

TEST_F(Capture, RequestsAreWrittenBackInOrderWithoutThoseWithoutResponses) {
  write("ignored before any request\n<Response>\nlost\n"
        "<Request>\nDISPLAY QMGR\n<Response>\nQMNAME(QM1)\nline 2\n<Response>\nsecond\n"
        "<Request>\nALTER QL(A)\n"
        "<Request>\nDEFINE QL(B)\n<Response>\ndone\n"
        "<Request>\nDISPLAY QMGR\n<Response>\nthird\n"
        "<End>\ntrailing text\n");
  ASSERT_EQ(CapInit(file.c_str()), 1);
  EXPECT_TRUE(CapActive());
  ASSERT_EQ(CapSave(), 1);
  EXPECT_EQ(read(),
            "<Request>\nDEFINE QL(B)\n<Response>\ndone\n"
            "<Request>\nDISPLAY QMGR\n<Response>\nQMNAME(QM1)\nline 2\n<Response>\nsecond\n"
            "<Response>\nthird\n<End>\n");
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
  // What was written reads back to the same store.
  CapReset();
  std::string saved = read();
  ASSERT_EQ(CapInit(file.c_str()), 1);
  ASSERT_EQ(CapSave(), 1);
  EXPECT_EQ(read(), saved);
}

TEST_F(Capture, AMissingFileStartsEmptyAndAMissingEndFails) {
  ASSERT_EQ(CapInit(file.c_str()), 1);
  EXPECT_EQ(CapFirst(), nullptr);
  ASSERT_EQ(CapSave(), 1);
  EXPECT_EQ(read(), "<End>\n");
  write("<Request>\nX\n<Response>\nY\n");
  EXPECT_EQ(CapInit(file.c_str()), 0);
  EXPECT_FALSE(CapActive());
  EXPECT_EQ(CapSave(), 0);
}

TEST_F(Capture, OverLongAndEmptyMessagesAreDroppedWithoutHarm) {
  std::string longLine(12000, 'x');
  std::string text = "<Request>\nA\n<Response>\n";
  for (int i = 0; i < 5; i++) text += longLine + "\n";  // 60000 bytes: over the limit
  text += "<Response>\n\n<Response>\nkept\n<Request>\n\n<Response>\norphan\n<Request>\nB\r\n<Response>\r\nok\r\n<End>\r\n";
  write(text);
  ASSERT_EQ(CapInit(file.c_str()), 1);
  const CapRequest* a = CapFirst();
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a->text, "A");
  ASSERT_EQ(a->responses.count, 1u);
  const CapRequest* b = CapNext(a);
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(b->text, "B\r");
  EXPECT_EQ(CapNext(b), nullptr);
}

// A NUL byte, which no message holds, drops its message alone: the marker on
// the next line still opens the next message.
TEST_F(Capture, AMessageWithANulByteIsDroppedAlone) {
  using namespace std::string_literals;
  // X\0Y drops that response; the damaged marker drops request C (and so its
  // response D, which has no request left to belong to).
  write("<Request>\nA\n<Response>\nX\0Y\n<Response>\nB\n"
        "<Request>\nC\n<Response>\0\n<Response>\nD\n<End>\n"s);
  ASSERT_EQ(CapInit(file.c_str()), 1);
  const CapRequest* a = CapFirst();
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a->text, "A");
  ASSERT_EQ(a->responses.count, 1u);
  EXPECT_STREQ(CSListData(a->responses.head), "B");
  EXPECT_EQ(CapNext(a), nullptr);
}

TEST_F(Capture, AFailedWriteKeepsTheOldFile) {
  write("<Request>\nA\n<Response>\nB\n<End>\n");
  ASSERT_EQ(CapInit(file.c_str()), 1);
  std::filesystem::create_directory(file + ".tmp");
  EXPECT_EQ(CapSave(), 0);
  EXPECT_EQ(read(), "<Request>\nA\n<Response>\nB\n<End>\n");
}

}  // namespace
