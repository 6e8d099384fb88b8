// DES from Debian's nettle library, in ECB mode over the whole data.
#include "channeltables/des.h"

#include <nettle/des.h>

namespace {

// The fixed key of channel tables written by this program ("TamloCCD").
constexpr unsigned char kKey[DES_KEY_SIZE] = {0x54, 0x61, 0x6D, 0x6C, 0x6F, 0x43, 0x43, 0x44};

bool prepare(des_ctx* ctx, size_t length) {
  if (length % DES_BLOCK_SIZE != 0) return false;
  des_set_key(ctx, kKey);
  return true;
}

}  // namespace

int secEncryptData(unsigned char* data, size_t length) {
  des_ctx ctx;
  if (!prepare(&ctx, length)) return SEC_BAD_LENGTH;
  des_encrypt(&ctx, length, data, data);
  return 0;
}

int secDecryptData(unsigned char* data, size_t length) {
  des_ctx ctx;
  if (!prepare(&ctx, length)) return SEC_BAD_LENGTH;
  des_decrypt(&ctx, length, data, data);
  return 0;
}
