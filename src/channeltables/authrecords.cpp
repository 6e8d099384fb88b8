// The CRL and OCSP records: a fixed 1640-byte head, then the definitions (CRL:
// length-prefixed fields, the LDAP user and password DES-encrypted) or the
// packed URL list (OCSP).
#include "channeltables/authrecords.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "channeltables/channelfile.h"
#include "channeltables/des.h"

namespace {

// Offsets and sizes within the fixed head. Every stored number is a 4-byte little-endian word (see
// word and putWord).
constexpr size_t kHead = 1640;
constexpr size_t kVersionAt = 20;
constexpr size_t kDescriptionAt = 32;
constexpr size_t kDescriptionLength = 64;
constexpr size_t kHeadLengthAt = 1492;
constexpr uint32_t kHeadLength = 1496;
constexpr size_t kOcspSizeAt = 1504;
constexpr uint32_t kOcspSizeBase = 130;
constexpr size_t kTimeAt = 1560;
constexpr size_t kDataLengthAt = 1636;
constexpr uint32_t kCrlVersion = 3;
constexpr uint32_t kOcspVersion = 4;
constexpr size_t kOtherCrlLengthOffset = 138;  // after the value at 1492, in other versions
constexpr uint32_t kPackedHeader = 12;
// rflReadCRLL treats a longer CRL record as damaged.
constexpr size_t kMaxCrlRecord = 15536;

// Least significant byte first: bytes 01 02 00 00 give 0x201 = 513. The caller must ensure at + 4
// <= d.size().
uint32_t word(const std::string& d, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; i--) v = (v << 8) | static_cast<unsigned char>(d[at + static_cast<size_t>(i)]);
  return v;
}

// The inverse of word; the four bytes must already exist in *d.
void putWord(std::string* d, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) (*d)[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
}

// Grows the string by four zero bytes first, so putWord writes inside it.
void appendWord(std::string* d, uint32_t v) {
  d->append(4, '\0');
  putWord(d, d->size() - 4, v);
}

int damaged(std::string* error, const char* which, const char* what) {
  *error = std::string("The ") + which + " record of the channel table is damaged: " + what;
  return RFL_SHORT_READ;
}

// The key goes at 0, the version at 20 and the description at 32, cut or space-padded to 64 bytes.
// The head length 1496 goes at 1492 and the current time at 1560. Other bytes stay zero; the
// writers set the data-length word at 1636 after appending.
std::string head(const char* key, uint32_t version, const std::string& description) {
  std::string d(kHead, '\0');
  d.replace(0, std::strlen(key), key);
  putWord(&d, kVersionAt, version);
  std::string text = description.substr(0, kDescriptionLength);
  text.resize(kDescriptionLength, ' ');
  d.replace(kDescriptionAt, kDescriptionLength, text);
  putWord(&d, kHeadLengthAt, kHeadLength);
  putWord(&d, kTimeAt, static_cast<uint32_t>(std::time(nullptr)));
  return d;
}

std::string descriptionOf(const std::string& d) {
  return chlFieldText(d.data() + kDescriptionAt, kDescriptionLength);
}

// An encrypted field: its length rounded up to 8, NUL-filled, then DES.
void appendSecret(std::string* d, const std::string& clear) {
  std::string block = clear;
  // Example: a 5-byte value becomes 8 bytes and a 9-byte one 16. An empty value stays 0 bytes with
  // a length word of 0.
  block.resize((clear.size() + 7) / 8 * 8, '\0');
  secEncryptData(reinterpret_cast<unsigned char*>(block.data()), block.size());
  appendWord(d, static_cast<uint32_t>(block.size()));
  d->append(block);
}

void appendField(std::string* d, const std::string& bytes) {
  appendWord(d, static_cast<uint32_t>(bytes.size()));
  d->append(bytes);
}

// Reads one length-prefixed field at *at within [0, end).
bool readField(const std::string& d, size_t* at, size_t end, size_t limit, std::string* out) {
  // The 4-byte length and the bytes it counts must all lie before end, and the length may not
  // exceed limit. On failure *at is left unchanged.
  if (*at + 4 > end) return false;
  uint32_t length = word(d, *at);
  if (length > limit || *at + 4 + length > end) return false;
  *out = d.substr(*at + 4, length);
  *at += 4 + length;
  return true;
}

bool readSecret(const std::string& d, size_t* at, size_t end, size_t limit, std::string* out) {
  // The stored block may reach the limit rounded up to 8 and must be whole 8-byte blocks. After
  // decryption the text ends at its first NUL and must still fit limit. Example: for the 32-byte
  // password limit, a 32-byte block holding 30 characters reads as 30.
  if (!readField(d, at, end, (limit + 7) / 8 * 8, out) || out->size() % 8) return false;
  secDecryptData(reinterpret_cast<unsigned char*>(out->data()), out->size());
  out->resize(strnlen(out->data(), out->size()));
  return out->size() <= limit;
}

// Where the CRL definitions are: version 3 at the fixed head, others after the
// head length they record.
bool crlData(const std::string& d, size_t* start, size_t* end) {
  // Version 3 keeps the data length at 1636, with data from 1640. Any other version keeps it at
  // the recorded head length plus 138, with data right after that word. A recorded 1496 puts the
  // word at 1634 and the data at 1638.
  size_t lengthAt = kDataLengthAt;
  if (word(d, kVersionAt) != kCrlVersion) {
    lengthAt = static_cast<size_t>(word(d, kHeadLengthAt)) + kOtherCrlLengthOffset;
    if (lengthAt + 4 > d.size()) return false;
  }
  *start = lengthAt == kDataLengthAt ? kHead : lengthAt + 4;
  // Added in 64 bits, so a huge stored length is compared with the size rather than wrapping.
  uint64_t stop = static_cast<uint64_t>(*start) + word(d, lengthAt);
  if (stop > d.size()) return false;
  *end = static_cast<size_t>(stop);
  return true;
}

int readSpecial(RecordFile* file, int mode, std::string* data, std::string* error) {
  // The special records are read under an empty key and told apart by mode. A missing record reads
  // as empty data with result 0.
  int rc = rflReadK(file, "", mode, data, error);
  if (rc == RFL_NOT_FOUND) data->clear();
  return rc == RFL_NOT_FOUND ? 0 : rc;
}

// Replaces (or deletes, when data is empty) the special record of a key.
int writeSpecial(RecordFile* file, int mode, const std::string& data, std::string* error) {
  std::string old;
  // The read shows whether the record exists, which picks delete, update or a fresh write. Empty
  // data for a missing record needs nothing.
  int rc = rflReadK(file, "", mode, &old, error);
  if (rc && rc != RFL_NOT_FOUND) return rc;
  bool exists = rc == 0;
  if (data.empty()) return exists ? rflDelete(file, error) : 0;
  return exists ? rflUpdate(file, data, error) : rflWrite(file, data, error);
}

// Example with a count of 2: 0 gives 1, 2 gives 2, and 9999 gives 3, an append.
int clampPosition(int position, int count) {
  if (position < 1) return 1;
  return position > count ? count + 1 : position;
}

int maximumReached(const char* kind, int maximum, std::string* error) {
  char text[100];
  std::snprintf(text, sizeof text, "AMQ8326: Maximum number (%d) of %s AUTHINFO definitions reached.",
                maximum, kind);
  *error = text;
  return CHL_BAD_REQUEST;
}

template <typename T>
int placeDefinition(std::vector<T>* list, int position, const T& def, bool replace, int maximum,
                    const char* kind, std::string* error) {
  // Replacing applies only to an existing position, and the maximum applies only to growth. With
  // one OCSP URL stored, OCSP1 can be replaced, but OCSP2 gives AMQ8326.
  int at = clampPosition(position, static_cast<int>(list->size()));
  if (replace && at <= static_cast<int>(list->size())) {
    (*list)[static_cast<size_t>(at - 1)] = def;
    return 0;
  }
  if (static_cast<int>(list->size()) >= maximum) return maximumReached(kind, maximum, error);
  list->insert(list->begin() + (at - 1), def);
  return 0;
}

template <typename T>
int removeDefinition(std::vector<T>* list, int position, std::string* error) {
  // recordError in aicommands.cpp replies this CHL_END text as it is.
  if (position < 1 || position > static_cast<int>(list->size())) {
    *error = "Authentication information definition " + std::to_string(position) + " not found";
    return CHL_END;
  }
  list->erase(list->begin() + (position - 1));
  return 0;
}

}  // namespace

int rflReadCRLL(RecordFile* file, CrlRecord* record, std::string* error) {
  *record = CrlRecord{};
  std::string d;
  if (int rc = readSpecial(file, RFL_CRL, &d, error)) return rc;
  if (d.empty()) return 0;
  size_t at = 0, end = 0;
  // A CRL record must hold the full 1640-byte head, stay within kMaxCrlRecord, and have a data
  // range that crlData can place inside it.
  if (d.size() < kHead || d.size() > kMaxCrlRecord || !crlData(d, &at, &end)) {
    return damaged(error, "CRL", "its definitions do not fit it");
  }
  record->description = descriptionOf(d);
  while (at < end) {
    CrlDefinition def;
    std::string type;
    // Each definition is its conname, a 4-byte type field, then the encrypted user and password. A
    // field that runs past end or exceeds its limit marks the record damaged.
    bool ok = readField(d, &at, end, CHL_CRL_CONNAME, &def.conname) &&
              readField(d, &at, end, 4, &type) && type.size() == 4 &&
              readSecret(d, &at, end, CHL_CRL_USER, &def.ldapUser) &&
              readSecret(d, &at, end, CHL_CRL_PASSWORD, &def.ldapPassword);
    if (!ok) return damaged(error, "CRL", "a definition runs past its end");
    def.type = static_cast<int32_t>(word(type, 0));
    record->definitions.push_back(std::move(def));
  }
  return 0;
}

int rflWriteCRLL(RecordFile* file, const CrlRecord& record, std::string* error) {
  std::string d;
  // An empty list leaves d empty, so writeSpecial deletes the record.
  if (!record.definitions.empty()) {
    d = head(RFL_CRL_KEY, kCrlVersion, record.description);
    for (const CrlDefinition& def : record.definitions) {
      // Fields are cut to the limits rflReadCRLL enforces, so whatever is written can be read
      // back.
      appendField(&d, def.conname.substr(0, CHL_CRL_CONNAME));
      std::string type(4, '\0');
      putWord(&type, 0, static_cast<uint32_t>(def.type));
      appendField(&d, type);
      appendSecret(&d, def.ldapUser.substr(0, CHL_CRL_USER));
      appendSecret(&d, def.ldapPassword.substr(0, CHL_CRL_PASSWORD));
    }
    // The data length counts everything after the 1640-byte head.
    putWord(&d, kDataLengthAt, static_cast<uint32_t>(d.size() - kHead));
  }
  return writeSpecial(file, RFL_CRL, d, error);
}

int rflReadOCSP(RecordFile* file, OcspRecord* record, std::string* error) {
  *record = OcspRecord{};
  std::string d;
  if (int rc = readSpecial(file, RFL_OCSP, &d, error)) return rc;
  if (d.empty()) return 0;
  // An OCSP record is accepted only in version 4, with its data at 1640.
  if (d.size() < kHead || word(d, kVersionAt) != kOcspVersion || word(d, kHeadLengthAt) < kHeadLength) {
    return damaged(error, "OCSP", "its head is not valid");
  }
  uint32_t packed = word(d, kDataLengthAt);
  // The packed data must hold its 12-byte list head and fit within the record.
  if (packed < kPackedHeader || packed > d.size() - kHead) return damaged(error, "OCSP", "its data does not fit it");
  std::string p = d.substr(kHead, packed);
  auto first = static_cast<int32_t>(word(p, 0));
  uint32_t offset = word(p, 4);
  auto count = static_cast<int32_t>(word(p, 8));
  // The list head gives a first word above 0, the offset of the first entry within the packed
  // data, and a count of at least 0. rflWriteOCSP writes 1, 12 and the count.
  if (first <= 0 || offset > packed || count < 0) return damaged(error, "OCSP", "its list head is not valid");
  size_t at = offset;
  for (int32_t i = 0; i < count; i++) {
    if (at + 8 > packed) return damaged(error, "OCSP", "an entry runs past its end");
    uint32_t entry = word(p, at), url = word(p, at + 4);
    // Each entry holds its total size, its URL length and the URL. The size must cover the 8
    // header bytes plus the URL, and stepping by that size skips any extra bytes.
    if (entry < 8 || entry - 8 < url || at + 8 + url > packed) {
      return damaged(error, "OCSP", "an entry is shorter than its URL");
    }
    record->urls.push_back(p.substr(at + 8, url).substr(0, CHL_OCSP_URL));
    at += entry;
  }
  record->description = descriptionOf(d);
  return 0;
}

int rflWriteOCSP(RecordFile* file, const OcspRecord& record, std::string* error) {
  std::string d;
  if (!record.urls.empty()) {
    d = head(RFL_OCSP_KEY, kOcspVersion, record.description);
    std::string p;
    appendWord(&p, 1);
    appendWord(&p, kPackedHeader);
    appendWord(&p, static_cast<uint32_t>(record.urls.size()));
    for (const std::string& url : record.urls) {
      std::string cut = url.substr(0, url.find(' '));
      appendWord(&p, static_cast<uint32_t>(cut.size() + 8));
      appendField(&p, cut);
    }
    // The word at 1504 gets the packed size plus kOcspSizeBase. For one 20-character URL the
    // packed size is 12 + 28 = 40.
    putWord(&d, kOcspSizeAt, kOcspSizeBase + static_cast<uint32_t>(p.size()));
    putWord(&d, kDataLengthAt, static_cast<uint32_t>(p.size()));
    d += p;
  }
  return writeSpecial(file, RFL_OCSP, d, error);
}

int chlWriteCRL(RecordFile* file, int position, const CrlDefinition& def, bool replace,
                const std::string& description, std::string* error) {
  // Each change rereads, edits and rewrites the whole record, and the description passed replaces
  // the stored one for every definition.
  CrlRecord r;
  if (int rc = rflReadCRLL(file, &r, error)) return rc;
  if (int rc = placeDefinition(&r.definitions, position, def, replace, CHL_MAX_CRL, "CRLLDAP", error)) return rc;
  r.description = description;
  return rflWriteCRLL(file, r, error);
}

int chlDeleteCRL(RecordFile* file, int position, std::string* error) {
  CrlRecord r;
  if (int rc = rflReadCRLL(file, &r, error)) return rc;
  // Deleting keeps the description as read.
  if (int rc = removeDefinition(&r.definitions, position, error)) return rc;
  return rflWriteCRLL(file, r, error);
}

int chlWriteOCSP(RecordFile* file, int position, const std::string& url, bool replace,
                 const std::string& description, std::string* error) {
  OcspRecord r;
  if (int rc = rflReadOCSP(file, &r, error)) return rc;
  if (int rc = placeDefinition(&r.urls, position, url, replace, CHL_MAX_OCSP, "OCSP", error)) return rc;
  r.description = description;
  return rflWriteOCSP(file, r, error);
}

int chlDeleteOCSP(RecordFile* file, int position, std::string* error) {
  OcspRecord r;
  if (int rc = rflReadOCSP(file, &r, error)) return rc;
  if (int rc = removeDefinition(&r.urls, position, error)) return rc;
  return rflWriteOCSP(file, r, error);
}
