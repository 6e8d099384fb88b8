// Facilities of later work, reported as not available in this build.
#include "startup/pending.h"

#include <cstdio>

#include "console/linestore.h"

int AccessVaskConfig(const char* fileName, char* errorText, size_t errorSize) {
  std::snprintf(errorText, errorSize,
                "Can not read Vask configuration file '%s': not available in this build\n",
                fileName);
  return 0;
}
