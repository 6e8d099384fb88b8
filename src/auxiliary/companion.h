// The companion program's configuration file (Vask's "brune.cfg"): the queue
// managers it lists, whether each is reached as a client and whether it runs on
// z/OS, and the client channel definition of each.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mqi/cd.h"

constexpr int COMPANION_MAX_EXITS = 5;

struct CompanionQm {
  std::string name;
  int32_t client = 0;  // the entry holds the word "client"
  int32_t zos = 0;     // the entry holds the word "mvs"
  MQCD cd{};           // client channel definition, Version and StrucLength chosen
  std::string peerName;
  std::string keyRepository;
  std::string authInfoConname;
  std::string ldapUser;
  std::string ldapPassword;
  MQCHAR128 sendExits[COMPANION_MAX_EXITS];
  MQCHAR32 sendData[COMPANION_MAX_EXITS];
  MQCHAR128 receiveExits[COMPANION_MAX_EXITS];
  MQCHAR32 receiveData[COMPANION_MAX_EXITS];
  int32_t sendExitNames = 0, sendExitData = 0;
  int32_t receiveExitNames = 0, receiveExitData = 0;
};

// Entries in file order; a lookup takes the last of a name.
using CompanionList = std::vector<std::unique_ptr<CompanionQm>>;

// Reads the entries of a file's text; nothing in it is an error.
void ParseCompanionConfig(std::string_view text, CompanionList* list);
// The last entry of a name (case-sensitive), or null.
const CompanionQm* FindCompanionQm(const CompanionList& list, const char* name);
// The client channel definition every entry starts from.
MQCD CompanionDefaultChannel();

// Start-up ("-g"): finds and reads the file; "$" names the file held by the
// environment variable BRUNECFG.  0 with errorText set when it can not be opened.
int AccessVaskConfig(const char* location, char* errorText, size_t errorSize);
// The entry of the file read at start-up, or null (also when none was read).
const CompanionQm* FindVaskQms(const char* name);
