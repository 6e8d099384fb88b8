// MQ character fields of the channel definition: blank-padded copies.
#pragma once
#include <cstddef>
#include <string>

struct MQCD;

// Copies value into an MQ character field of size bytes, cut to the field and
// padded with blanks.
void cslSetMQField(char* field, size_t size, const char* value);
// Sets ConnectionName and ShortConnectionName, its first 20 characters.
void cslSetConnectionName(MQCD* cd, const char* value);
// The object name an MQSC value stands for, as MQSC reads it: a quoted value
// without its quotes (doubled quotes inside read as one), any other value in
// upper case.
std::string cslMQSCName(const char* value);
// Sleeps for a number of milliseconds.
void cslSleepMs(int milliseconds);
