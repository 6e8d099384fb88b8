// The element tables of JSON channel tables, in the order members are
// written.
#include "channeltables/jsonelements.h"

#include "channeltables/mqcdlayout.h"
#include "mqi/parameters.h"
#include "mqi/values.h"

namespace {

// The offset of an MQCD field inside ChannelDefinition, adding the offset of its cd member.
#define CD(field) offsetof(ChannelDefinition, cd) + offsetof(MQCD, field)
// Text fields of the definition use the whole MQCD field size.
#define TEXT(field) JsonTarget::Definition, CD(field), static_cast<int32_t>(sizeof(MQCD::field))
// Number fields of the definition give a count of 1 for one MQLONG.
#define LONG(field) JsonTarget::Definition, CD(field), 1
#define ITEM(field) JsonTarget::Item, offsetof(JsonItem, field)
// JsonItem text keeps one byte back from its size, leaving room for a terminator.
#define ITEM_TEXT(field) ITEM(field), static_cast<int32_t>(sizeof(JsonItem::field) - 1)
// Offset 0 and size 0, for elements whose data come from a nested table or a JsonSpecial handler
// instead of one field.
#define NONE JsonTarget::Definition, 0, 0

constexpr int32_t kMaxLong = 999999999;
constexpr int32_t kMaxPort = 65535;

// Choice tables end at a null name. Only one channel type is listed, so any other type name finds
// no choice.
const JsonChoice kTypes[] = {{"clientConnection", MQCHT_CLNTCONN}, {nullptr, 0}};
const JsonChoice kAffinity[] = {{"none", MQCAFTY_NONE}, {"preferred", MQCAFTY_PREFERRED}, {nullptr, 0}};
const JsonChoice kReconnect[] = {
    {"no", MQRCN_NO}, {"yes", MQRCN_YES}, {"queueManager", MQRCN_Q_MGR}, {"disabled", MQRCN_DISABLED}, {nullptr, 0}};
// "auto" stands for -1, which is why keepAliveInterval's minimum is -1 while the other numbers
// start at 0.
const JsonChoice kKeepAlive[] = {{"auto", -1}, {nullptr, 0}};

// Each element table ends with an empty {} entry. The fields run: kind, name, children, choices,
// parameter code, target, offset, size, minimum, maximum, special handling.
const JsonElement kGeneral[] = {
    {JsonKind::Text, "description", nullptr, nullptr, MQCACH_DESC, TEXT(Desc), 0, 0, JsonSpecial::None},
    {JsonKind::Number, "maximumMessageLength", nullptr, nullptr, MQIACH_MAX_MSG_LENGTH, LONG(MaxMsgLength), 0, 104857600, JsonSpecial::None},
    {}};

// Host and port go into a JsonItem, one per array member. They carry parameter code 0 because the
// parent element holds MQCACH_CONNECTION_NAME.
const JsonElement kHostPort[] = {
    {JsonKind::Text, "host", nullptr, nullptr, 0, ITEM_TEXT(host), 0, 0, JsonSpecial::None},
    {JsonKind::Number, "port", nullptr, nullptr, 0, ITEM(port), 1, 0, kMaxPort, JsonSpecial::None},
    {}};

const JsonElement kClientConnection[] = {
    {JsonKind::ObjectArray, "connection", kHostPort, nullptr, MQCACH_CONNECTION_NAME, NONE, 0, 0, JsonSpecial::Connections},
    {JsonKind::Text, "queueManager", nullptr, nullptr, MQCA_Q_MGR_NAME, TEXT(QMgrName), 0, 0, JsonSpecial::None},
    {}};

const JsonElement kCompression[] = {
    {JsonKind::ChoiceList, "header", nullptr, JsonHeaderCompression, MQIACH_HDR_COMPRESSION, JsonTarget::Definition, CD(HdrCompList), 2, 0, 0, JsonSpecial::None},
    {JsonKind::ChoiceList, "message", nullptr, JsonMessageCompression, MQIACH_MSG_COMPRESSION, JsonTarget::Definition, CD(MsgCompList), 16, 0, 0, JsonSpecial::None},
    {}};

// Both ends of the range are limited to 0..65535. The range is nested under localAddress through
// the PortRange handling.
const JsonElement kPortRange[] = {
    {JsonKind::Number, "low", nullptr, nullptr, 0, ITEM(low), 1, 0, kMaxPort, JsonSpecial::None},
    {JsonKind::Number, "high", nullptr, nullptr, 0, ITEM(high), 1, 0, kMaxPort, JsonSpecial::None},
    {}};

const JsonElement kLocalAddress[] = {
    {JsonKind::Text, "host", nullptr, nullptr, 0, ITEM_TEXT(host), 0, 0, JsonSpecial::None},
    {JsonKind::Number, "port", nullptr, nullptr, 0, ITEM(port), 1, 0, kMaxPort, JsonSpecial::None},
    {JsonKind::Object, "portRange", kPortRange, nullptr, 0, NONE, 0, 0, JsonSpecial::PortRange},
    {}};

const JsonElement kConnectionManagement[] = {
    {JsonKind::Number, "sharingConversations", nullptr, nullptr, MQIACH_SHARING_CONVERSATIONS, LONG(SharingConversations), 0, kMaxLong, JsonSpecial::None},
    {JsonKind::Number, "clientWeight", nullptr, nullptr, MQIACH_CLIENT_CHANNEL_WEIGHT, LONG(ClientChannelWeight), 0, 99, JsonSpecial::None},
    {JsonKind::Choice, "affinity", nullptr, kAffinity, MQIACH_CONNECTION_AFFINITY, LONG(ConnectionAffinity), 0, 0, JsonSpecial::None},
    {JsonKind::Choice, "defaultReconnect", nullptr, kReconnect, MQIACH_DEF_RECONNECT, LONG(DefReconnect), 0, 0, JsonSpecial::None},
    {JsonKind::Number, "disconnectInterval", nullptr, nullptr, MQIACH_DISC_INTERVAL, LONG(DiscInterval), 0, 999999, JsonSpecial::None},
    {JsonKind::Number, "heartbeatInterval", nullptr, nullptr, MQIACH_HB_INTERVAL, LONG(HeartbeatInterval), 0, 999999, JsonSpecial::None},
    {JsonKind::NumberOrChoice, "keepAliveInterval", nullptr, kKeepAlive, MQIACH_KEEP_ALIVE_INTERVAL, LONG(KeepAliveInterval), -1, 99999, JsonSpecial::None},
    {JsonKind::ObjectArray, "localAddress", kLocalAddress, nullptr, MQCACH_LOCAL_ADDRESS, NONE, 0, 0, JsonSpecial::LocalAddresses},
    {}};

// Each exit is a name and user data in a JsonItem. "security" is a single object, while "send" and
// "receive" are arrays of them.
const JsonElement kExit[] = {
    {JsonKind::Text, "name", nullptr, nullptr, 0, ITEM_TEXT(name), 0, 0, JsonSpecial::None},
    {JsonKind::Text, "userData", nullptr, nullptr, 0, ITEM_TEXT(userData), 0, 0, JsonSpecial::None},
    {}};

const JsonElement kExits[] = {
    {JsonKind::Object, "security", kExit, nullptr, MQCACH_SEC_EXIT_NAME, NONE, 0, 0, JsonSpecial::SecurityExit},
    {JsonKind::ObjectArray, "send", kExit, nullptr, MQCACH_SEND_EXIT_NAME, NONE, 0, 0, JsonSpecial::SendExits},
    {JsonKind::ObjectArray, "receive", kExit, nullptr, MQCACH_RCV_EXIT_NAME, NONE, 0, 0, JsonSpecial::ReceiveExits},
    {}};

// The peer name and the alteration time below have no field target; their Special handlers produce
// and read them.
const JsonElement kTransmissionSecurity[] = {
    {JsonKind::Text, "cipherSpecification", nullptr, nullptr, MQCACH_SSL_CIPHER_SPEC, TEXT(SSLCipherSpec), 0, 0, JsonSpecial::None},
    {JsonKind::Text, "certificateLabel", nullptr, nullptr, MQCA_CERT_LABEL, TEXT(CertificateLabel), 0, 0, JsonSpecial::None},
    {JsonKind::Special, "certificatePeerName", nullptr, nullptr, MQCACH_SSL_PEER_NAME, NONE, 0, 0, JsonSpecial::PeerName},
    {}};

const JsonElement kTimestamps[] = {
    {JsonKind::Special, "altered", nullptr, nullptr, MQCA_ALTERATION_DATE, NONE, 0, 0, JsonSpecial::Altered},
    {}};

}  // namespace

// Header compression offers only two choices, against the longer list for messages below.
const JsonChoice JsonHeaderCompression[] = {{"none", MQCOMPRESS_NONE}, {"system", MQCOMPRESS_SYSTEM}, {nullptr, 0}};
// The names of the Part's four, then those of the later MQ compressions so no
// value of a definition is lost.
const JsonChoice JsonMessageCompression[] = {
    {"none", MQCOMPRESS_NONE},         {"rle", MQCOMPRESS_RLE},         {"zlibfast", MQCOMPRESS_ZLIBFAST},
    {"zlibhigh", MQCOMPRESS_ZLIBHIGH}, {"lz4fast", MQCOMPRESS_LZ4FAST}, {"lz4high", MQCOMPRESS_LZ4HIGH},
    {"any", MQCOMPRESS_ANY},           {nullptr, 0}};

// The top level starts with the name and type and groups everything else into nested objects,
// written in this order.
const JsonElement JsonChannelElements[] = {
    {JsonKind::Text, "name", nullptr, nullptr, MQCACH_CHANNEL_NAME, TEXT(ChannelName), 0, 0, JsonSpecial::None},
    {JsonKind::Choice, "type", nullptr, kTypes, MQIACH_CHANNEL_TYPE, LONG(ChannelType), 0, 0, JsonSpecial::None},
    {JsonKind::Object, "general", kGeneral, nullptr, 0, NONE, 0, 0, JsonSpecial::None},
    {JsonKind::Object, "clientConnection", kClientConnection, nullptr, 0, NONE, 0, 0, JsonSpecial::None},
    {JsonKind::Object, "compression", kCompression, nullptr, 0, NONE, 0, 0, JsonSpecial::None},
    {JsonKind::Object, "connectionManagement", kConnectionManagement, nullptr, 0, NONE, 0, 0, JsonSpecial::None},
    {JsonKind::Object, "exits", kExits, nullptr, 0, NONE, 0, 0, JsonSpecial::None},
    {JsonKind::Object, "transmissionSecurity", kTransmissionSecurity, nullptr, 0, NONE, 0, 0, JsonSpecial::None},
    {JsonKind::Object, "timestamps", kTimestamps, nullptr, 0, NONE, 0, 0, JsonSpecial::None},
    {}};
