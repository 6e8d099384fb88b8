// Binary channel table operations over the record file.  One record file is
// kept open between commands: a table of thousands of channels is then not
// read again for every command, and each search starts where the last ended.
// It is reopened whenever the file on disk changed under it.
#include "channeltables/channelfile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "channeltables/des.h"
#include "channeltables/releases.h"

namespace {

constexpr char kDefaultDirectory[] = "/var/mqm";
constexpr char kDefaultFile[] = "AMQCLCHL.TAB";
constexpr size_t kMaxDirectoryAndFile = 246;
constexpr size_t kSecretBytes = 24;  // UserIdentifier and Password

// The one record file shared by every handle: chlOpenChannelDef points each handle at it,
// chlCloseChannelDef only drops that pointer, and the file itself stays open until
// chlReleaseChannelFiles.
RecordFile gKept;  // the record file kept open between commands

// Null when useEnvironment is false or when the variable is unset or empty, so an empty MQCHLLIB
// falls back to the default directory just as an unset one does.
const char* environment(const char* name, bool useEnvironment) {
  if (!useEnvironment) return nullptr;
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// Record-file results without their own CHL_* meaning, RFL_DUPLICATE for instance, all come back
// as CHL_FILE_ERROR.
int fromRecordError(int rc) {
  switch (rc) {
    case RFL_FILE_NOT_FOUND: return CHL_FILE_NOT_FOUND;
    case RFL_BAD_MAGIC: return CHL_NOT_A_TABLE;
    case RFL_STORAGE: return CHL_STORAGE;
    default: return CHL_FILE_ERROR;
  }
}

// The record file for a path and mode: the kept one when it still fits.
int openRecordFile(const std::string& path, bool update, std::string* error) {
  // The kept file is reused only for the same path and only while rflUnchanged says the disk file
  // is as it was. A file kept for update also serves reads, but one kept read-only never serves an
  // update request. Any other case reopens into gKept, replacing it.
  bool fits = gKept.fd >= 0 && gKept.path == path && (gKept.update || !update) && rflUnchanged(&gKept);
  if (fits) {
    // Clears the record position left by an earlier command, so the reused file starts this
    // command with no current record.
    gKept.current = 0;
    return 0;
  }
  // Records are keyed on their first CHL_NAME_LENGTH bytes, the same bytes readResult and
  // chlWriteChannelDef take as the key.
  return rflOpen(path.c_str(), CHL_NAME_LENGTH, update, update, &gKept, error);
}

bool isSpecial(const std::string& record) { return !record.empty() && record[0] == '{'; }

// Works in place on kSecretBytes bytes starting at UserIdentifier, so the same call with false
// undoes what the call with true did.
void crypt(ChannelEntry* entry, bool encrypt) {
  auto* secret = reinterpret_cast<unsigned char*>(entry->def.cd.UserIdentifier);
  if (encrypt) {
    secEncryptData(secret, kSecretBytes);
  } else {
    secDecryptData(secret, kSecretBytes);
  }
}

// The definition of a record read; special records end iterations.
int entryFromRecord(const std::string& record, ChannelEntry* entry, std::string* error) {
  if (isSpecial(record)) return CHL_END;
  if (!chlEntryFromRecord(record, entry, error)) return CHL_FILE_ERROR;
  // Only records flagged 1 are decrypted; a definition written without a user identifier is used
  // exactly as stored.
  if (entry->def.encrypted == 1) crypt(entry, false);
  return 0;
}

int readResult(ChannelFile* h, int rc, const std::string& record, ChannelEntry* entry,
               std::string* error) {
  // Both "no such record" results end the read quietly; only other record-file errors reach the
  // caller as failures.
  if (rc == RFL_NOT_FOUND || rc == RFL_NO_CURRENT) return CHL_END;
  if (rc) return fromRecordError(rc);
  rc = entryFromRecord(record, entry, error);
  if (rc) return rc;
  // The record just read becomes the handle's current one, which is what chlGetNextChannelDef
  // continues from and what chlWriteChannelDef replaces.
  h->hasCurrent = true;
  // The key keeps its blank padding, matching chlChannelKey, so the comparison in
  // chlWriteChannelDef sees equal keys for the same channel.
  h->currentName = record.substr(0, CHL_NAME_LENGTH);
  return 0;
}

int checkHandle(const ChannelFile* h, std::string* error) {
  // A closed handle has no file, and a released kept file has no descriptor; both cases are
  // refused.
  if (h && h->file && h->file->fd >= 0) return 0;
  *error = "Channel table is not open";
  return CHL_BAD_REQUEST;
}

bool userIdentifierSet(const MQCD& cd) {
  // Only the first byte is checked: a blank or NUL there means no user identifier, and the secret
  // bytes are then written unencrypted.
  return cd.UserIdentifier[0] != ' ' && cd.UserIdentifier[0] != '\0';
}

void stampAlterTime(ChannelEntry* entry) {
  entry->def.alterTime = static_cast<int64_t>(std::time(nullptr));
  // Any value of MQ_TIMEDEBUG, even an empty one, turns the trace on.
  if (std::getenv("MQ_TIMEDEBUG")) {
    std::printf("AlterTime updated : %lld\n", static_cast<long long>(entry->def.alterTime));
  }
}

}  // namespace

bool chlDefinitionFromMQSERVER(const std::string& text, ChannelEntry* entry, std::string* error) {
  // For "CHL1/TCP/host(1414)" first is 4 and second is 8, which gives name "CHL1", transport "TCP"
  // and conname "host(1414)". Any further slashes stay in the conname.
  size_t first = text.find('/');
  size_t second = first == std::string::npos ? first : text.find('/', first + 1);
  std::string name = text.substr(0, first);
  std::string conname = second == std::string::npos ? "" : text.substr(second + 1);
  if (second == std::string::npos || name.empty() || name.size() > CHL_NAME_LENGTH || conname.empty() ||
      conname.size() > sizeof(MQCD::ConnectionName)) {
    *error = "Invalid MQSERVER Environment variable '" + text + "'";
    return false;
  }
  std::string transport = text.substr(first + 1, second - first - 1);
  static const std::pair<const char*, MQLONG> kTransports[] = {
      {"TCP", MQXPT_TCP}, {"LU62", MQXPT_LU62}, {"NETBIOS", MQXPT_NETBIOS}, {"SPX", MQXPT_SPX}};
  *entry = chlDefaultEntry();
  // The -1 survives only when no transport word matches. The comparison is exact, so "tcp" is
  // rejected.
  entry->def.cd.TransportType = -1;
  for (const auto& [word, value] : kTransports) {
    if (transport == word) entry->def.cd.TransportType = value;
  }
  if (entry->def.cd.TransportType < 0) {
    *error = "Invalid MQSERVER Environment variable protocol '" + transport + "'";
    return false;
  }
  chlSetField(entry->def.cd.ChannelName, CHL_NAME_LENGTH, name);
  chlSetField(entry->def.cd.ConnectionName, sizeof entry->def.cd.ConnectionName, conname);
  // The short name holds the leading part of the connection name, cut to its own size.
  std::memcpy(entry->def.cd.ShortConnectionName, entry->def.cd.ConnectionName, sizeof entry->def.cd.ShortConnectionName);
  return true;
}

std::string chlChannelKey(const std::string& name) {
  std::string key = name.substr(0, CHL_NAME_LENGTH);
  // "CHL1" becomes "CHL1" followed by blanks up to CHL_NAME_LENGTH. Longer names are cut, so two
  // names that agree over that length share one key.
  key.resize(CHL_NAME_LENGTH, ' ');
  return key;
}

std::string chlEntryName(const ChannelEntry& entry) {
  return chlFieldText(entry.def.cd.ChannelName, sizeof entry.def.cd.ChannelName);
}

bool chlTablePath(const std::string& name, bool useEnvironment, std::string* path,
                  std::string* error) {
  const char* lib = environment("MQCHLLIB", useEnvironment);
  const char* tab = environment("MQCHLTAB", useEnvironment);
  std::string directory = lib ? lib : kDefaultDirectory;
  std::string file = tab ? tab : kDefaultFile;
  // "", "*" and "!" all keep the directory and file from the environment or the defaults.
  if (name.empty() || name == "*" || name == "!") {
    // The default table.
  } else if (name.back() == '/') {
    // "/tmp/" changes only the directory, so the file stays AMQCLCHL.TAB or MQCHLTAB and the path
    // becomes "/tmp/AMQCLCHL.TAB".
    directory = name.substr(0, name.size() - 1);
  } else if (name.find('/') != std::string::npos) {
    directory.clear();
    file = name;
  } else {
    file = name;
  }
  // Two limits apply: the name must be shorter than CHL_MAX_PATH, and directory plus file may
  // total at most kMaxDirectoryAndFile bytes (the joining slash is not counted).
  bool tooLarge = name.size() >= CHL_MAX_PATH || directory.size() + file.size() > kMaxDirectoryAndFile;
  if (tooLarge) {
    *error = "Channel File name too large";
    return false;
  }
  *path = directory.empty() ? file : directory + "/" + file;
  return true;
}

int chlOpenChannelDef(bool useEnvironment, int mode, const std::string& name, ChannelFile* h,
                      std::string* error) {
  *h = ChannelFile{};
  if (!chlTablePath(name, useEnvironment, &h->path, error)) return CHL_BAD_REQUEST;
  // Any mode other than CHL_OPEN_UPDATE opens the file read-only.
  h->update = mode == CHL_OPEN_UPDATE;
  int rc = openRecordFile(h->path, h->update, error);
  if (rc) return fromRecordError(rc);
  h->file = &gKept;
  return 0;
}

void chlCloseChannelDef(ChannelFile* h) {
  h->file = nullptr;
  h->hasCurrent = false;
}

void chlReleaseChannelFiles() { rflClose(&gKept); }

int chlReadChannelDef(ChannelFile* h, const std::string& name, ChannelEntry* entry,
                      std::string* error) {
  if (int rc = checkHandle(h, error)) return rc;
  std::string record;
  // Cleared before the lookup: after a failed read, a write on this handle adds a record rather
  // than replacing one, and a delete reports that the channel was not found.
  h->hasCurrent = false;
  int rc = rflReadK(h->file, chlChannelKey(name), RFL_EXACT, &record, error);
  if (rc == RFL_NOT_FOUND) {
    *error = "AMQ8147: IBM MQ channel '" + name + "' not found";
    return CHL_NOT_FOUND;
  }
  rc = readResult(h, rc, record, entry, error);
  // A special record stored under the name counts as no channel.
  return rc == CHL_END ? CHL_NOT_FOUND : rc;
}

int chlGetFirstChannelDef(ChannelFile* h, ChannelEntry* entry, std::string* error) {
  // An all-blank key with RFL_GREATER yields the first record whose key sorts above blanks.
  return chlGetNextChannelDefKey(h, std::string(CHL_NAME_LENGTH, ' '), entry, error);
}

int chlGetNextChannelDef(ChannelFile* h, ChannelEntry* entry, std::string* error) {
  if (int rc = checkHandle(h, error)) return rc;
  // With no current record (a fresh handle, a failed read or a delete), the iteration is over.
  if (!h->hasCurrent) return CHL_END;
  // By key, not by the file's current record: another handle may share it.
  return chlGetNextChannelDefKey(h, h->currentName, entry, error);
}

int chlGetNextChannelDefKey(ChannelFile* h, const std::string& after, ChannelEntry* entry,
                            std::string* error) {
  if (int rc = checkHandle(h, error)) return rc;
  std::string record;
  int rc = rflReadK(h->file, chlChannelKey(after), RFL_GREATER, &record, error);
  return readResult(h, rc, record, entry, error);
}

int chlWriteChannelDef(ChannelFile* h, ChannelEntry* entry, std::string* error) {
  if (int rc = checkHandle(h, error)) return rc;
  MQCD& cd = entry->def.cd;
  std::memcpy(cd.ShortConnectionName, cd.ConnectionName, sizeof cd.ShortConnectionName);
  if (cd.ChannelType == MQCHT_CLUSSDR && chlFieldText(cd.XmitQName, sizeof cd.XmitQName).empty()) {
    chlSetField(cd.XmitQName, sizeof cd.XmitQName, "SYSTEM.CLUSTER.TRANSMIT.QUEUE");
  }
  stampAlterTime(entry);
  // The secret is encrypted only for the conversion and decrypted again even when the conversion
  // fails, so the caller's entry always keeps plain text.
  bool secret = userIdentifierSet(cd);
  entry->def.encrypted = secret ? 1 : 0;
  if (secret) crypt(entry, true);
  // A nonzero OutputMQCDVersion overrides the entry's own version, and zero or less falls back to
  // MQCD_CURRENT_VERSION.
  int32_t version = OutputMQCDVersion ? OutputMQCDVersion : cd.Version;
  if (version <= 0) version = MQCD_CURRENT_VERSION;
  std::string record;
  bool converted = chlRecordFromEntry(*entry, version, &record, error);
  if (secret) crypt(entry, false);
  if (!converted) return CHL_BAD_REQUEST;
  std::string key = record.substr(0, CHL_NAME_LENGTH);
  // The record is replaced only when this handle last read or wrote the same key. Otherwise it is
  // added, and a taken key ends in CHL_EXISTS.
  bool replace = h->hasCurrent && h->currentName == key;
  int rc = replace ? rflUpdate(h->file, record, error) : rflWrite(h->file, record, error);
  if (rc == RFL_DUPLICATE) {
    *error = "Entry already exists";
    return CHL_EXISTS;
  }
  if (rc) {
    *error = "File error " + std::to_string(rc) + ": " + *error;
    return CHL_FILE_ERROR;
  }
  // The written record becomes current, so writing the same channel again replaces it.
  h->hasCurrent = true;
  h->currentName = key;
  return 0;
}

int chlDeleteChannelDef(ChannelFile* h, std::string* error) {
  if (int rc = checkHandle(h, error)) return rc;
  if (!h->hasCurrent) {
    *error = "Channel not found";
    return CHL_NOT_FOUND;
  }
  // rflDelete removes the record file's own current record. hasCurrent is cleared whatever the
  // outcome, so a second delete reports that no channel was found.
  int rc = rflDelete(h->file, error);
  h->hasCurrent = false;
  if (rc == RFL_NO_CURRENT) {
    *error = "Channel not found";
    return CHL_NOT_FOUND;
  }
  if (rc) {
    *error = "File error " + std::to_string(rc) + ": " + *error;
    return CHL_FILE_ERROR;
  }
  return 0;
}
