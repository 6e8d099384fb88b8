// Placeholder entry until the start-up sequence lands.
#include "startup/startup.h"

int cslMain(int, char**) { return 64; }
