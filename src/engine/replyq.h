// The private reply queue of a connection: the name template and the opens.
#pragma once
#include <cstddef>

#include "mqi/mqi.h"

struct CslConsole;
struct ConnectionDef;
struct MqtSession;

constexpr char MQT_DEFAULT_REPLY_PREFIX[] = "TAMLO.%U.*";

// Expands a reply-queue name template into the 48-character DynamicQName:
// "%u" inserts user as it is, "%U" in upper case, "%" before any other
// character inserts that character, everything else is copied.  Copying stops
// when the field is full; a shorter name is NUL-terminated.
void mqtExpandReplyPrefix(const char* pattern, const char* user, MQCHAR48 out);
// The template of a connection: its replypfx(), else TAMLO_REPLY_PREFIX, else
// the default.
const char* mqtReplyPrefix(const ConnectionDef* def);
// Creates the reply queue from the model queue on the reply connection and opens
// it for output on the main connection; 1 when both opened (reported otherwise).
int mqtOpenReplyQueue(CslConsole* ctx, ConnectionDef* def, MqtSession* s);
