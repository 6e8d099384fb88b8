// A table of channel definitions, whatever its file form: the client-table
// commands work through this interface, so a JSON table is a second kind
// beside the binary one.  Every operation returns 0 or a CHL_* result
// (channelfile.h) with its message in error.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "channeltables/channelfile.h"

enum class ChannelTableKind { Binary, Json };

class ChannelTable {
 public:
  virtual ~ChannelTable() = default;
  virtual ChannelTableKind kind() const = 0;
  // The file the table is read from.
  virtual const std::string& path() const = 0;
  // Iteration over every definition in table order; *index is the definition's
  // number among those of its name (1 for binary tables).  CHL_END at the end.
  virtual int first(ChannelEntry* entry, int* index, std::string* error) = 0;
  virtual int next(ChannelEntry* entry, int* index, std::string* error) = 0;
  // Definition `index` (from 1) of a name; CHL_NOT_FOUND when there is none.
  virtual int read(const std::string& name, int index, ChannelEntry* entry, std::string* error) = 0;
  // How many definitions a name has.
  virtual int count(const std::string& name, int* definitions, std::string* error) = 0;
  // Writes definition `index` of the entry's name: replaces it when it exists,
  // else adds it.
  virtual int write(ChannelEntry* entry, int index, std::string* error) = 0;
  // Deletes definition `index` of a name, or every one with index 0; *deleted
  // counts them.
  virtual int remove(const std::string& name, int index, int* deleted, std::string* error) = 0;
  // Moves the definition at list position `from` (from 1), which must be of
  // the name, to position `to` (tables that keep several definitions of a
  // name).  When nothing had to move, 0 with the note in error.
  virtual int move(const std::string& name, int from, int to, std::string* error) = 0;
  // Writes what the commands changed, for kinds that hold the table in memory
  // (jsonFields: what the JSON writer leaves out, the jsonfields setting).
  virtual int commit(int /*jsonFields*/, std::string* /*error*/) { return 0; }
  // The messages of reading the file (problems found in it), once.
  virtual std::vector<std::string> takeMessages() { return {}; }
  // The authentication-information records, or null for kinds that have none.
  virtual RecordFile* authinfo() { return nullptr; }
  // True when a name may have several definitions (INDEX, POSITION, MOVE).
  virtual bool severalPerName() const = 0;
};

// Opens a table by its name ("*" the default table) for reading or update.
using ChannelTableOpener = std::unique_ptr<ChannelTable> (*)(const std::string& name, bool update,
                                                             int* rc, std::string* error);
// The binary kind: IBM's record file, or the channel of MQSERVER for "!".
std::unique_ptr<ChannelTable> chlOpenBinaryTable(const std::string& name, bool update, int* rc,
                                                 std::string* error);
// The JSON kind: the whole file held as a list of definitions.
std::unique_ptr<ChannelTable> chlOpenJsonTable(const std::string& name, bool update, int* rc,
                                               std::string* error);
// The file a JSON table name stands for: "*" MQCHLTAB or "amqclchl", in
// MQCHLLIB or /var/mqm when the name has no directory, ".json" appended when
// the name does not hold it; false when the name is too long.
bool jsnTablePath(const std::string& name, std::string* path);
// How many definitions the JSON table of a file holds (as last read).
int jsnChannelsRead(const std::string& path);
// Registers the opener of a kind (the kinds built in are listed in tablekinds.cpp).
void chlRegisterTableKind(ChannelTableKind kind, ChannelTableOpener opener);
// Null with the result in *rc and the message in error when it cannot be opened.
std::unique_ptr<ChannelTable> OpenChannelFile(ChannelTableKind kind, const std::string& name,
                                              bool update, int* rc, std::string* error);
