// The client channel fields the companion configuration file can set, by MQ
// parameter identifier.
#pragma once
#include <cstddef>
#include <cstdint>

enum class CompanionFieldKind {
  Integer,      // 32-bit integer MQCD field
  Text,         // blank-padded MQCD character field
  IntegerList,  // MQCD array of integers: a count, then the numbers
  TextList,     // exit names or user data: a count, then the texts
  Own,          // not in the MQCD: a text the entry keeps itself
};

// The lists and texts an entry keeps beside its MQCD.
enum class CompanionSlot {
  None,
  SendExits,
  SendData,
  ReceiveExits,
  ReceiveData,
  PeerName,
  KeyRepository,
  AuthInfoConname,
  LdapUser,
  LdapPassword,
};

struct CompanionField {
  int32_t id;               // MQ parameter identifier
  CompanionFieldKind kind;
  size_t offset;            // MQCD fields
  int32_t size;             // text bytes, or integer-list entries
  CompanionSlot slot;       // lists and own texts
};

// The field of an identifier, or null.
const CompanionField* FindCompanionField(int32_t id);
