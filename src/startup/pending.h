// Facilities that start-up calls but that this build does not have yet: each
// reports that it is not available, and is replaced when the facility lands.
#pragma once
#include <cstddef>

struct CslConsole;

// Import of the companion configuration file ("-g"); 0 with errorText on failure.
int AccessVaskConfig(const char* fileName, char* errorText, size_t errorSize);
