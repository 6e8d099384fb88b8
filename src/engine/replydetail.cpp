// Recognising reply messages by their identifiers.
#include "engine/replydetail.h"

#include <cstring>

#include "engine/replydetail_table.h"
#include "startup/options.h"
#include "startup/startup.h"

namespace {

// Walks a null-terminated list and stops at the first identifier that matches; a list holding only
// the null entry matches nothing.
bool inList(const char* const* list, const char* text, int length) {
  for (const char* const* id = list; *id; id++) {
    if (mqtMessageIs(text, length, *id)) return true;
  }
  return false;
}

// With debug option P the process and namelist-like details show unformatted.
bool excluded(const char* text, int length) {
  // Only when the debug option bit P is set: "AMQ8407:" is tested in the distributed form (colon
  // at the 8th or 9th character) and "CSQM408I" in the exact 8-character z/OS form, and either one
  // then counts as a non-detail line.
  return (cslDebugOpt & DBG_P) &&
         (mqtMessageIs(text, length, "AMQ8407:") || mqtZOSMessage(text, length, "CSQM408I"));
}

}  // namespace

int MQMessage(const char* text, const char* id) {
  // strnlen caps the length at 9, which is as far as mqtMessageIs ever looks (index 8), so a text
  // without a NUL is read no further than that.
  return mqtMessageIs(text, static_cast<int>(strnlen(text, 9)), id);
}

int mqtMessageIs(const char* text, int length, const char* id) {
  // Only 7 characters of id are compared, so the id's own 8th character is never checked; the text
  // must still be at least 8 long.
  if (length < 8 || std::memcmp(text, id, 7) != 0) return 0;
  // Example: "AMQ8405I: ..." has 'I' at index 7 and ':' at index 8, so it gives 1; "AMQ8405:" of
  // length 8 gives 1 through index 7.
  return text[7] == ':' || (length > 8 && text[8] == ':');
}

int mqtZOSMessage(const char* text, int length, const char* id) {
  // Exact 8-character prefix with no colon test; a length under 8 never matches.
  return length >= 8 && std::memcmp(text, id, 8) == 0;
}

int mqtIsDetail(const char* text, int length) {
  // The debug exclusion is checked before either table, so an excluded identifier is never a
  // detail line.
  if (length < 8 || excluded(text, length)) return 0;
  // A leading 'C' sends the text to the z/OS table only; every other text goes to the distributed
  // table.
  if (text[0] == 'C') {
    for (const char* const* id = ZOSDetailMessages; *id; id++) {
      if (mqtZOSMessage(text, length, *id)) return 1;
    }
    return 0;
  }
  return inList(DistDetailMessages, text, length);
}

int mqtCheckAttrLine(const char* text, int length) {
  if (mqtIsDetail(text, length)) return 1;
  // "TYPE(HAN" is tested on 8 characters and "QSTATS(" on 7, each only when the text is long
  // enough.
  return (length >= 8 && std::memcmp(text, "TYPE(HAN", 8) == 0) ||
         (length >= 7 && std::memcmp(text, "QSTATS(", 7) == 0);
}
