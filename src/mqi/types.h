// Elementary MQI types, handles, completion codes and the field lengths shared by
// the MQI structures, with IBM's names and 64-bit Linux sizes.
#pragma once
#include <cstddef>
#include <cstdint>

// ---- Elementary data types ------------------------------------------------
typedef unsigned char MQBYTE;
typedef MQBYTE MQBYTE4[4];
typedef MQBYTE MQBYTE8[8];
typedef MQBYTE MQBYTE12[12];
typedef MQBYTE MQBYTE16[16];
typedef MQBYTE MQBYTE24[24];
typedef MQBYTE MQBYTE32[32];
typedef MQBYTE MQBYTE40[40];
typedef MQBYTE MQBYTE48[48];
typedef MQBYTE MQBYTE128[128];
typedef char MQCHAR;
typedef MQCHAR MQCHAR4[4];
typedef MQCHAR MQCHAR8[8];
typedef MQCHAR MQCHAR12[12];
typedef MQCHAR MQCHAR20[20];
typedef MQCHAR MQCHAR28[28];
typedef MQCHAR MQCHAR32[32];
typedef MQCHAR MQCHAR48[48];
typedef MQCHAR MQCHAR64[64];
typedef MQCHAR MQCHAR128[128];
typedef MQCHAR MQCHAR256[256];
typedef MQCHAR MQCHAR264[264];
typedef int32_t MQLONG;
typedef uint32_t MQULONG;
typedef int64_t MQINT64;
typedef uint64_t MQUINT64;
typedef int8_t MQINT8;
typedef uint8_t MQUINT8;
typedef int16_t MQINT16;
typedef uint16_t MQUINT16;
typedef MQLONG MQINT32;
typedef MQULONG MQUINT32;
typedef float MQFLOAT32;
typedef double MQFLOAT64;
typedef MQLONG MQBOOL;
typedef MQLONG MQHCONN;
typedef MQLONG MQHOBJ;
typedef MQINT64 MQHMSG;
typedef MQLONG MQPID;
typedef MQLONG MQTID;
typedef void* MQPTR;
typedef void* MQHCONFIG;

typedef void* PMQVOID;
typedef MQPTR* PMQPTR;
typedef MQBYTE* PMQBYTE;
typedef MQCHAR* PMQCHAR;
typedef MQLONG* PMQLONG;
typedef MQULONG* PMQULONG;
typedef MQINT64* PMQINT64;
typedef MQHCONN* PMQHCONN;
typedef MQHOBJ* PMQHOBJ;
typedef MQHMSG* PMQHMSG;

static_assert(sizeof(MQLONG) == 4 && sizeof(MQPTR) == 8 && sizeof(MQHMSG) == 8,
              "the MQI layouts here are those of 64-bit Linux");

// ---- Variable-length string (MQCHARV) -------------------------------------
struct MQCHARV {
  MQPTR VSPtr;      // address of the string
  MQLONG VSOffset;  // offset of the string from the start of the owning structure
  MQLONG VSBufSize; // size of the buffer that VSPtr addresses
  MQLONG VSLength;  // length of the string
  MQLONG VSCCSID;   // character set of the string
};
typedef MQCHARV* PMQCHARV;
static_assert(sizeof(MQCHARV) == 24);
constexpr MQLONG MQVS_NULL_TERMINATED = -1;

// ---- Completion codes -----------------------------------------------------
constexpr MQLONG MQCC_OK = 0;
constexpr MQLONG MQCC_WARNING = 1;
constexpr MQLONG MQCC_FAILED = 2;
constexpr MQLONG MQCC_UNKNOWN = -1;

// ---- Handles --------------------------------------------------------------
constexpr MQHCONN MQHC_DEF_HCONN = 0;
constexpr MQHCONN MQHC_UNUSABLE_HCONN = -1;
constexpr MQHCONN MQHC_UNASSOCIATED_HCONN = -3;
constexpr MQHOBJ MQHO_NONE = 0;
constexpr MQHOBJ MQHO_UNUSABLE_HOBJ = -1;
constexpr MQHMSG MQHM_NONE = 0;
constexpr MQHMSG MQHM_UNUSABLE_HMSG = -1;

// ---- Coded character set identifiers and encodings ------------------------
constexpr MQLONG MQCCSI_UNDEFINED = 0;
constexpr MQLONG MQCCSI_DEFAULT = 0;
constexpr MQLONG MQCCSI_Q_MGR = 0;
constexpr MQLONG MQCCSI_INHERIT = -2;
constexpr MQLONG MQCCSI_EMBEDDED = -1;
constexpr MQLONG MQCCSI_APPL = -3;
constexpr MQLONG MQCCSI_AS_PUBLISHED = -4;

constexpr MQLONG MQENC_INTEGER_UNDEFINED = 0x0;
constexpr MQLONG MQENC_INTEGER_NORMAL = 0x1;
constexpr MQLONG MQENC_INTEGER_REVERSED = 0x2;
constexpr MQLONG MQENC_DECIMAL_UNDEFINED = 0x0;
constexpr MQLONG MQENC_DECIMAL_NORMAL = 0x10;
constexpr MQLONG MQENC_DECIMAL_REVERSED = 0x20;
constexpr MQLONG MQENC_FLOAT_UNDEFINED = 0x0;
constexpr MQLONG MQENC_FLOAT_IEEE_NORMAL = 0x100;
constexpr MQLONG MQENC_FLOAT_IEEE_REVERSED = 0x200;
constexpr MQLONG MQENC_FLOAT_S390 = 0x300;
constexpr MQLONG MQENC_FLOAT_TNS = 0x400;
constexpr MQLONG MQENC_INTEGER_MASK = 0x0000000F;
constexpr MQLONG MQENC_DECIMAL_MASK = 0x000000F0;
constexpr MQLONG MQENC_FLOAT_MASK = 0x00000F00;
constexpr MQLONG MQENC_RESERVED_MASK = static_cast<MQLONG>(0xFFFFF000u);
constexpr MQLONG MQENC_NORMAL = MQENC_FLOAT_IEEE_NORMAL + MQENC_DECIMAL_NORMAL + MQENC_INTEGER_NORMAL;
constexpr MQLONG MQENC_REVERSED =
    MQENC_FLOAT_IEEE_REVERSED + MQENC_DECIMAL_REVERSED + MQENC_INTEGER_REVERSED;
constexpr MQLONG MQENC_S390 = MQENC_FLOAT_S390 + MQENC_DECIMAL_NORMAL + MQENC_INTEGER_NORMAL;
constexpr MQLONG MQENC_TNS = MQENC_FLOAT_TNS + MQENC_DECIMAL_NORMAL + MQENC_INTEGER_NORMAL;
constexpr MQLONG MQENC_AS_PUBLISHED = -1;
// x86-64 and little-endian Linux: reversed integers, decimals and floats (546).
constexpr MQLONG MQENC_NATIVE = MQENC_REVERSED;

// Empty string in the application's character set (MQCHARV_DEFAULT).
constexpr MQCHARV MQCHARV_DEFAULT = {nullptr, 0, 0, 0, MQCCSI_APPL};

// ---- Lengths of character and byte fields ---------------------------------
constexpr MQLONG MQ_ACCOUNTING_TOKEN_LENGTH = 32;
constexpr MQLONG MQ_APPL_IDENTITY_DATA_LENGTH = 32;
constexpr MQLONG MQ_APPL_NAME_LENGTH = 28;
constexpr MQLONG MQ_APPL_ORIGIN_DATA_LENGTH = 4;
constexpr MQLONG MQ_AUTH_INFO_CONN_NAME_LENGTH = 264;
constexpr MQLONG MQ_AUTH_INFO_OCSP_URL_LENGTH = 256;
constexpr MQLONG MQ_CERT_LABEL_LENGTH = 64;
constexpr MQLONG MQ_CHANNEL_DESC_LENGTH = 64;
constexpr MQLONG MQ_CHANNEL_NAME_LENGTH = 20;
constexpr MQLONG MQ_CLUSTER_NAME_LENGTH = 48;
constexpr MQLONG MQ_CONN_NAME_LENGTH = 264;
constexpr MQLONG MQ_CONN_TAG_LENGTH = 128;
constexpr MQLONG MQ_CONNECTION_ID_LENGTH = 24;
constexpr MQLONG MQ_CORREL_ID_LENGTH = 24;
constexpr MQLONG MQ_EXIT_DATA_LENGTH = 32;
constexpr MQLONG MQ_EXIT_NAME_LENGTH = 128;
constexpr MQLONG MQ_FORMAT_LENGTH = 8;
constexpr MQLONG MQ_GROUP_ID_LENGTH = 24;
constexpr MQLONG MQ_LDAP_PASSWORD_LENGTH = 32;
constexpr MQLONG MQ_LOCAL_ADDRESS_LENGTH = 48;
constexpr MQLONG MQ_MCA_NAME_LENGTH = 20;
constexpr MQLONG MQ_MODE_NAME_LENGTH = 8;
constexpr MQLONG MQ_MSG_ID_LENGTH = 24;
constexpr MQLONG MQ_MSG_TOKEN_LENGTH = 16;
constexpr MQLONG MQ_OBJECT_NAME_LENGTH = 48;
constexpr MQLONG MQ_PASSWORD_LENGTH = 12;
constexpr MQLONG MQ_PUT_APPL_NAME_LENGTH = 28;
constexpr MQLONG MQ_PUT_DATE_LENGTH = 8;
constexpr MQLONG MQ_PUT_TIME_LENGTH = 8;
constexpr MQLONG MQ_Q_MGR_NAME_LENGTH = 48;
constexpr MQLONG MQ_Q_NAME_LENGTH = 48;
constexpr MQLONG MQ_SECURITY_ID_LENGTH = 40;
constexpr MQLONG MQ_SHORT_CONN_NAME_LENGTH = 20;
constexpr MQLONG MQ_SSL_CIPHER_SPEC_LENGTH = 32;
constexpr MQLONG MQ_SSL_CRYPTO_HARDWARE_LENGTH = 256;
constexpr MQLONG MQ_SSL_KEY_REPOSITORY_LENGTH = 256;
constexpr MQLONG MQ_TP_NAME_LENGTH = 64;
constexpr MQLONG MQ_USER_ID_LENGTH = 12;

// ---- Helpers for the default initial values --------------------------------
// The structures' defaults are built in constexpr functions; these fill the
// fixed-length character fields as IBM's initialisers do.
namespace mqi {
// Copies exactly N characters (an eye-catcher such as "MD  ").
template <size_t N>
constexpr void SetChars(MQCHAR (&field)[N], const char (&text)[N + 1]) {
  for (size_t i = 0; i < N; ++i) field[i] = text[i];
}
// Fills a character field with blanks.
template <size_t N>
constexpr void SetBlanks(MQCHAR (&field)[N]) {
  for (size_t i = 0; i < N; ++i) field[i] = ' ';
}
// Copies a shorter text and leaves the rest of the field as NULs.
template <size_t N, size_t M>
constexpr void SetPrefix(MQCHAR (&field)[N], const char (&text)[M]) {
  static_assert(M <= N + 1, "text longer than the field");
  for (size_t i = 0; i + 1 < M; ++i) field[i] = text[i];
}
}  // namespace mqi
