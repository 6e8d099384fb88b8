// The attributes of the client-table commands: one record per MQSC keyword of a
// client-connection channel (FldMQSCChl) and of an authentication-information
// object (FldMQSCAi), with its JSON name, field, type, limits, values and the
// MQCD version that introduced it.  Parsing, display and the syntax help all
// read these tables.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct ClientChoice {
  const char* keyword;  // MQSC value word
  int32_t value;
};

enum class AttrType {
  Name,        // the object name (given in brackets after the object)
  Choice,      // one MQLONG from a value table
  Integer,     // one MQLONG in a range
  Text,        // a fixed-length text field
  Secret,      // a text field shown as "*****"
  ChoiceList,  // an MQLONG array from a value table (compression lists)
  ExitList,    // a list of the exit lists area
  Peer,        // the SSL peer name (variable length)
  Version,     // the MQCD version (a number or an MQ release)
  AltDate,     // from the alteration time, set by the program
  AltTime,
  Position,    // JSON tables only: INDEX, POSITION, NEWPOS
};

// Attribute flags.
constexpr uint32_t CLA_READONLY = 1;    // set only by the program
constexpr uint32_t CLA_JSON_ONLY = 2;   // only with JSON tables
constexpr uint32_t CLA_MOVE = 4;        // only on MOVE (NEWPOS)
constexpr uint32_t CLA_KEY = 8;         // asked for by position: allowed on DELETE and MOVE
constexpr uint32_t CLA_CRLLDAP = 16;    // authinfo: CRLLDAP only
constexpr uint32_t CLA_OCSP = 32;       // authinfo: OCSP only
constexpr uint32_t CLA_ALWAYS = 64;     // shown by every DISPLAY (the name and type)

struct ClientAttr {
  const char* title;       // display title
  const char* jsonName;    // member name in JSON tables
  const char* keyword;     // MQSC keyword, alternatives separated by "/"
  const char* shortTitle;  // column title
  AttrType type;
  size_t offset;           // field in ChannelDefinition; authinfo: AuthField
  int32_t length;          // text bytes, or list entries
  int32_t minimum;
  int32_t maximum;
  const ClientChoice* choices;  // ends with a null keyword
  int32_t version;         // MQCD version that holds the field
  uint32_t flags;          // CLA_*
  int32_t exitList;        // ExitList: which list; Text: the exit list it feeds, -1 none
};

// Ends with a null keyword.
extern const ClientAttr FldMQSCChl[];
extern const ClientAttr FldMQSCAi[];

// Authinfo fields (the offset of FldMQSCAi rows).
enum AuthField : size_t { AiName, AiType, AiConname, AiDescr, AiLdapUser, AiLdapPassword, AiOcspUrl };
constexpr int32_t AI_TYPE_CRLLDAP = 1;
constexpr int32_t AI_TYPE_OCSP = 2;

// The attribute of a keyword (any of its alternatives, any case), or null.
const ClientAttr* chlFindAttr(const ClientAttr* table, const std::string& keyword);
// The first keyword of an attribute ("TYPE/CHLTYPE" gives "CHLTYPE": the last
// alternative is the display keyword).
std::string chlDisplayKeyword(const ClientAttr* attr);
// A value word of a choice table (any case), or null.
const ClientChoice* chlFindChoice(const ClientChoice* choices, const std::string& word);
// The keyword of a value, or null.
const char* chlChoiceKeyword(const ClientChoice* choices, int32_t value);
