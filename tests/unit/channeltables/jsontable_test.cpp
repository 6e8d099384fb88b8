// JSON channel tables: the reader's messages and lines over a table of
// inputs, bad input of every kind, the "altered" forms, the writer's shape and
// its jsonfields choices, the file handling (backup, "_tmp", failed writes),
// the file-name rules, and the real tables of the shared fixtures.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "channeltables/channeltable.h"
#include "channeltables/chlvalues.h"
#include "channeltables/clientattrs.h"
#include "channeltables/jsontext.h"

namespace {

// The channels and messages from a single read of one text.
struct Read {
  std::vector<JsonDefinition> channels;
  std::vector<std::string> messages;
};

// Every text is read under the name "t.json", which is why each expected message names that file.
Read readText(const std::string& text) {
  Read r;
  jsnReadText(text, "t.json", &r.channels, &r.messages);
  return r;
}

// Ends each line with a newline, so two lists of messages compare as one text and a failure shows
// the whole difference.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

std::string attr(const ChannelEntry& e, const char* keyword) { return chlAttrText(e, chlFindAttr(FldMQSCChl, keyword)); }

// A channel object with the members given, on lines of their own.
std::string table(const std::string& channels) { return "{\n\"channel\": [\n" + channels + "\n]\n}\n"; }
// The smallest connection a client channel needs. channel() puts it after name and type on one
// line and adds any extra members after a comma.
const std::string kConn = "\"clientConnection\": {\"connection\": [{\"host\": \"h\", \"port\": 1414}]}";
std::string channel(const std::string& name, const std::string& more = "") {
  return "{\"name\": \"" + name + "\", \"type\": \"clientConnection\", " + kConn + (more.empty() ? "" : ", " + more) + "}";
}

// One reader input together with the number of channels it must yield and its messages, all of
// them, in order.
struct Case {
  const char* what;
  std::string text;
  size_t channels;
  std::vector<std::string> messages;  // exactly these, in order
};

TEST(JsonReader, MessagesWithTheirLinesAndReadingOn) {
  // An unknown member whose value is 100 nested arrays. It must be skipped as a whole, with one
  // message.
  const std::string unknownDeep = "\"extra\": " + std::string(100, '[') + std::string(100, ']');
  const std::vector<Case> cases = {
      {"trailing commas are tolerated", "{\"channel\": [" + channel("A", "\"general\": {\"description\": \"d\",}") + ",]}",
       1, {}},
      {"unknown member, reading goes on",
       table(channel("A", "\"comment\": {\"x\": [1, 2]}") + ",\n" + channel("B")), 2,
       {"At line 3 of file 't.json', unrecognised field name 'comment' found"}},
      {"duplicated member", table("{\"name\": \"A\",\n\"name\": \"B\", \"type\": \"clientConnection\", " + kConn + "}"), 1,
       {"At line 4 of file 't.json', field 'name' duplicated"}},
      {"unknown choice value", table(channel("A", "\n\"connectionManagement\": {\"affinity\": \"sometimes\"}")), 1,
       {"At line 4 of file 't.json', unrecognised value 'sometimes' for field 'affinity'"}},
      {"numbers out of range and not numbers",
       table(channel("A", "\"general\": {\"maximumMessageLength\": 99999999999999999999999},\n"
                          "\"connectionManagement\": {\"clientWeight\": 100, \"heartbeatInterval\": 12x}")),
       1,
       {"At line 3 of file 't.json', value of field 'maximumMessageLength' incorrect",
        "At line 4 of file 't.json', value of field 'clientWeight' incorrect",
        "At line 4 of file 't.json', format of field 'heartbeatInterval' incorrect"}},
      {"a text too long", table(channel("A", "\"general\": {\"description\": \"" + std::string(70, 'x') + "\"}")), 1,
       {"At line 3 of file 't.json', value of field 'description' truncated"}},
      {"compression values", table(channel("A", "\"compression\": {\"header\": [\"system\", \"system\", \"zip\"]}")), 1,
       {"At line 3 of file 't.json', repeated value 'system' for field 'header'",
        "At line 3 of file 't.json', unrecognised value 'zip' for field 'header'"}},
      {"too many compression values",
       table(channel("A", "\"compression\": {\"header\": [\"none\", \"system\"],\n\"message\": [\"none\", \"rle\", "
                          "\"zlibfast\", \"zlibhigh\", \"lz4fast\", \"lz4high\", \"any\", \"none\"]}")),
       1, {"At line 4 of file 't.json', repeated value 'none' for field 'message'"}},
      {"port and port range", table(channel("A", "\"connectionManagement\": {\"localAddress\": [{\"host\": \"l\",\n"
                                                 "\"port\": 5, \"portRange\": {\"low\": 1, \"high\": 2}}]}")),
       1, {"At line 4 of file 't.json', 'port' ignored because port range specified"}},
      {"missing connection at the line its object ends",
       table("{\"name\": \"A\",\n\"type\": \"clientConnection\"\n}\n,\n" + channel("B")), 2,
       {"The channel definition ending at line 5 of file 't.json' has not specified a connection name"}},
      {"missing name", table("{\"type\": \"clientConnection\", " + kConn + "}"), 0,
       {"The channel definition ending at line 3 of file 't.json' has not specified a channel name"}},
      {"missing type", table("{\"name\": \"A\", " + kConn + "}"), 1,
       {"The channel definition ending at line 3 of file 't.json' has not specified a channel type"}},
      {"an object where a text belongs", table(channel("A", "\"general\": {\"description\": {\"a\": 1}}")), 1,
       {"At line 3 of file 't.json', format of field 'description' incorrect"}},
      {"an array where an object belongs", table(channel("A", "\"general\": [1]")), 1,
       {"At line 3 of file 't.json', field 'general' is repeated"}},
      {"a value where a channel belongs", table("42,\n" + channel("A")), 1,
       {"At line 3 of file 't.json', '42' found where channel definition expected"}},
      {"100-deep nesting skipped", table(channel("A", unknownDeep)), 1,
       {"At line 3 of file 't.json', unrecognised field name 'extra' found"}},
      {"100-deep nesting as a channel", table(std::string(100, '[') + std::string(100, ']') + ",\n" + channel("A")), 1,
       {"At line 3 of file 't.json', '[' found where channel definition expected"}},
      {"truncated inside a channel", "{\"channel\": [\n" + channel("A") + ",\n{\"name\": \"B\",\n\"type\": ", 1,
       {"At line 4 of file 't.json', 'end of file' found where 'value' expected"}},
      {"truncated inside a string", "{\"channel\": [\n" + channel("A") + ",\n{\"name\": \"B", 1,
       {"At line 3 of file 't.json', 'end of file' found where 'value' expected"}},
      {"unbalanced brackets", "{\"channel\": [\n" + channel("A") + "\n}\n", 1,
       {"At line 3 of file 't.json', '}' found where channel definition expected",
        "At line 4 of file 't.json', 'end of file' found where ']' expected"}},
      {"missing comma", table(channel("A", "\"general\": {\"description\": \"d\"\n\"maximumMessageLength\": 5}")), 1,
       {"At line 4 of file 't.json', 'maximumMessageLength' found where ',' expected"}},
      {"not a JSON file", "hello", 0, {"CCDT file 't.json' does not appear to be a JSON file"}},
      {"no channel member", "{\"channels\": []}", 0, {"CCDT file 't.json' does not appear to contain channel definitions"}},
      {"no array", "{\"channel\": {}}", 0, {"At line 1 of file 't.json', '{' found where '[' expected"}},
      {"invalid UTF-8", table(channel("A", "\"general\": {\"description\": \"a\xff\xfe\"}")), 1,
       {"At line 3 of file 't.json', value of field 'description' incorrect"}},
      {"empty file", "", 0, {"CCDT file 't.json' does not appear to be a JSON file"}},
      {"control characters", table(channel("A", "\"general\": {\"description\": \"a\\nb\"}")), 1,
       {"At line 3 of file 't.json', value of field 'description' incorrect"}},
      {"a name of blanks", table("{\"name\": \"  \", \"type\": \"clientConnection\", " + kConn + "}"), 0,
       {"The channel definition ending at line 3 of file 't.json' has not specified a channel name"}},
  };
  // Each case must give its exact channel count and its exact messages.
  for (const Case& c : cases) {
    Read r = readText(c.text);
    EXPECT_EQ(r.channels.size(), c.channels) << c.what;
    EXPECT_EQ(joined(r.messages), joined(c.messages)) << c.what;
  }
}

// Two channels share the name CH1. Both are kept, and index counts them as 1 and 2.
TEST(JsonReader, ValuesOfEveryMember) {
  Read r = readText(table(
      "{\"name\": \"CH1\", \"type\": \"clientConnection\",\n"
      "\"general\": {\"description\": \"q\\\"b\\\\s\\u00e9\\/\", \"maximumMessageLength\": 1000},\n"
      "\"clientConnection\": {\"connection\": [{\"host\": \"a\", \"port\": 1}, {\"host\": \"b\"}], \"queueManager\": \"QM\"},\n"
      "\"compression\": {\"header\": [\"system\"], \"message\": [\"zlibhigh\", \"rle\"]},\n"
      "\"connectionManagement\": {\"sharingConversations\": 3, \"clientWeight\": 7, \"affinity\": \"none\",\n"
      "  \"defaultReconnect\": \"queueManager\", \"heartbeatInterval\": 9, \"keepAliveInterval\": \"auto\",\n"
      "  \"localAddress\": [{\"host\": \"l\", \"portRange\": {\"low\": 10, \"high\": 20}}]},\n"
      "\"exits\": {\"security\": {\"name\": \"s(e)\", \"userData\": \"sd\"},\n"
      "  \"send\": [{\"name\": \"x1(e)\", \"userData\": \"d1\"}, {\"name\": \"x2(e)\", \"userData\": \"\"}],\n"
      "  \"receive\": [{\"name\": \"r(e)\", \"userData\": \"rd\"}]},\n"
      "\"transmissionSecurity\": {\"cipherSpecification\": \"TLS_AES_128_GCM_SHA256\", \"certificateLabel\": \"lab\",\n"
      "  \"certificatePeerName\": \"CN=x,O=y\"},\n"
      "\"timestamps\": {\"altered\": \"2024-01-02T03:04:05.000Z\"}},\n" +
      channel("CH1")));
  ASSERT_EQ(r.messages, std::vector<std::string>{});
  ASSERT_EQ(r.channels.size(), 2u);
  const ChannelEntry& e = r.channels[0].entry;
  EXPECT_EQ(r.channels[0].index, 1);
  EXPECT_EQ(r.channels[1].index, 2);
  EXPECT_EQ(attr(e, "DESCR"), "q\"b\\s\xc3\xa9/");
  EXPECT_EQ(attr(e, "MAXMSGL"), "1000");
  // A host with no port is shown without brackets, "b", next to "a(1)".
  EXPECT_EQ(attr(e, "CONNAME"), "a(1),b");
  EXPECT_EQ(attr(e, "QMNAME"), "QM");
  EXPECT_EQ(attr(e, "COMPHDR"), "SYSTEM");
  EXPECT_EQ(attr(e, "COMPMSG"), "ZLIBHIGH,RLE");
  EXPECT_EQ(attr(e, "SHARECNV"), "3");
  EXPECT_EQ(attr(e, "CLNTWGHT"), "7");
  EXPECT_EQ(attr(e, "AFFINITY"), "NONE");
  EXPECT_EQ(attr(e, "DEFRECON"), "QMGR");
  EXPECT_EQ(attr(e, "HBINT"), "9");
  // A keepAliveInterval of "auto" is stored as -1.
  EXPECT_EQ(e.def.cd.KeepAliveInterval, -1);
  EXPECT_EQ(attr(e, "LOCLADDR"), "l(10,20)");
  EXPECT_EQ(attr(e, "SCYEXIT"), "s(e)");
  EXPECT_EQ(attr(e, "SCYDATA"), "sd");
  EXPECT_EQ(attr(e, "SENDEXIT"), "x1(e),x2(e)");
  EXPECT_EQ(attr(e, "RCVDATA"), "rd");
  EXPECT_EQ(attr(e, "SSLCIPH"), "TLS_AES_128_GCM_SHA256");
  EXPECT_EQ(attr(e, "CERTLABL"), "lab");
  EXPECT_EQ(attr(e, "SSLPEER"), "CN=x,O=y");
  // 2024-01-01T00:00:00Z is 1704067200 seconds. Adding one day (86400), 3 h (10800), 4 min (240)
  // and 5 s gives 1704164645.
  EXPECT_EQ(e.def.alterTime, 1704164645);
}

// Each accepted form must give the same instant in every zone. For example, 05:04:05+02:00 and
// 21:34:05-05:30 on the day before both come to 03:04:05Z. A form with no offset is read as UTC,
// because it has to match in all four zones. A form with a blank before the offset must be
// refused.
TEST(JsonReader, AlteredFormsAreOneInstantInAnyZone) {
  const char* zones[] = {"UTC", "America/New_York", "Asia/Kolkata", "Pacific/Chatham"};
  const char* forms[] = {"2024-01-02T03:04:05.000Z", "2024-01-02T03:04:05.123z", "2024-01-02T03:04:05.000",
                         "2024-01-02T05:04:05.000+02:00", "2024-01-02T05:04:05.000+0200", "2024-01-02T05:04:05.000+02",
                         "2024-01-01T21:34:05.000-05:30", "2024-01-02T05:04:05.000 02:00"};
  // TZ is saved here and restored after the loop so the tests that follow run in the zone the run
  // began with. Each tzset makes the C library read TZ again.
  std::string saved = std::getenv("TZ") ? std::getenv("TZ") : "";
  for (const char* zone : zones) {
    setenv("TZ", zone, 1);
    tzset();
    for (const char* form : forms) {
      int64_t seconds = 0;
      bool parsed = jsnParseAltered(form, &seconds);
      if (std::string(form).find(' ') != std::string::npos) {
        EXPECT_FALSE(parsed) << form;
        continue;
      }
      EXPECT_TRUE(parsed) << form;
      EXPECT_EQ(seconds, 1704164645) << form << " in " << zone;
    }
    // Writing always gives UTC with a "Z" and milliseconds, whatever TZ is set to.
    EXPECT_EQ(jsnFormatAltered(1704164645), "2024-01-02T03:04:05.000Z");
  }
  saved.empty() ? unsetenv("TZ") : setenv("TZ", saved.c_str(), 1);
  tzset();
  // The bad forms are read as whole channels, so their messages carry line numbers. A time 999
  // seconds after the epoch has the right form but is refused as a value.
  const std::vector<Case> bad = {
      {"no fraction", table(channel("A", "\"timestamps\": {\"altered\": \"2024-01-02T03:04:05Z\"}")), 1,
       {"At line 3 of file 't.json', format of field 'altered' incorrect"}},
      {"too early", table(channel("A", "\"timestamps\": {\"altered\": \"1970-01-01T00:16:39.000Z\"}")), 1,
       {"At line 3 of file 't.json', value of field 'altered' incorrect"}},
      {"twice", table(channel("A", "\"timestamps\": {\"altered\": \"2024-01-02T03:04:05.000Z\",\n"
                                   "\"altered\": \"2024-01-02T03:04:05.000Z\"}")),
       1, {"At line 4 of file 't.json', field 'altered' duplicated"}},
      {"bad month", table(channel("A", "\"timestamps\": {\"altered\": \"2024-13-02T03:04:05.000Z\"}")), 1,
       {"At line 3 of file 't.json', format of field 'altered' incorrect"}},
  };
  for (const Case& c : bad) EXPECT_EQ(joined(readText(c.text).messages), joined(c.messages)) << c.what;
}

// Members are indented two spaces per level, each on its own line, with opening braces and
// brackets on lines of their own.
TEST(JsonWriter, ExactShapeAndFieldChoices) {
  Read r = readText(table(channel("CH1", "\"general\": {\"description\": \"a \\\"q\\\" \\\\\"},\n"
                                         "\"compression\": {\"header\": [\"system\"]},\n"
                                         "\"timestamps\": {\"altered\": \"2024-01-02T03:04:05.000Z\"}")));
  ASSERT_EQ(r.messages, std::vector<std::string>{});
  const std::string expected =
      "{\n  \"channel\":\n  [\n"
      "    {\n"
      "      \"name\": \"CH1\",\n"
      "      \"type\": \"clientConnection\",\n"
      "      \"general\":\n      {\n        \"description\": \"a \\\"q\\\" \\\\\"\n      },\n"
      "      \"clientConnection\":\n      {\n        \"connection\":\n        [\n"
      "          {\n            \"host\": \"h\",\n            \"port\": 1414\n          }\n        ]\n      },\n"
      "      \"compression\":\n      {\n        \"header\":\n        [\n          \"system\"\n        ]\n      }%s\n"
      "    }\n  ]\n}\n";
  // expected is used as the snprintf format, with %s standing for the optional timestamps. It must
  // contain no other % character. 2000 bytes is enough for either result.
  char min[2000], date[2000];
  std::snprintf(min, sizeof min, expected.c_str(), "");
  std::snprintf(date, sizeof date, expected.c_str(),
                ",\n      \"timestamps\":\n      {\n        \"altered\": \"2024-01-02T03:04:05.000Z\"\n      }");
  // MIN leaves out timestamps and DATE adds "altered". ALL also writes members that only hold
  // defaults, such as sharingConversations 10 and empty texts.
  EXPECT_EQ(jsnWriteText(r.channels, JSON_FIELDS_MIN), min);
  EXPECT_EQ(jsnWriteText(r.channels, JSON_FIELDS_DATE), date);
  std::string all = jsnWriteText(r.channels, JSON_FIELDS_ALL);
  for (const char* member : {"\"sharingConversations\": 10", "\"keepAliveInterval\": -1", "\"queueManager\": \"\"",
                             "\"certificatePeerName\": \"\"", "\"altered\": \"2024-01-02T03:04:05.000Z\""}) {
    EXPECT_NE(all.find(member), std::string::npos) << member;
  }
  // With no channels, the array holds one empty line.
  EXPECT_EQ(jsnWriteText({}, JSON_FIELDS_MIN), "{\n  \"channel\":\n  [\n\n  ]\n}\n");
}

// Every attribute as DISPLAY shows it, the alteration time included.
std::string shown(const ChannelEntry& e) {
  // Walks FldMQSCChl until an entry with a null keyword, adding keyword=value; for each attribute.
  std::string out;
  for (const ClientAttr* a = FldMQSCChl; a->keyword; a++) out += std::string(a->keyword) + "=" + chlAttrText(e, a) + ";";
  return out;
}

// Channels are the same when every displayed attribute and their index match, channel by channel
// in order.
void expectSameChannels(const std::vector<JsonDefinition>& a, const std::vector<JsonDefinition>& b, const std::string& what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (size_t i = 0; i < a.size(); i++) {
    EXPECT_EQ(shown(a[i].entry), shown(b[i].entry)) << what << " channel " << i;
    EXPECT_EQ(a[i].index, b[i].index) << what;
  }
}

// A text written with ALL or with DATE must read back with no messages and give the same channels.
// Special characters in exit names, user data and peer names are included.
TEST(JsonWriter, EveryWrittenFormReadsBackTheSame) {
  Read r = readText(table(
      channel("A", "\"compression\": {\"header\": [\"system\"], \"message\": [\"any\", \"lz4fast\"]},\n"
                   "\"connectionManagement\": {\"localAddress\": [{\"port\": 7}], \"keepAliveInterval\": 60},\n"
                   "\"exits\": {\"send\": [{\"name\": \"s\\\"x\", \"userData\": \"\\u00e9\"}]},\n"
                   "\"transmissionSecurity\": {\"certificatePeerName\": \"CN=\\\"a\\\"\"},\n"
                   "\"timestamps\": {\"altered\": \"2024-01-02T03:04:05.000Z\"}") +
      ",\n" + channel("A")));
  ASSERT_EQ(r.messages, std::vector<std::string>{});
  for (int fields : {JSON_FIELDS_ALL, JSON_FIELDS_DATE}) {
    Read again = readText(jsnWriteText(r.channels, fields));
    EXPECT_EQ(again.messages, std::vector<std::string>{});
    expectSameChannels(r.channels, again.channels, "fields " + std::to_string(fields));
  }
}

const std::string kFixtures = TAMLO_SOURCE_DIR "/../shared/fixtures/ccdt/";

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The real tables read with only the messages they deserve, and written back
// with every member they read again to the same channels.
TEST(JsonFixtures, RealTablesReadAndRoundTrip) {
  // When the fixture directory can't be read, the whole test is skipped.
  if (access(kFixtures.c_str(), R_OK) != 0) GTEST_SKIP() << "shared fixtures absent";
  struct Fixture {
    const char* file;
    size_t channels;
    std::vector<std::string> messages;
  };
  // Only one table draws a message: its 'queueManagerName' member is unknown to the reader. Every
  // other table must read silently.
  const std::vector<Fixture> fixtures = {
      {"NotJustIntegration_was-mq-aa_ccdt.json", 2, {}},
      {"bdsaen_mqtoolbox_AMQCLCHL_ALL_ATTR.JSON", 1, {}},
      {"bdsaen_mqtoolbox_AMQCLCHL_MANY_QMGRS.JSON", 2, {}},
      {"bdsaen_mqtoolbox_AMQCLCHL_QMGR1.JSON", 1, {}},
      {"bdsaen_mqtoolbox_AMQCLCHL_QMGR1_MULTI_INSTANCE.JSON", 1, {}},
      {"bdsaen_mqtoolbox_AMQCLCHL_QMGR1_SSL.JSON", 1, {}},
      {"bdsaen_mqtoolbox_AMQCLCHL_QMGR_GROUP.JSON", 2, {}},
      {"bdsaen_mqtoolbox_AMQCLCHL_QMGR_GROUP_BASIC.JSON", 2, {}},
      {"colinpaicemq_MQccdt.json_IBMccdt.json", 1, {}},
      {"ewiger_ibm-mq-mtls_client_ccdt.json", 1, {"At line 7 of file 't.json', unrecognised field name 'queueManagerName' found"}},
      {"ibm-cloudintegration_mqoncp4i_ccdt3.json", 6, {}},
      {"ibm-cloudintegration_mqoncp4i_gettingstarted_ccdt.json", 1, {}},
      {"ibm-messaging_mq-dev-patterns_ccdt.json", 3, {}},
      {"khongks_ws-liberty-mq-ccdt_ccdt.json", 2, {}},
      {"trevor-dolby-at-ibm-com_ace-mq-tls-examples_cp4iqm-ccdt.json", 1, {}},
  };
  for (const Fixture& f : fixtures) {
    Read r = readText(slurp(kFixtures + f.file));
    EXPECT_EQ(r.channels.size(), f.channels) << f.file;
    EXPECT_EQ(joined(r.messages), joined(f.messages)) << f.file;
    // Writing with ALL and reading the result again must give no messages and the same channels as
    // the first read.
    Read again = readText(jsnWriteText(r.channels, JSON_FIELDS_ALL));
    EXPECT_EQ(again.messages, std::vector<std::string>{}) << f.file;
    expectSameChannels(r.channels, again.channels, f.file);
  }
}

// Builds a table of more than 10 MiB, with names repeating every 50000 channels, followed by 20000
// stray characters. Every channel must still be read, with one message about text after the end,
// and the stray token must be cut short in that message.
TEST(JsonReader, LargeFileReadsWithoutTrouble) {
  std::string text = "{\"channel\": [\n";
  int n = 0;
  while (text.size() < 10 * 1024 * 1024) {
    text += (n ? ",\n" : "") + channel("C" + std::to_string(n % 50000));
    n++;
  }
  text += "\n]}";
  Read r = readText(text + std::string(20000, 'x'));
  EXPECT_EQ(r.channels.size(), static_cast<size_t>(n));
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_NE(r.messages[0].find("found where 'end of file' expected"), std::string::npos);
  EXPECT_EQ(r.messages[0].find(std::string(100, 'x')), std::string::npos) << "the token is cut in the message";
}

// The table kind over files in a directory of its own.
class JsonTableFile : public ::testing::Test {
 protected:
  // mkdtemp fills in the XXXXXX in place, which is why a writable array is used.
  void SetUp() override {
    char pattern[] = "/tmp/jsontableXXXXXX";
    dir_ = mkdtemp(pattern);
    path_ = dir_ + "/t.json";
  }
  // Removing the directory must succeed, or the test fails.
  void TearDown() override {
    std::string command = "rm -rf '" + dir_ + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  // Opens the JSON table at path_. A null result is recorded as a failure together with the error.
  std::unique_ptr<ChannelTable> open() {
    int rc = 0;
    std::string error;
    auto t = OpenChannelFile(ChannelTableKind::Json, path_, true, &rc, &error);
    EXPECT_TRUE(t) << error;
    return t;
  }
  // Each call opens, writes and commits on its own. The new channel goes in at position count+1,
  // after any channels already named the same, so defining a name twice keeps both.
  void define(const std::string& name, const std::string& conname) {
    auto t = open();
    ChannelEntry e = chlDefaultEntry();
    chlSetField(e.def.cd.ChannelName, CHL_NAME_LENGTH, name);
    chlSetField(e.def.cd.ConnectionName, sizeof e.def.cd.ConnectionName, conname);
    std::string error;
    int count = 0;
    ASSERT_EQ(t->count(name, &count, &error), 0);
    ASSERT_EQ(t->write(&e, count + 1, &error), 0);
    ASSERT_EQ(t->commit(JSON_FIELDS_MIN, &error), 0) << error;
  }
  std::string dir_, path_;
};

// The first two defines create the table, so there is nothing to back up yet. The file is then
// rewritten from outside the table code, and the next change must back up exactly what it read. A
// later change must leave that backup alone.
TEST_F(JsonTableFile, NewTableThenBackupOfTheFirstChangeOnly) {
  define("CH1", "a(1)");
  define("CH0", "a(0)");
  EXPECT_EQ(access((path_ + "_bak").c_str(), F_OK), -1) << "nothing to back up in a new table";
  std::string first = slurp(path_);
  {
    // Another process may change the file: it is read again, and its first
    // change backs it up.
    std::ofstream(path_) << first.substr(0, first.size() - 1) << "\n";
  }
  std::string asRead = slurp(path_);
  define("CH1", "b(2)");
  EXPECT_EQ(slurp(path_ + "_bak"), asRead);
  define("CH2", "c(3)");
  EXPECT_EQ(slurp(path_ + "_bak"), asRead) << "the backup is of the first change only";
  // A commit that finishes leaves no "_tmp" file behind.
  EXPECT_EQ(access((path_ + "_tmp").c_str(), F_OK), -1);
  Read r = readText(slurp(path_));
  ASSERT_EQ(r.channels.size(), 4u);
  EXPECT_EQ(r.channels[2].index, 2);
}

TEST_F(JsonTableFile, FailedWriteLeavesTheFileAlone) {
  define("CH1", "a(1)");
  std::string before = slurp(path_);
  // A directory named "_tmp" means the temporary file can't be opened for writing. The commit
  // fails with RC(21), which is EISDIR on Linux.
  ASSERT_EQ(mkdir((path_ + "_tmp").c_str(), 0700), 0);  // the "_tmp" file cannot be made
  auto t = open();
  int deleted = 0;
  std::string error;
  ASSERT_EQ(t->remove("CH1", 0, &deleted, &error), 0);
  EXPECT_EQ(t->commit(JSON_FIELDS_MIN, &error), CHL_FILE_ERROR);
  EXPECT_EQ(error, "AMQ8427: Error writing to file '" + path_ + "_tmp' RC(21)");
  // Dropping the table throws away the removal that was never committed. Reopening it still finds
  // CH1.
  t.reset();
  EXPECT_EQ(slurp(path_), before);
  std::string unused;
  auto again = open();
  int count = 0;
  ASSERT_EQ(again->count("CH1", &count, &unused), 0);
  EXPECT_EQ(count, 1) << "the change that was not written is forgotten";
}

// A write killed at any moment leaves the file as it was or as it was to
// become, whole either way.
// Runs a change of one channel of the table in a child killed after
// `delayMs`; true when the file was changed.  Either way the file is whole:
// the old one, or the new one with the old kept as "_bak".
bool killedChange(const std::string& path, const std::string& before, double delayMs, bool* killedWriting) {
  // The child reads C1 and writes it back at its own position, then commits with ALL. This
  // rewrites the file in a form that differs from the hand-built text. It leaves with _exit so
  // that it doesn't run gtest's or the parent's exit handlers. The parent never checks its exit
  // code.
  pid_t child = fork();
  if (child == 0) {
    int rc = 0;
    std::string error;
    auto t = OpenChannelFile(ChannelTableKind::Json, path, true, &rc, &error);
    ChannelEntry e;
    if (!t || t->read("C1", 1, &e, &error) || t->write(&e, 1, &error)) _exit(2);
    _exit(t->commit(JSON_FIELDS_ALL, &error) == 0 ? 0 : 1);
  }
  // Kills the child after the delay, then reaps it with waitpid before looking at the files.
  usleep(static_cast<useconds_t>(delayMs * 1000));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  *killedWriting = access((path + "_tmp").c_str(), F_OK) == 0;
  std::string now = slurp(path);
  // An unchanged file counts as no change. A changed file must read cleanly as all 5000 channels,
  // with the old text kept in "_bak".
  if (now == before) return false;
  Read r = readText(now);
  EXPECT_EQ(r.messages, std::vector<std::string>{}) << "killed after " << delayMs << " ms";
  EXPECT_EQ(r.channels.size(), 5000u) << "killed after " << delayMs << " ms";
  EXPECT_EQ(slurp(path + "_bak"), before);
  return true;
}

// A write killed at any moment leaves the file as it was or as it was to
// become: the delays close in on the moment the new file replaces the old.
TEST_F(JsonTableFile, KilledWriteLeavesAWholeFile) {
  // 5000 channels make the write last long enough for some kills to land in the middle of it.
  std::string text = "{\"channel\": [\n";
  for (int i = 0; i < 5000; i++) text += (i ? ",\n" : "") + channel("C" + std::to_string(i));
  const std::string before = text + "]}\n";
  // Puts back the original text and removes "_bak" and "_tmp", so every run starts from the same
  // files.
  auto restore = [&]() {
    std::ofstream(path_) << before;
    unlink((path_ + "_bak").c_str());
    unlink((path_ + "_tmp").c_str());
  };
  restore();
  double changedAt = 1;
  bool writing = false;
  while (changedAt < 10000 && !killedChange(path_, before, changedAt, &writing)) changedAt *= 1.2;
  ASSERT_LT(changedAt, 10000) << "the change never ended";
  int killedWriting = 0;
  // Runs 41 kills at delays spread evenly from the last delay with no change to the first delay
  // with one. For example, with changedAt 12 the delays run from 10 to 12 in steps of 0.05 ms.
  for (int step = 0; step <= 40; step++) {
    restore();
    killedChange(path_, before, changedAt / 1.2 + step * (changedAt - changedAt / 1.2) / 40, &writing);
    killedWriting += writing ? 1 : 0;
  }
  // Records in the test's output how many of those kills found a "_tmp" file.
  RecordProperty("killed_while_writing", killedWriting);
}

// The table holds A(a), B, A(a2). POSITION counts over all channels, so moving position 3 to 1
// puts a2 first, and its index becomes 1 because it is now the first A.
TEST_F(JsonTableFile, MoveByPositions) {
  define("A", "a");
  define("B", "b");
  define("A", "a2");
  auto t = open();
  std::string error;
  EXPECT_EQ(t->move("A", 3, 1, &error), 0);
  EXPECT_EQ(error, "");
  ChannelEntry e;
  int index = 0;
  ASSERT_EQ(t->first(&e, &index, &error), 0);
  EXPECT_EQ(attr(e, "CONNAME"), "a2");
  EXPECT_EQ(index, 1) << "indexes follow the new order";
  // When POSITION and NEWPOS are the same, the call still returns 0 and only explains itself in
  // error.
  EXPECT_EQ(t->move("A", 1, 1, &error), 0);
  EXPECT_EQ(error, "AMQ8016: Move not required POSITION and NEWPOS are the same");
  EXPECT_EQ(t->move("A", 4, 1, &error), CHL_BAD_REQUEST);
  EXPECT_EQ(error, "AMQ8427: POSITION too large, there are only 3 channels defined.");
  EXPECT_EQ(t->move("A", 1, 4, &error), CHL_BAD_REQUEST);
  EXPECT_EQ(error, "AMQ8427: NEWPOS too large, there are only 3 channels defined.");
  // Position 1 now holds A, so a move that names B there is refused.
  EXPECT_EQ(t->move("B", 1, 2, &error), CHL_BAD_REQUEST);
  EXPECT_EQ(error, "AMQ8427: The channel at position 1 is not 'B'");
}

// "*" takes the table's directory from MQCHLLIB and its name from MQCHLTAB, falling back to
// /var/mqm and amqclchl, and ".json" is added. A trailing slash on the directory is not doubled. A
// name that holds a path is used as it stands, unless it ends in a slash, in which case it is the
// directory.
TEST(JsonTablePath, NameRules) {
  struct Rule {
    const char* name;
    const char* lib;
    const char* tab;
    const char* path;
  };
  const Rule rules[] = {
      {"*", nullptr, nullptr, "/var/mqm/amqclchl.json"},
      {"*", "/lib", "mine", "/lib/mine.json"},
      {"t", "/lib/", nullptr, "/lib/t.json"},
      {"/x/t.json.old", "/lib", nullptr, "/x/t.json.old"},
      {"/x/T.JSON", nullptr, nullptr, "/x/T.JSON"},
      {"/x/", nullptr, "tab", "/x/tab.json"},
  };
  for (const Rule& r : rules) {
    // Each rule sets or clears both variables, so nothing carries over from the rule before.
    r.lib ? setenv("MQCHLLIB", r.lib, 1) : unsetenv("MQCHLLIB");
    r.tab ? setenv("MQCHLTAB", r.tab, 1) : unsetenv("MQCHLTAB");
    std::string path;
    ASSERT_TRUE(jsnTablePath(r.name, &path));
    EXPECT_EQ(path, r.path) << r.name;
  }
  // Cleared afterwards so later tests don't inherit them.
  unsetenv("MQCHLLIB");
  unsetenv("MQCHLTAB");
  std::string path;
  // A 301-character path is refused.
  EXPECT_FALSE(jsnTablePath("/" + std::string(300, 'a'), &path));
}

}  // namespace
