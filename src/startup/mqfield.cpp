// Blank-padded MQ character fields.
#include "startup/mqfield.h"

#include <time.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "mqi/cd.h"

// The value is cut to size bytes and the rest is filled with blanks, and no terminating null is
// written, so a value of "QM1" in an 8-byte field becomes "QM1" followed by five blanks.
void cslSetMQField(char* field, size_t size, const char* value) {
  size_t n = std::strlen(value);
  if (n > size) n = size;
  std::memcpy(field, value, n);
  std::memset(field + n, ' ', size - n);
}

void cslSetConnectionName(MQCD* cd, const char* value) {
  cslSetMQField(cd->ConnectionName, sizeof cd->ConnectionName, value);
  cslSetMQField(cd->ShortConnectionName, sizeof cd->ShortConnectionName, value);
}

std::string cslMQSCName(const char* value) {
  std::string name;
  size_t n = std::strlen(value);
  // A value counts as quoted only when it has at least two characters and starts and ends with the
  // same quote mark; "'a'" gives a quote of '\'', while a lone "'" is upper-cased as it stands.
  char quote = n >= 2 && (value[0] == '\'' || value[0] == '"') && value[n - 1] == value[0] ? value[0] : 0;
  if (!quote) {
    for (size_t i = 0; i < n; i++) name += static_cast<char>(toupper(static_cast<unsigned char>(value[i])));
    return name;
  }
  for (size_t i = 1; i + 1 < n; i++) {
    name += value[i];
    // Of a doubled quote only one is kept: 'it''s' reads as it's. The i + 2 < n test keeps the
    // closing quote from pairing with the one before it.
    if (value[i] == quote && value[i + 1] == quote && i + 2 < n) i++;
  }
  return name;
}

void cslSleepMs(int milliseconds) {
  struct timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  // When a signal interrupts the sleep, nanosleep writes the time still left back into pause, so
  // the loop sleeps only for the remainder.
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}
