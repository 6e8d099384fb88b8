// Client channel fields of the companion configuration file.
#include <cstddef>

#include "auxiliary/companionfields.h"
#include "mqi/cd.h"
#include "mqi/parameters.h"

namespace {

using K = CompanionFieldKind;
using S = CompanionSlot;

// Integer fields are 4 bytes, the width storeValue copies into the MQCD at the offset.
#define INT(id, field) {id, K::Integer, offsetof(MQCD, field), 4, S::None}
// The size is the width of the blank-padded MQCD field, which setText hands to cslSetMQField;
// ConnectionName alone goes through cslSetConnectionName instead.
#define TEXT(id, field) {id, K::Text, offsetof(MQCD, field), sizeof(MQCD::field), S::None}
// Here n is the most entries kept: readList still reads every listed value but stores only the
// first n, each 4 bytes past the previous one. For example, "3 1 2 3" for HdrCompList (n = 2)
// fills two entries and skips the third.
#define INTS(id, field, n) {id, K::IntegerList, offsetof(MQCD, field), n, S::None}
// Offset and size are unused; the slot picks, through exitList, which entry array and count to
// fill, up to COMPANION_MAX_EXITS entries. Any other slot value would land on the receive
// user-data list.
#define LIST(id, slot) {id, K::TextList, 0, 0, slot}
// The slot picks, through ownText, the entry string that takes the value whole, outside the MQCD.
#define OWN(id, slot) {id, K::Own, 0, 0, slot}

// Lookup is by identifier alone, so order does not matter unless an identifier repeats, in which
// case the first row wins.
constexpr CompanionField kFields[] = {
    TEXT(MQCACH_CHANNEL_NAME, ChannelName),
    INT(MQIACH_CHANNEL_TYPE, ChannelType),
    INT(MQIACH_XMIT_PROTOCOL_TYPE, TransportType),
    TEXT(MQCACH_DESC, Desc),
    TEXT(MQCA_Q_MGR_NAME, QMgrName),
    TEXT(MQCACH_XMIT_Q_NAME, XmitQName),
    TEXT(MQCACH_MCA_NAME, MCAName),
    TEXT(MQCACH_MODE_NAME, ModeName),
    TEXT(MQCACH_TP_NAME, TpName),
    INT(MQIACH_BATCH_SIZE, BatchSize),
    INT(MQIACH_DISC_INTERVAL, DiscInterval),
    INT(MQIACH_SHORT_RETRY, ShortRetryCount),
    INT(MQIACH_SHORT_TIMER, ShortRetryInterval),
    INT(MQIACH_LONG_RETRY, LongRetryCount),
    INT(MQIACH_LONG_TIMER, LongRetryInterval),
    TEXT(MQCACH_SEC_EXIT_NAME, SecurityExit),
    TEXT(MQCACH_MSG_EXIT_NAME, MsgExit),
    LIST(MQCACH_SEND_EXIT_NAME, S::SendExits),
    LIST(MQCACH_RCV_EXIT_NAME, S::ReceiveExits),
    INT(MQIACH_SEQUENCE_NUMBER_WRAP, SeqNumberWrap),
    INT(MQIACH_MAX_MSG_LENGTH, MaxMsgLength),
    INT(MQIACH_PUT_AUTHORITY, PutAuthority),
    INT(MQIACH_DATA_CONVERSION, DataConversion),
    TEXT(MQCACH_SEC_EXIT_USER_DATA, SecurityUserData),
    TEXT(MQCACH_MSG_EXIT_USER_DATA, MsgUserData),
    LIST(MQCACH_SEND_EXIT_USER_DATA, S::SendData),
    LIST(MQCACH_RCV_EXIT_USER_DATA, S::ReceiveData),
    TEXT(MQCACH_USER_ID, UserIdentifier),
    TEXT(MQCACH_PASSWORD, Password),
    TEXT(MQCACH_MCA_USER_ID, MCAUserIdentifier),
    INT(MQIACH_MCA_TYPE, MCAType),
    TEXT(MQCACH_CONNECTION_NAME, ConnectionName),
    TEXT(MQCACH_MR_EXIT_NAME, MsgRetryExit),
    TEXT(MQCACH_MR_EXIT_USER_DATA, MsgRetryUserData),
    INT(MQIACH_MR_COUNT, MsgRetryCount),
    INT(MQIACH_MR_INTERVAL, MsgRetryInterval),
    INT(MQIACH_HB_INTERVAL, HeartbeatInterval),
    INT(MQIACH_BATCH_INTERVAL, BatchInterval),
    INT(MQIACH_NPM_SPEED, NonPersistentMsgSpeed),
    INT(MQIACH_NETWORK_PRIORITY, NetworkPriority),
    TEXT(MQCACH_SSL_CIPHER_SPEC, SSLCipherSpec),
    INT(MQIACH_SSL_CLIENT_AUTH, SSLClientAuth),
    INT(MQIACH_KEEP_ALIVE_INTERVAL, KeepAliveInterval),
    TEXT(MQCACH_LOCAL_ADDRESS, LocalAddress),
    INT(MQIACH_BATCH_HB, BatchHeartbeat),
    INTS(MQIACH_HDR_COMPRESSION, HdrCompList, 2),
    INTS(MQIACH_MSG_COMPRESSION, MsgCompList, 16),
    INT(MQIACH_CLWL_CHANNEL_RANK, CLWLChannelRank),
    INT(MQIACH_CLWL_CHANNEL_PRIORITY, CLWLChannelPriority),
    INT(MQIACH_CLWL_CHANNEL_WEIGHT, CLWLChannelWeight),
    INT(MQIA_MONITORING_CHANNEL, ChannelMonitoring),
    INT(MQIA_STATISTICS_CHANNEL, ChannelStatistics),
    INT(MQIACH_SHARING_CONVERSATIONS, SharingConversations),
    INT(MQIA_PROPERTY_CONTROL, PropertyControl),
    INT(MQIACH_MAX_INSTANCES, MaxInstances),
    INT(MQIACH_MAX_INSTS_PER_CLIENT, MaxInstancesPerClient),
    INT(MQIACH_CLIENT_CHANNEL_WEIGHT, ClientChannelWeight),
    INT(MQIACH_CONNECTION_AFFINITY, ConnectionAffinity),
    INT(MQIACH_BATCH_DATA_LIMIT, BatchDataLimit),
    INT(MQIA_USE_DEAD_LETTER_Q, UseDLQ),
    INT(MQIACH_DEF_RECONNECT, DefReconnect),
    TEXT(MQCA_CERT_LABEL, CertificateLabel),
    INT(MQIACH_SPL_PROTECTION, SPLProtection),
    OWN(MQCACH_SSL_SHORT_PEER_NAME, S::PeerName),
    OWN(MQCA_SSL_KEY_REPOSITORY, S::KeyRepository),
    OWN(MQCA_AUTH_INFO_CONN_NAME, S::AuthInfoConname),
    OWN(MQCA_LDAP_USER_NAME, S::LdapUser),
    OWN(MQCA_LDAP_PASSWORD, S::LdapPassword),
};

#undef INT
#undef TEXT
#undef INTS
#undef LIST
#undef OWN

}  // namespace

// Linear scan of the table. It returns null for an identifier the table lacks; readChannelSection
// then drops the value token it has already read and goes on.
const CompanionField* FindCompanionField(int32_t id) {
  for (const CompanionField& f : kFields) {
    if (f.id == id) return &f;
  }
  return nullptr;
}
