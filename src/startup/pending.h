// Facilities that start-up calls but that this build does not have yet: each
// reports that it is not available, and is replaced when the facility lands.
#pragma once
#include <cstddef>

struct CslConsole;

// Client-table mode ("-j", "-n"); 1 when entered.
int cslCCDTMode(CslConsole* ctx, int json, const char* fileName);
