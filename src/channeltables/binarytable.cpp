// The binary kind of channel table: one definition per channel name, in name
// order, over the channel table operations.
#include <cstdlib>

#include "channeltables/channeltable.h"

namespace {

// A binary table holds one definition per name, so the index is always 1 and a name addresses at
// most one record.
class BinaryChannelTable : public ChannelTable {
 public:
  ~BinaryChannelTable() override { chlCloseChannelDef(&file_); }
  int open(const std::string& name, bool update, std::string* error) {
    return chlOpenChannelDef(true, update ? CHL_OPEN_UPDATE : CHL_OPEN_READ, name, &file_, error);
  }
  ChannelTableKind kind() const override { return ChannelTableKind::Binary; }
  const std::string& path() const override { return file_.path; }
  int first(ChannelEntry* entry, int* index, std::string* error) override {
    *index = 1;
    return chlGetFirstChannelDef(&file_, entry, error);
  }
  int next(ChannelEntry* entry, int* index, std::string* error) override {
    *index = 1;
    return chlGetNextChannelDef(&file_, entry, error);
  }
  // Any index other than 1 is not found, without touching the file.
  int read(const std::string& name, int index, ChannelEntry* entry, std::string* error) override {
    if (index != 1) {
      *error = "AMQ8147: IBM MQ channel '" + name + "' not found";
      return CHL_NOT_FOUND;
    }
    return chlReadChannelDef(&file_, name, entry, error);
  }
  int count(const std::string& name, int* definitions, std::string* error) override {
    ChannelEntry e;
    int rc = chlReadChannelDef(&file_, name, &e, error);
    *definitions = rc == 0 ? 1 : 0;
    // A missing name counts as 0 with result 0. Other read failures pass through.
    return rc == CHL_NOT_FOUND ? 0 : rc;
  }
  int write(ChannelEntry* entry, int, std::string* error) override {
    // The current record decides between replacing and adding.
    ChannelEntry stored;
    int rc = chlReadChannelDef(&file_, chlEntryName(*entry), &stored, error);
    // A read failure other than not-found stops the write before anything is stored.
    if (rc && rc != CHL_NOT_FOUND) return rc;
    return chlWriteChannelDef(&file_, entry, error);
  }
  int remove(const std::string& name, int, int* deleted, std::string* error) override {
    *deleted = 0;
    ChannelEntry e;
    // A missing name returns the read's code and leaves *deleted at 0. *deleted becomes 1 only
    // after a successful delete.
    if (int rc = chlReadChannelDef(&file_, name, &e, error)) return rc;
    int rc = chlDeleteChannelDef(&file_, error);
    if (!rc) *deleted = 1;
    return rc;
  }
  int move(const std::string&, int, int, std::string* error) override {
    *error = "AMQ8147: MOVE CHANNEL can only be used with JSON CCDT files";
    return CHL_BAD_REQUEST;
  }
  // The AUTHINFO commands use this same record file, through authRecords in aicommands.cpp.
  RecordFile* authinfo() override { return file_.file; }
  bool severalPerName() const override { return false; }

 private:
  ChannelFile file_;
};

// "!" with MQSERVER set: the one channel the variable describes, read only.
class ServerVariableTable : public ChannelTable {
 public:
  // Keeps its own copy of the one definition parsed from MQSERVER.
  explicit ServerVariableTable(const ChannelEntry& entry) : entry_(entry) {}
  ChannelTableKind kind() const override { return ChannelTableKind::Binary; }
  const std::string& path() const override { return path_; }
  int first(ChannelEntry* entry, int* index, std::string*) override {
    *entry = entry_;
    *index = 1;
    return 0;
  }
  // first always returns the only definition, so next always ends.
  int next(ChannelEntry*, int*, std::string*) override { return CHL_END; }
  int read(const std::string& name, int index, ChannelEntry* entry, std::string* error) override {
    if (index == 1 && name == chlEntryName(entry_)) {
      *entry = entry_;
      return 0;
    }
    *error = "AMQ8147: IBM MQ channel '" + name + "' not found";
    return CHL_NOT_FOUND;
  }
  // Never fails: the MQSERVER channel counts 1 and any other name 0.
  int count(const std::string& name, int* definitions, std::string*) override {
    *definitions = name == chlEntryName(entry_) ? 1 : 0;
    return 0;
  }
  int write(ChannelEntry*, int, std::string* error) override { return readOnly(error); }
  int remove(const std::string&, int, int*, std::string* error) override { return readOnly(error); }
  int move(const std::string&, int, int, std::string* error) override { return readOnly(error); }
  bool severalPerName() const override { return false; }

 private:
  static int readOnly(std::string* error) {
    *error = "The channel of the MQSERVER environment variable can not be changed";
    return CHL_BAD_REQUEST;
  }
  ChannelEntry entry_;
  // Reported by path in place of a file name.
  std::string path_ = "MQSERVER";
};

std::unique_ptr<ChannelTable> openServerVariable(const char* server, int* rc, std::string* error) {
  ChannelEntry entry;
  if (!chlDefinitionFromMQSERVER(server, &entry, error)) {
    *rc = CHL_BAD_REQUEST;
    return nullptr;
  }
  *rc = 0;
  return std::make_unique<ServerVariableTable>(entry);
}

}  // namespace

std::unique_ptr<ChannelTable> chlOpenBinaryTable(const std::string& name, bool update, int* rc,
                                                 std::string* error) {
  const char* server = std::getenv("MQSERVER");
  // Only a name starting with "!" together with a non-empty MQSERVER selects the variable.
  // Otherwise, even for "!", the name is opened as a channel file.
  if (!name.empty() && name[0] == '!' && server && *server) return openServerVariable(server, rc, error);
  auto table = std::make_unique<BinaryChannelTable>();
  *rc = table->open(name, update, error);
  // If the open fails, the table is destroyed here and *rc carries the code.
  if (*rc) return nullptr;
  return table;
}
