// Blank-padded MQ character fields.
#include "startup/mqfield.h"

#include <time.h>

#include <cerrno>
#include <cstring>

#include "mqi/cd.h"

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

void cslSleepMs(int milliseconds) {
  struct timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}
