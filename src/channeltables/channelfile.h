// Channel table operations on a binary client channel table: choosing the file,
// reading channels by name and in name order, writing and deleting them.
#pragma once
#include <string>

#include "channeltables/mqcdlayout.h"
#include "channeltables/recordfile.h"

// Results of the channel table operations.
constexpr int CHL_BAD_REQUEST = 10001;
constexpr int CHL_FILE_ERROR = 10002;
constexpr int CHL_FILE_NOT_FOUND = 10003;
constexpr int CHL_NOT_A_TABLE = 10004;
constexpr int CHL_STORAGE = 10005;
constexpr int CHL_EXISTS = 10007;
constexpr int CHL_END = 10008;
constexpr int CHL_NOT_FOUND = 10009;
constexpr int CHL_INVALID = 10010;
constexpr int CHL_TOO_LARGE = 10011;

constexpr int CHL_OPEN_READ = 1;
constexpr int CHL_OPEN_UPDATE = 2;
constexpr size_t CHL_MAX_PATH = 256;

// An open binary table (tag "RCHN" of the handle).  The record file stays open
// between commands while the file on disk is unchanged (see chlOpenChannelDef).
struct ChannelFile {
  bool update = false;
  RecordFile* file = nullptr;
  bool hasCurrent = false;
  std::string currentName;  // blank-padded key of the current record
  std::string path;
};

// The file a table name stands for: "*" or "" the default table (MQCHLLIB and
// MQCHLTAB when useEnvironment, else /var/mqm/AMQCLCHL.TAB), a name ending in
// "/" a directory, a name with "/" a path, other names a file in the default
// directory.  False with "Channel File name too large" in error.
bool chlTablePath(const std::string& name, bool useEnvironment, std::string* path,
                  std::string* error);
// Opens a table (mode CHL_OPEN_READ or CHL_OPEN_UPDATE; update creates a missing
// file).  0 or a CHL_* result with the message in error.
int chlOpenChannelDef(bool useEnvironment, int mode, const std::string& name, ChannelFile* handle,
                      std::string* error);
void chlCloseChannelDef(ChannelFile* handle);
// Really closes the table kept open between commands.
void chlReleaseChannelFiles();

// The channel of a name; CHL_NOT_FOUND when there is none.
int chlReadChannelDef(ChannelFile* handle, const std::string& name, ChannelEntry* entry,
                      std::string* error);
// Iteration in name order; CHL_END after the last channel.
int chlGetFirstChannelDef(ChannelFile* handle, ChannelEntry* entry, std::string* error);
int chlGetNextChannelDef(ChannelFile* handle, ChannelEntry* entry, std::string* error);
// The first channel after a name.
int chlGetNextChannelDefKey(ChannelFile* handle, const std::string& after, ChannelEntry* entry,
                            std::string* error);
// Writes a channel: replaces the current record when it is this channel, else
// adds it (CHL_EXISTS when the name is taken).  Sets the alteration time.
int chlWriteChannelDef(ChannelFile* handle, ChannelEntry* entry, std::string* error);
// Deletes the current channel (CHL_NOT_FOUND when there is none).
int chlDeleteChannelDef(ChannelFile* handle, std::string* error);

// The channel that MQSERVER describes ("CHANNEL/TRANSPORT/CONNAME", transport
// TCP, LU62, NETBIOS or SPX); false with "Invalid MQSERVER Environment variable
// '%s'" or "Invalid MQSERVER Environment variable protocol '%s'".
bool chlDefinitionFromMQSERVER(const std::string& text, ChannelEntry* entry, std::string* error);

// The blank-padded 20-byte key of a channel name.
std::string chlChannelKey(const std::string& name);
// The channel name of an entry, without blanks.
std::string chlEntryName(const ChannelEntry& entry);
