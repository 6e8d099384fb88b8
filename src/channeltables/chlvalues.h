// Channel attribute values: setting one from its MQSC text, showing one in
// MQSC reply form, and the check of a whole definition before it is written.
#pragma once
#include <string>

#include "channeltables/clientattrs.h"
#include "channeltables/mqcdlayout.h"

// Sets an attribute from its bracketed text; false with the message.  The
// definition's MQCD version is raised to the one that holds the attribute
// (*versionSet is set when VERSION itself was given).
bool chlSetAttr(ChannelEntry* entry, const ClientAttr* attr, const std::string& raw, bool* versionSet,
                std::string* error);
// The value of an attribute as it is displayed (secret values "*****").
std::string chlAttrText(const ChannelEntry& entry, const ClientAttr* attr);
// chlValidateChannel: text fields padded with blanks from their first NUL, then
// each field checked in turn; CHL_INVALID (10010) with "Invalid MQCD, field
// '%s' have value '%s'" for the first that is out of range, else 0.
int chlValidateChannel(ChannelEntry* entry, std::string* error);
// The single exit fields of the MQCD and their counts from the exit lists.
void chlConvertExitLists(ChannelEntry* entry);
