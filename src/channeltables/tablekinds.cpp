// The kinds of channel table and how each is opened: a new kind of table file
// is one row here and a ChannelTable of its own.
#include <map>

#include "channeltables/channeltable.h"

namespace {

std::map<ChannelTableKind, ChannelTableOpener>& openers() {
  static std::map<ChannelTableKind, ChannelTableOpener> table{
      {ChannelTableKind::Binary, chlOpenBinaryTable},
      {ChannelTableKind::Json, chlOpenJsonTable},
  };
  return table;
}

}  // namespace

void chlRegisterTableKind(ChannelTableKind kind, ChannelTableOpener opener) { openers()[kind] = opener; }

std::unique_ptr<ChannelTable> OpenChannelFile(ChannelTableKind kind, const std::string& name,
                                              bool update, int* rc, std::string* error) {
  auto it = openers().find(kind);
  if (it == openers().end()) {
    *rc = CHL_BAD_REQUEST;
    *error = "JSON client channel tables are not available in this build";
    return nullptr;
  }
  return it->second(name, update, rc, error);
}
