// Client-side wildcards: name patterns the queue manager cannot evaluate (an
// asterisk before the end, a question mark) are sent as the widest generic
// name and applied to the replies by the program.
#pragma once

// Platforms of a WildcardReplace row.
constexpr int MQT_WC_ALL = 0;
constexpr int MQT_WC_ZOS = 1;
constexpr int MQT_WC_DIST = 2;

// A command keyword that names objects, and the keyword that names them in
// replies.
struct MqtWildcardReplace {
  const char* command;
  const char* reply;
  int platform;  // MQT_WC_*
};

extern const MqtWildcardReplace WildcardReplace[];  // ends with a null command

// The reply keyword for a command keyword (or a reply keyword itself) on the
// platform (1 z/OS, else distributed), by exact length and without regard to
// case; null when the keyword does not name objects.
const char* FindWildcardReplace(const char* keyword, int length, int platform);
