// The keyed record file of binary client channel tables: the magic "AMQR", then
// segments of a 20-byte header and record data, chained in ascending key order
// through file offsets, then a 4-byte zero end marker.  All integers are 32-bit
// little-endian.  Free segments (record length 0) are reused first fit.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>

// Results of the record-file functions (0 is success; others are errno values).
constexpr int RFL_NOT_FOUND = 1000;      // not found, or end of the records
constexpr int RFL_SHORT_READ = 1001;     // end of file, short read or a damaged file
constexpr int RFL_DUPLICATE = 1002;      // the key exists already
constexpr int RFL_SHORT_RECORD = 1004;   // record shorter than the key
constexpr int RFL_TOO_LARGE = 1007;      // record larger than the buffer
constexpr int RFL_NOT_UPDATE = 1008;     // file not open for update
constexpr int RFL_NO_CURRENT = 1009;     // no current record
constexpr int RFL_KEY_DIFFERS = 1010;    // key differs from the current record
constexpr int RFL_NO_HANDLE = 1011;
constexpr int RFL_BAD_MAGIC = 1012;      // not a record file
constexpr int RFL_FILE_NOT_FOUND = 1013;
constexpr int RFL_KEY_TOO_LONG = 1014;
constexpr int RFL_SEEK = 1016;
constexpr int RFL_STORAGE = 2071;

constexpr int RFL_MAX_KEY = 350;
constexpr uint32_t RFL_HEADER = 20;      // segment header bytes
constexpr uint32_t RFL_MAGIC_LENGTH = 4;

// Read modes of rflReadK.
constexpr int RFL_EXACT = 1;
constexpr int RFL_GREATER = 2;
constexpr int RFL_CRL = 4;
constexpr int RFL_OCSP = 8;

// One segment as the file holds it.
struct RflSegment {
  uint32_t length;  // header included
  uint32_t used;    // record length; 0 free
  uint32_t prev;    // offsets in key order, 0 none
  uint32_t next;
  std::string key;  // of a used segment
  bool linked = false;  // reached by the key chain
  bool orphan = false;  // used but not in the chain: left alone
};

// An open record file.  The segment headers and keys are read once at open and
// kept in step with every change, so searches never reread the file nor walk
// the chain (the key index gives a record and its neighbours); the file is
// checked at open (segment lengths, record lengths, key order of the chain) and
// a damaged file is refused with its reason and offset.
struct RecordFile {
  int fd = -1;
  bool update = false;
  int keyLength = 0;
  std::string path;
  uint32_t endMarker = 0;                 // offset of the 4-byte zero end marker
  uint32_t first = 0;                     // first record in key order, 0 none
  std::map<uint32_t, RflSegment> segments;  // by file offset
  std::map<uint32_t, uint32_t> freeSegments;  // offset to length, for the first-fit search
  std::map<std::string, uint32_t> keys;       // the chain's records by key
  uint32_t current = 0;                   // the current record, 0 none
  // What the file looked like after the last read or change (to notice changes
  // made by other programs while the file is kept open).
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t modified = 0;
};

// Opens path; with update, read-write (a missing file is created with the magic
// when create is set).  0 or a result code, with the reason in error.
int rflOpen(const char* path, int keyLength, bool update, bool create, RecordFile* file,
            std::string* error);
void rflClose(RecordFile* file);
// 1 when the file on disk is still the one the handle describes.
int rflUnchanged(const RecordFile* file);

// Writes a new record (its key is its first keyLength bytes); it becomes current.
int rflWrite(RecordFile* file, const std::string& data, std::string* error);
// Replaces the current record, which must have the same key.
int rflUpdate(RecordFile* file, const std::string& data, std::string* error);
// Deletes the current record.
int rflDelete(RecordFile* file, std::string* error);
// Reads a record by key in a mode (RFL_EXACT, RFL_GREATER, RFL_CRL, RFL_OCSP);
// the record found becomes current.
int rflReadK(RecordFile* file, const std::string& key, int mode, std::string* data,
             std::string* error);
// Reads the record after the current one in key order.
int rflReadn(RecordFile* file, std::string* data, std::string* error);
// Reads the data of the record at a segment offset.
int rflReadAt(RecordFile* file, uint32_t offset, std::string* data, std::string* error);

// Keys of the special records, after every channel name.
extern const char RFL_CRL_KEY[];   // "{000SSL_CRL_DATA000}"
extern const char RFL_OCSP_KEY[];  // "{000SSL_OCSP_DATA00}"
