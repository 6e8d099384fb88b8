// DES (FIPS 46) in ECB mode with the program's fixed key: how client channel
// tables store user identifiers and passwords.
#pragma once
#include <cstddef>

constexpr int SEC_BAD_LENGTH = 1001;

// Encrypt or decrypt data in place; the length must be a multiple of 8
// (otherwise SEC_BAD_LENGTH and nothing changes).  0 on success.
int secEncryptData(unsigned char* data, size_t length);
int secDecryptData(unsigned char* data, size_t length);
