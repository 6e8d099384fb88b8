// The keyed record file: open and check, key-order search, insert, update and
// delete.  A new record is written completely (data, then header) before its
// neighbours are linked to it, and every change ends with fsync, so a failed or
// interrupted change leaves the records that were linked intact.
#include "channeltables/recordfile.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

const char RFL_CRL_KEY[] = "{000SSL_CRL_DATA000}";
const char RFL_OCSP_KEY[] = "{000SSL_OCSP_DATA00}";

namespace {

constexpr char kMagic[] = "AMQR";
constexpr uint32_t kMaxFileSize = 0x7FFFFFF0;  // offsets are 32-bit words

uint32_t word(const std::string& data, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; i--) v = (v << 8) | static_cast<unsigned char>(data[at + static_cast<size_t>(i)]);
  return v;
}

void putWord(unsigned char* out, uint32_t v) {
  for (int i = 0; i < 4; i++) out[i] = static_cast<unsigned char>(v >> (8 * i));
}

int fail(std::string* error, int rc, const std::string& text) {
  if (error) *error = text;
  return rc;
}

std::string damaged(const RecordFile* f, const char* what, uint32_t offset) {
  char text[400];
  std::snprintf(text, sizeof text, "Channel table '%s' is damaged: %s at offset %u", f->path.c_str(),
                what, offset);
  return text;
}

int systemError(std::string* error, const RecordFile* f, const char* action) {
  int rc = errno ? errno : EIO;
  char text[400];
  std::snprintf(text, sizeof text, "Error %s file '%s' RC[%d] %s", action, f->path.c_str(), rc,
                std::strerror(rc));
  return fail(error, rc, text);
}

int64_t modifiedNs(const struct stat& st) {
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

void noteState(RecordFile* f) {
  struct stat st;
  if (fstat(f->fd, &st) != 0) return;
  f->device = st.st_dev;
  f->inode = st.st_ino;
  f->size = st.st_size;
  f->modified = modifiedNs(st);
}

// The whole of a pread or pwrite; false on an error or the end of the file
// (errno 0 then).
template <typename Byte, typename Io>
bool transferAll(int fd, Byte* p, size_t length, uint32_t offset, Io io) {
  while (length > 0) {
    errno = 0;
    ssize_t n = io(fd, p, length, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    length -= static_cast<size_t>(n);
    offset += static_cast<uint32_t>(n);
  }
  return true;
}

bool writeAll(int fd, const void* data, size_t length, uint32_t offset) {
  return transferAll(fd, static_cast<const unsigned char*>(data), length, offset, pwrite);
}

bool readAll(int fd, void* data, size_t length, uint32_t offset) {
  return transferAll(fd, static_cast<unsigned char*>(data), length, offset, pread);
}

bool writeWord(RecordFile* f, uint32_t offset, uint32_t value) {
  unsigned char b[4];
  putWord(b, value);
  return writeAll(f->fd, b, 4, offset);
}

bool writeHeader(RecordFile* f, uint32_t offset, const RflSegment& s) {
  unsigned char h[RFL_HEADER];
  putWord(h, s.length);
  putWord(h + 4, s.used);
  putWord(h + 8, 0);
  putWord(h + 12, s.prev);
  putWord(h + 16, s.next);
  return writeAll(f->fd, h, sizeof h, offset);
}

bool syncFile(RecordFile* f) {
  if (fdatasync(f->fd) != 0) return false;
  noteState(f);
  return true;
}

// A new file: the magic and the end marker.
int createFile(RecordFile* f, std::string* error) {
  f->fd = open(f->path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0660);
  if (f->fd < 0) return systemError(error, f, "creating");
  if (struct group* g = getgrnam("mqm")) {
    if (fchown(f->fd, static_cast<uid_t>(-1), g->gr_gid) != 0) {
      // Not a member of the group: the file keeps the user's group.
    }
  }
  unsigned char start[8] = {'A', 'M', 'Q', 'R', 0, 0, 0, 0};
  if (!writeAll(f->fd, start, sizeof start, 0) || fsync(f->fd) != 0) {
    int rc = systemError(error, f, "writing");
    close(f->fd);
    f->fd = -1;
    unlink(f->path.c_str());
    return rc;
  }
  return 0;
}

int openExisting(RecordFile* f, std::string* error) {
  f->fd = open(f->path.c_str(), (f->update ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (f->fd < 0) {
    if (errno == ENOENT) {
      return fail(error, RFL_FILE_NOT_FOUND, "Can not find file '" + f->path + "'");
    }
    return systemError(error, f, "accessing");
  }
  struct stat st;
  if (fstat(f->fd, &st) != 0) return systemError(error, f, "accessing");
  if (!S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return systemError(error, f, "accessing");
  }
  return 0;
}

// Reads every segment header and key; checks the chain.
int scanSegments(RecordFile* f, const std::string& data, std::string* error) {
  size_t size = data.size();
  uint32_t pos = RFL_MAGIC_LENGTH;
  for (;;) {
    if (pos + 4 > size) return fail(error, RFL_SHORT_READ, damaged(f, "no end marker", pos));
    uint32_t length = word(data, pos);
    if (length == 0) break;
    if (length < RFL_HEADER) {
      return fail(error, RFL_SHORT_READ, damaged(f, "segment shorter than its header", pos));
    }
    if (static_cast<size_t>(pos) + length + 4 > size) {
      return fail(error, RFL_SHORT_READ, damaged(f, "segment runs past the end of the file", pos));
    }
    RflSegment s{length, word(data, pos + 4), word(data, pos + 12), word(data, pos + 16), {}};
    if (s.used > length - RFL_HEADER) {
      return fail(error, RFL_SHORT_READ, damaged(f, "record longer than its segment", pos));
    }
    if (s.used && s.used < static_cast<uint32_t>(f->keyLength)) {
      return fail(error, RFL_SHORT_RECORD, damaged(f, "record shorter than its key", pos));
    }
    if (s.used) s.key = data.substr(pos + RFL_HEADER, static_cast<size_t>(f->keyLength));
    if (!s.used) f->freeSegments[pos] = length;
    f->segments.emplace(pos, std::move(s));
    pos += length;
  }
  f->endMarker = pos;
  return 0;
}

bool isRecord(const RecordFile* f, uint32_t offset) {
  auto it = f->segments.find(offset);
  return it != f->segments.end() && it->second.used && !it->second.orphan;
}

// The chain starts at the record without a predecessor; with two such (a crash
// between writing a record and linking it), at the one its successor points
// back to.
uint32_t chainStart(const RecordFile* f, bool* ambiguous) {
  uint32_t start = 0;
  int starts = 0;
  for (const auto& [offset, s] : f->segments) {
    if (!s.used || s.prev) continue;
    bool linked = s.next && f->segments.count(s.next) && f->segments.at(s.next).prev == offset;
    if (starts == 0 || linked) start = offset;
    starts += linked || !s.next ? 1 : 0;
  }
  *ambiguous = starts > 1;
  return start;
}

// The records must form one chain in strictly ascending key order.  A record
// the chain does not reach (written, but its neighbours never linked to it) is
// left alone: neither read nor reused.
int checkChain(RecordFile* f, std::string* error) {
  size_t records = 0;
  for (const auto& [offset, s] : f->segments) records += s.used ? 1 : 0;
  bool ambiguous = false;
  f->first = chainStart(f, &ambiguous);
  if (ambiguous) return fail(error, RFL_SHORT_READ, damaged(f, "key chain has two starts", f->first));
  size_t walked = 0;
  uint32_t prev = 0;
  for (uint32_t at = f->first; at; at = f->segments[at].next) {
    auto it = f->segments.find(at);
    bool ok = it != f->segments.end() && it->second.used && it->second.prev == prev &&
              (!prev || f->segments[prev].key < it->second.key) && ++walked <= records;
    if (!ok) return fail(error, RFL_SHORT_READ, damaged(f, "key chain out of order or looping", at));
    it->second.linked = true;
    f->keys[it->second.key] = at;
    prev = at;
  }
  for (auto& [offset, s] : f->segments) s.orphan = s.used && !s.linked;
  return 0;
}

int loadFile(RecordFile* f, std::string* error) {
  struct stat st;
  if (fstat(f->fd, &st) != 0) return systemError(error, f, "accessing");
  if (st.st_size > kMaxFileSize) {
    return fail(error, RFL_BAD_MAGIC, "File '" + f->path + "' does not appear to be the correct format");
  }
  std::string data(static_cast<size_t>(st.st_size), '\0');
  if (!data.empty() && !readAll(f->fd, data.data(), data.size(), 0)) {
    return systemError(error, f, "reading");
  }
  if (data.size() < RFL_MAGIC_LENGTH || data.compare(0, 4, kMagic) != 0) {
    return fail(error, RFL_BAD_MAGIC, "File '" + f->path + "' does not appear to be the correct format");
  }
  int rc = scanSegments(f, data, error);
  if (!rc) rc = checkChain(f, error);
  if (!rc) noteState(f);
  return rc;
}

// Where a key is: found, or the records it would stand between.
struct Place {
  uint32_t found = 0;
  uint32_t prev = 0;
  uint32_t next = 0;
};

// The key index holds the records of the chain in the chain's (key) order, so
// the record of a key and its neighbours are found without walking the chain.
Place findRecord(const RecordFile* f, const std::string& key) {
  Place p;
  auto it = f->keys.lower_bound(key);
  if (it != f->keys.end() && it->first == key) {
    p.found = it->second;
    return p;
  }
  if (it != f->keys.end()) p.next = it->second;
  if (it != f->keys.begin()) p.prev = std::prev(it)->second;
  return p;
}

std::string keyOf(const RecordFile* f, const std::string& data) {
  return data.substr(0, static_cast<size_t>(f->keyLength));
}

// A segment for data: the first free one that fits, else the end.
uint32_t findSpace(const RecordFile* f, uint32_t need, bool* append) {
  for (const auto& [offset, length] : f->freeSegments) {
    if (length >= need) {
      *append = false;
      return offset;
    }
  }
  *append = true;
  return f->endMarker;
}

// Writes data and header of a record into new space (not yet linked); its
// segment is returned.  An appended record gets its end marker first and its
// header last.  The caller syncs before linking it.
int placeRecord(RecordFile* f, const std::string& data, uint32_t prev, uint32_t next,
                uint32_t* where, std::string* error) {
  auto need = static_cast<uint32_t>(data.size()) + RFL_HEADER;
  if (static_cast<uint64_t>(f->endMarker) + need + 4 > kMaxFileSize) {
    errno = EFBIG;
    return systemError(error, f, "writing");
  }
  bool append = false;
  uint32_t at = findSpace(f, need, &append);
  RflSegment s{append ? need : f->segments[at].length, static_cast<uint32_t>(data.size()), prev,
               next, keyOf(f, data)};
  if ((append && !writeWord(f, at + need, 0)) ||
      !writeAll(f->fd, data.data(), data.size(), at + RFL_HEADER) || !writeHeader(f, at, s)) {
    return systemError(error, f, "writing");
  }
  if (append) f->endMarker = at + need;
  f->freeSegments.erase(at);
  f->segments[at] = std::move(s);
  *where = at;
  return 0;
}

// Points the neighbours of a record at it (prev's next, next's prev).
bool linkNeighbours(RecordFile* f, uint32_t prev, uint32_t next, uint32_t to) {
  if (prev && !writeWord(f, prev + 16, to)) return false;
  if (next && !writeWord(f, next + 12, to)) return false;
  if (prev) f->segments[prev].next = to;
  if (next) f->segments[next].prev = to;
  if (!prev) f->first = to;
  return true;
}

// Joins the neighbours of a record to each other (on disk only).
bool unlinkRecord(RecordFile* f, const RflSegment& s) {
  if (s.prev && !writeWord(f, s.prev + 16, s.next)) return false;
  if (s.next && !writeWord(f, s.next + 12, s.prev)) return false;
  return true;
}

int checkUpdate(RecordFile* f, std::string* error) {
  if (!f || f->fd < 0) return fail(error, RFL_NO_HANDLE, "Channel table is not open");
  if (!f->update) return fail(error, RFL_NOT_UPDATE, "Channel table '" + f->path + "' is not open for update");
  return 0;
}

int checkCurrent(RecordFile* f, std::string* error) {
  if (int rc = checkUpdate(f, error)) return rc;
  if (!isRecord(f, f->current)) return fail(error, RFL_NO_CURRENT, "No current record");
  return 0;
}

}  // namespace

int rflOpen(const char* path, int keyLength, bool update, bool create, RecordFile* f,
            std::string* error) {
  rflClose(f);
  f->path = path;
  f->update = update;
  if (keyLength <= 0 || keyLength > RFL_MAX_KEY) return fail(error, RFL_KEY_TOO_LONG, "Key too long");
  f->keyLength = keyLength;
  struct stat st;
  int rc;
  if (update && create && stat(path, &st) != 0 && errno == ENOENT) {
    rc = createFile(f, error);
  } else {
    rc = openExisting(f, error);
  }
  if (!rc) rc = loadFile(f, error);
  if (rc) rflClose(f);
  return rc;
}

void rflClose(RecordFile* f) {
  if (f->fd >= 0) close(f->fd);
  f->fd = -1;
  f->segments.clear();
  f->freeSegments.clear();
  f->keys.clear();
  f->first = f->current = f->endMarker = 0;
}

int rflUnchanged(const RecordFile* f) {
  struct stat st;
  if (f->fd < 0 || stat(f->path.c_str(), &st) != 0) return 0;
  return st.st_dev == f->device && st.st_ino == f->inode && st.st_size == f->size &&
         modifiedNs(st) == f->modified;
}

int rflWrite(RecordFile* f, const std::string& data, std::string* error) {
  if (int rc = checkUpdate(f, error)) return rc;
  if (data.size() < static_cast<size_t>(f->keyLength)) {
    return fail(error, RFL_SHORT_RECORD, "Record shorter than its key");
  }
  Place p = findRecord(f, keyOf(f, data));
  if (p.found) return fail(error, RFL_DUPLICATE, "Entry already exists");
  uint32_t at = 0;
  if (int rc = placeRecord(f, data, p.prev, p.next, &at, error)) return rc;
  if (fdatasync(f->fd) != 0 || !linkNeighbours(f, p.prev, p.next, at) || !syncFile(f)) {
    return systemError(error, f, "writing");
  }
  f->keys[keyOf(f, data)] = at;
  f->current = at;
  return 0;
}

int rflUpdate(RecordFile* f, const std::string& data, std::string* error) {
  if (int rc = checkCurrent(f, error)) return rc;
  if (data.size() < static_cast<size_t>(f->keyLength) || keyOf(f, data) != f->segments[f->current].key) {
    return fail(error, RFL_KEY_DIFFERS, "Key differs from the current record");
  }
  uint32_t old = f->current;
  RflSegment s = f->segments[old];
  if (data.size() + RFL_HEADER <= s.length) {
    s.used = static_cast<uint32_t>(data.size());
    if (!writeAll(f->fd, data.data(), data.size(), old + RFL_HEADER) || !writeHeader(f, old, s) ||
        !syncFile(f)) {
      return systemError(error, f, "writing");
    }
    f->segments[old] = s;
    return 0;
  }
  // Too big for its segment: written elsewhere, then the neighbours are moved
  // to it and the old segment is freed.
  uint32_t at = 0;
  if (int rc = placeRecord(f, data, s.prev, s.next, &at, error)) return rc;
  RflSegment freed{s.length, 0, s.prev, s.next, {}};
  if (fdatasync(f->fd) != 0 || !linkNeighbours(f, s.prev, s.next, at) || !writeHeader(f, old, freed) ||
      !syncFile(f)) {
    return systemError(error, f, "writing");
  }
  f->segments[old] = freed;
  f->freeSegments[old] = freed.length;
  f->keys[s.key] = at;
  f->current = at;
  return 0;
}

int rflDelete(RecordFile* f, std::string* error) {
  if (int rc = checkCurrent(f, error)) return rc;
  uint32_t at = f->current;
  RflSegment s = f->segments[at];
  RflSegment freed{s.length, 0, s.prev, s.next, {}};
  if (!unlinkRecord(f, s) || !writeHeader(f, at, freed) || !syncFile(f)) {
    return systemError(error, f, "writing");
  }
  if (s.next) f->segments[s.next].prev = s.prev;
  if (s.prev) f->segments[s.prev].next = s.next;
  if (!s.prev) f->first = s.next;
  f->segments[at] = freed;
  f->freeSegments[at] = freed.length;
  f->keys.erase(s.key);
  f->current = 0;
  return 0;
}

int rflReadAt(RecordFile* f, uint32_t offset, std::string* data, std::string* error) {
  if (!isRecord(f, offset)) return fail(error, RFL_NOT_FOUND, "Record not found");
  const RflSegment& s = f->segments[offset];
  data->assign(s.used, '\0');
  if (!readAll(f->fd, data->data(), s.used, offset + RFL_HEADER)) {
    if (errno == 0) return fail(error, RFL_SHORT_READ, damaged(f, "short read", offset));
    return systemError(error, f, "reading");
  }
  f->current = offset;
  return 0;
}

int rflReadK(RecordFile* f, const std::string& wanted, int mode, std::string* data,
             std::string* error) {
  if (!f || f->fd < 0) return fail(error, RFL_NO_HANDLE, "Channel table is not open");
  std::string key = mode == RFL_CRL ? RFL_CRL_KEY : mode == RFL_OCSP ? RFL_OCSP_KEY : wanted;
  key.resize(static_cast<size_t>(f->keyLength), ' ');
  Place p = findRecord(f, key);
  uint32_t at = p.found;
  if (mode == RFL_GREATER) at = p.found ? f->segments[p.found].next : p.next;
  if (!at) return fail(error, RFL_NOT_FOUND, "Record not found");
  return rflReadAt(f, at, data, error);
}

int rflReadn(RecordFile* f, std::string* data, std::string* error) {
  if (!f || f->fd < 0) return fail(error, RFL_NO_HANDLE, "Channel table is not open");
  if (!isRecord(f, f->current)) return fail(error, RFL_NO_CURRENT, "No current record");
  uint32_t next = f->segments[f->current].next;
  if (!next) return fail(error, RFL_NOT_FOUND, "End of records");
  return rflReadAt(f, next, data, error);
}
