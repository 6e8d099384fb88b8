// Replies packed several to a message, as a monitoring component inside the
// queue manager sends them, and that component's answer to the command-level query.
#include <gtest/gtest.h>

#include <cstring>

#include "helpers.h"

using namespace simtest;

namespace {

constexpr MQLONG kPacked = 0x10000, kDelimiter = 40000, kTervinLevel = 20000, kTervinFeatures = 20001;

// Cuts a packed message into responses as the console does: at each delimiter,
// whose value (when not zero) is the type of the header copy; each response has
// a copy of the header with its own parameter count; MQCFC_LAST only after the final one.
std::vector<Response> Unpack(const std::string& msg) {
  MQCFH h;
  memcpy(&h, msg.data(), sizeof h);
  std::vector<std::string> parts(1);
  std::vector<MQLONG> types{h.Type};
  std::vector<MQLONG> counts{0};
  size_t pos = sizeof h;
  for (MQLONG i = 0; i < h.ParameterCount; ++i) {
    MQLONG type, len, id, value;
    memcpy(&type, &msg[pos], 4);
    memcpy(&len, &msg[pos + 4], 4);
    memcpy(&id, &msg[pos + 8], 4);
    memcpy(&value, &msg[pos + 12], 4);
    if (type == MQCFT_INTEGER && id == kDelimiter) {
      parts.emplace_back();
      types.push_back(value ? value : h.Type);
      counts.push_back(0);
    } else {
      parts.back().append(msg, pos, len);
      ++counts.back();
    }
    pos += len;
  }
  std::vector<Response> out;
  for (size_t i = 0; i < parts.size(); ++i) {
    MQCFH copy = h;
    copy.Type = types[i];
    copy.ParameterCount = counts[i];
    copy.Control = i + 1 == parts.size() ? h.Control & MQCFC_LAST : MQCFC_NOT_LAST;
    out.push_back(ParseResponse(std::string(reinterpret_cast<const char*>(&copy), sizeof copy) + parts[i]));
  }
  return out;
}

// Every response of one request, unpacking packed messages; *messages counts them.
std::vector<Response> Collect(Conn& c, const std::string& request, int* messages) {
  MQBYTE id[24];
  c.Request(request, MQFMT_ADMIN, id);
  std::vector<Response> out;
  *messages = 0;
  for (;;) {
    std::string data;
    MQMD md;
    if (c.Reply(id, &data, &md) != MQRC_NONE) {
      ADD_FAILURE() << "no reply";
      break;
    }
    ++*messages;
    MQCFH h;
    memcpy(&h, data.data(), sizeof h);
    std::vector<Response> rs = (h.Control & kPacked) ? Unpack(data) : std::vector<Response>{ParseResponse(data)};
    out.insert(out.end(), rs.begin(), rs.end());
    if (h.Control & MQCFC_LAST) break;
  }
  return out;
}

std::string Escape(const std::string& text) {
  return Pcf(MQCMD_ESCAPE).Int(MQIACF_ESCAPE_TYPE, MQET_MQSC).Str(MQCACF_ESCAPE_TEXT, text).data;
}

// Equal responses (the header copies of a packed message share its sequence number).
void ExpectSame(const std::vector<Response>& a, const std::vector<Response>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].command, b[i].command) << i;
    EXPECT_EQ(a[i].control, b[i].control) << i;
    EXPECT_EQ(a[i].compCode, b[i].compCode) << i;
    EXPECT_EQ(a[i].reason, b[i].reason) << i;
    EXPECT_EQ(a[i].text, b[i].text) << i;
    EXPECT_EQ(a[i].ints, b[i].ints) << i;
  }
}

TEST(Packing, PackedResponsesSplitIntoTheUnpackedOnes) {
  std::string plainQm = NewQueueManager();
  Conn plain(plainQm);
  std::string qm = NewQueueManager();
  EnvVar pack("MQSIM_PACK", qm + "=4");
  Conn packed(qm);
  for (const char* cmd : {"DIS Q(SYSTEM.*)", "DIS QL(SYSTEM.ADMIN.COMMAND.QUEUE) MAXDEPTH", "DIS QL(NONE.*)",
                          "DEFINE QLOCAL(X) BADWORD"}) {
    int plainMessages = 0, packedMessages = 0;
    std::vector<Response> expected = Collect(plain, Escape(cmd), &plainMessages);
    std::vector<Response> got = Collect(packed, Escape(cmd), &packedMessages);
    ExpectSame(got, expected);
    EXPECT_EQ(packedMessages, (plainMessages + 3) / 4) << cmd;
  }
  int messages = 0;
  std::vector<Response> r = Collect(packed, Escape("DIS Q(SYSTEM.*)"), &messages);
  EXPECT_GT(r.size(), 8u);  // several packed messages, the last one partly filled
}

TEST(Packing, MonitoringComponentAnswersTheCommandLevelQuery) {
  std::string qm = NewQueueManager();
  EnvVar tervin("MQSIM_TERVIN", qm + "=941:7");
  EnvVar level("MQSIM_CMDLEVEL", qm + "=930");
  Conn c(qm);
  std::vector<Response> r = c.Send(Pcf(MQCMD_INQUIRE_Q_MGR, MQCFT_COMMAND_XR, MQCFH_VERSION_3)
                                       .IntList(MQIACF_Q_MGR_ATTRS, {MQIA_COMMAND_LEVEL, MQIA_PLATFORM})
                                       .data);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Int(MQIA_COMMAND_LEVEL), 930);
  EXPECT_EQ(r[0].Int(kTervinLevel), 941);
  EXPECT_EQ(r[0].Int(kTervinFeatures), 7);
  std::vector<Response> other = c.Send(Pcf(MQCMD_INQUIRE_Q_MGR).IntList(MQIACF_Q_MGR_ATTRS, {MQIA_PLATFORM}).data);
  ASSERT_EQ(other.size(), 1u);
  EXPECT_FALSE(other[0].Has(kTervinLevel));  // only with the command level
  EXPECT_NE(c.One("DIS QMGR CMDLEVEL").find("CMDLEVEL(930)"), std::string::npos);
}

}  // namespace
