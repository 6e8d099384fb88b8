// MQ character fields of the channel definition: blank-padded copies.
#pragma once
#include <cstddef>

struct MQCD;

// Copies value into an MQ character field of size bytes, cut to the field and
// padded with blanks.
void cslSetMQField(char* field, size_t size, const char* value);
// Sets ConnectionName and ShortConnectionName, its first 20 characters.
void cslSetConnectionName(MQCD* cd, const char* value);
// Sleeps for a number of milliseconds.
void cslSleepMs(int milliseconds);
