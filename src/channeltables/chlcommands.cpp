// DEFINE, ALTER, DELETE, DISPLAY and MOVE CHANNEL against a channel table.
#include <cstdio>
#include <vector>

#include "channeltables/chlvalues.h"
#include "channeltables/clientcmd.h"
#include "channeltables/jsontext.h"
#include "script/match.h"
#include "startup/console.h"

namespace {

// DEFINE uses the name rules with the last flag set. ALTER, DELETE, DISPLAY and MOVE share the
// other set.
constexpr NameRules kDefineName{"channel", "CHANNEL(CHL1)", CHL_NAME_LENGTH, true};
constexpr NameRules kAnyName{"channel", "CHANNEL(CHL1)", CHL_NAME_LENGTH, false};

// The number is passed before the name, so each pattern must place %d before %s. Output is cut at
// 299 characters.
std::string text(const char* pattern, const std::string& name, int number = 0) {
  char out[300];
  std::snprintf(out, sizeof out, pattern, number, name.c_str());
  return out;
}

std::string named(const char* pattern, const std::string& name) {
  char out[300];
  std::snprintf(out, sizeof out, pattern, name.c_str());
  return out;
}

bool jsonTable(const ClientRequest* r) { return r->kind == ChannelTableKind::Json; }

// Name and attributes of a command; false after the syntax error reply.
bool parse(ClientRequest* r, ClientVerb verb, const NameRules& nameRules, std::string* name,
           ParsedAttrs* attrs) {
  std::string error;
  // The JSON flag lets attributes depend on the table kind, and the third field is set only for
  // DEFINE.
  VerbRules rules{verb, jsonTable(r), verb == ClientVerb::Define, false};
  if (!ParseChannelName(*r->command, nameRules, name, &error) ||
      !ParseAttributeValues(FldMQSCChl, *r->command, rules, attrs, &error)) {
    chlSyntaxError(r, error, FldMQSCChl, verb);
    return false;
  }
  return true;
}

// The value of a positional keyword (INDEX, POSITION, NEWPOS), or fallback.
bool positionOf(ClientRequest* r, const ParsedAttrs& attrs, const char* keyword, int* out, int fallback,
                ClientVerb verb) {
  *out = fallback;
  // Every attribute is scanned, so when a keyword is given twice the last value wins. The value is
  // not range-checked here.
  for (const ParsedAttrs::Value& v : attrs.values) {
    if (chlDisplayKeyword(v.attr) != keyword) continue;
    std::string error, value;
    int32_t n = 0;
    if (!chlReadValue(v.raw, &value, &error) || !ParseIntValue(v.attr, value, &n, &error)) {
      chlSyntaxError(r, error, FldMQSCChl, verb);
      return false;
    }
    *out = n;
  }
  return true;
}

// Applies the settable attributes to a definition; false after the syntax
// error reply.
bool applyAttrs(ClientRequest* r, const ParsedAttrs& attrs, ChannelEntry* e, bool* versionSet,
                ClientVerb verb) {
  for (const ParsedAttrs::Value& v : attrs.values) {
    // Positional attributes pick a definition rather than set a field, so they are skipped. The
    // loop stops after the reply to the first bad value.
    if (v.attr->type == AttrType::Position) continue;
    std::string error;
    if (!chlSetAttr(e, v.attr, v.raw, versionSet, &error)) {
      chlSyntaxError(r, error, FldMQSCChl, verb);
      return false;
    }
  }
  return true;
}

// The version a definition needs for the attributes given.
void raiseVersion(const ParsedAttrs& attrs, ChannelEntry* e) {
  for (const ParsedAttrs::Value& v : attrs.values) {
    // The version can only rise. With Version 6 and an attribute that needs 9, the result is 9, so
    // an explicit VERSION lower than an attribute's level does not stick. VERSION itself is left
    // out of the comparison.
    if (v.attr->type != AttrType::Version && e->def.cd.Version < v.attr->version) e->def.cd.Version = v.attr->version;
  }
}

bool typeGiven(const ParsedAttrs& attrs) {
  for (const ParsedAttrs::Value& v : attrs.values) {
    // DEFINE gives a new channel the CLNTCONN type only when the attribute at FldMQSCChl + 1 was
    // absent.
    if (v.attr == FldMQSCChl + 1) return true;
  }
  return false;
}

// Checks and writes one definition; the reply says how it went.
int checkAndWrite(ClientRequest* r, ChannelTable* table, ChannelEntry* e, int index) {
  // The type check comes before validation and applies to a type kept from the stored definition
  // on REPLACE too. It returns 1 rather than a CHL_* result.
  if (e->def.cd.ChannelType != MQCHT_CLNTCONN) {
    r->reply("AMQ8150: Sorry, you can only define CLNTCONN channels");
    return 1;
  }
  chlConvertExitLists(e);
  std::string error;
  int rc = chlValidateChannel(e, &error);
  // The write happens only after validation passes, and either failure is replied with its
  // message.
  if (!rc) rc = table->write(e, index, &error);
  if (rc) r->reply(error);
  return rc;
}

// Writes what the command changed to the file of tables held in memory;
// the command's result, or the failure of the write.
int commitTable(ClientRequest* r, ChannelTable* table, int rc) {
  std::string error;
  // Without a console, the minimum JSON field setting is used.
  int fields = r->ctx ? r->ctx->set.jsonfields : JSON_FIELDS_MIN;
  // Commit runs even when the command failed, so definitions changed before a failure are saved.
  // With rc 0 and a failing commit, the commit's result is returned. A failing command keeps its
  // own rc, even when the commit fails as well.
  int saved = table->commit(fields, &error);
  if (!saved) return rc;
  r->reply(error);
  return rc ? rc : saved;
}

std::string matching(int definitions) {
  return text("AMQ8427: %d matching channels found, use INDEX.", "", definitions);
}

// The place in the list of definition `index` of a name (0: the only one).
int listPosition(ClientRequest* r, ChannelTable* table, const std::string& name, int index, int* position) {
  ChannelEntry e;
  int at = 0, found = 0, definitions = 0;
  std::string error;
  int rc = table->first(&e, &at, &error);
  // place counts every definition in table order, whatever its name, while at is the index within
  // its name. With A, B, B, asking for B at index 2 gives position 3.
  for (int place = 1; rc == 0; rc = table->next(&e, &at, &error), place++) {
    if (chlEntryName(e) != name) continue;
    definitions++;
    if ((!index || at == index) && !found) found = place;
  }
  if (rc != CHL_END) {
    r->reply(error);
    return rc;
  }
  // Without INDEX, the name must have exactly one definition.
  if (!index && definitions > 1) {
    r->reply(matching(definitions));
    return CHL_BAD_REQUEST;
  }
  if (!found) {
    r->reply(named("AMQ8147: IBM MQ channel '%s' not found", name));
    return CHL_NOT_FOUND;
  }
  *position = found;
  return 0;
}

// A new definition of a name beyond the first must follow the last one.
int checkNewIndex(ClientRequest* r, ChannelTable* table, const std::string& name, int index) {
  // Index 1 or less is always allowed. Otherwise the index must be exactly one past the current
  // count: with 2 definitions, INDEX(3) passes and INDEX(4) is refused.
  if (index <= 1) return 0;
  int count = 0;
  std::string error;
  if (int rc = table->count(name, &count, &error)) {
    r->reply(error);
    return rc;
  }
  if (index == count + 1) return 0;
  r->reply(count ? text("AMQ8150: There are only %d definitions of channel '%s'", name, count)
                 : named("AMQ8150: There are no current definitions of channel '%s'", name));
  return CHL_NOT_FOUND;
}

// Where the generic name matches; the names (and indexes) that do.
struct Found {
  std::string name;
  int index;
};

int findMatches(ClientRequest* r, ChannelTable* table, const std::string& pattern, int onlyIndex,
                std::vector<Found>* out) {
  ChannelEntry e;
  int index = 0;
  std::string error;
  int rc = table->first(&e, &index, &error);
  // An onlyIndex of 0 keeps every definition. All matches are gathered before alterMatches writes
  // anything, so the iteration never runs over a table that is changing.
  for (; rc == 0; rc = table->next(&e, &index, &error)) {
    std::string name = chlEntryName(e);
    bool hit = ::Match(name.data(), static_cast<int>(name.size()), pattern.data(), static_cast<int>(pattern.size()));
    if (hit && (!onlyIndex || onlyIndex == index)) out->push_back({name, index});
  }
  if (rc == CHL_END) return 0;
  r->reply(error);
  return rc;
}

// Applies the attributes to each definition found, up to the first failure.
int alterMatches(ClientRequest* r, ChannelTable* table, const ParsedAttrs& attrs, const std::vector<Found>& matches) {
  for (const Found& m : matches) {
    ChannelEntry e;
    std::string error;
    // Each match is read again by name and index and written back to that same index. A failure
    // stops the rest, while earlier changes stay and are committed by the caller.
    if (int rc = table->read(m.name, m.index, &e, &error)) {
      r->reply(error);
      return rc;
    }
    bool versionSet = false;
    if (!applyAttrs(r, attrs, &e, &versionSet, ClientVerb::Alter)) return 1;
    raiseVersion(attrs, &e);
    if (int rc = checkAndWrite(r, table, &e, m.index)) return rc;
    r->reply(named("AMQ8016: IBM MQ channel '%s' changed", m.name));
  }
  return 0;
}

}  // namespace

int CmdDefineChannel(ClientRequest* r) {
  std::string name;
  ParsedAttrs attrs;
  int index = 1;
  if (!parse(r, ClientVerb::Define, kDefineName, &name, &attrs) ||
      !positionOf(r, attrs, "INDEX", &index, 1, ClientVerb::Define)) {
    return 1;
  }
  ChannelEntry e = chlDefaultEntry();
  // The default entry's other fields stand in for anything not given, so REPLACE resets the
  // attributes the command omits.
  e.def.cd.Version = 0;  // the latest, unless VERSION says otherwise
  chlSetField(e.def.cd.ChannelName, CHL_NAME_LENGTH, name);
  bool versionSet = false;
  // Attributes are applied before the table is opened, so a syntax error is answered without
  // touching the table.
  if (!applyAttrs(r, attrs, &e, &versionSet, ClientVerb::Define)) return 1;
  int rc = 0;
  auto table = chlOpenTable(r, true, &rc);
  if (!table) return rc;
  ChannelEntry stored;
  std::string error;
  rc = table->read(name, index, &stored, &error);
  if (rc == CHL_NOT_FOUND) {
    // Only a new definition goes through the index check and the type and version defaults.
    if ((rc = checkNewIndex(r, table.get(), name, index))) return rc;
    if (!typeGiven(attrs)) e.def.cd.ChannelType = MQCHT_CLNTCONN;
    if (!versionSet) e.def.cd.Version = MQCD_CURRENT_VERSION;
  } else if (rc) {
    r->reply(error);
    return rc;
  } else if (!attrs.replace) {
    r->reply("AMQ8150: IBM MQ channel already exists, specify REPLACE");
    return CHL_EXISTS;
  } else {
    // On REPLACE the stored type is always kept, even over a type given in the command. The stored
    // version is kept unless VERSION was given, and raiseVersion may still lift it.
    if (!versionSet) e.def.cd.Version = stored.def.cd.Version;
    e.def.cd.ChannelType = stored.def.cd.ChannelType;
  }
  raiseVersion(attrs, &e);
  if ((rc = commitTable(r, table.get(), checkAndWrite(r, table.get(), &e, index)))) return rc;
  r->reply(named("AMQ8016: IBM MQ channel '%s' defined", name));
  return 0;
}

int CmdAlterChannel(ClientRequest* r) {
  std::string pattern;
  ParsedAttrs attrs;
  int index = 0;
  if (!parse(r, ClientVerb::Alter, kAnyName, &pattern, &attrs) ||
      !positionOf(r, attrs, "INDEX", &index, 0, ClientVerb::Alter)) {
    return 1;
  }
  // The attributes are applied to a scratch entry only to check their syntax before the table is
  // opened.
  ChannelEntry scratch = chlDefaultEntry();
  bool versionSet = false;
  if (!applyAttrs(r, attrs, &scratch, &versionSet, ClientVerb::Alter)) return 1;
  int rc = 0;
  auto table = chlOpenTable(r, true, &rc);
  if (!table) return rc;
  std::vector<Found> matches;
  if ((rc = findMatches(r, table.get(), pattern, index, &matches))) return rc;
  if (matches.empty()) {
    r->reply(chlIsGeneric(pattern) ? "AMQ8147: No channels found which match criteria" : "AMQ8147: No channels found.");
    return CHL_NOT_FOUND;
  }
  // A plain name with several definitions and no INDEX is refused, with the count of definitions
  // found.
  if (!chlIsGeneric(pattern) && matches.size() > 1) {
    r->reply(matching(static_cast<int>(matches.size())));
    return CHL_BAD_REQUEST;
  }
  return commitTable(r, table.get(), alterMatches(r, table.get(), attrs, matches));
}

int CmdDeleteChannel(ClientRequest* r) {
  std::string name;
  ParsedAttrs attrs;
  int index = 0;
  if (!parse(r, ClientVerb::Delete, kAnyName, &name, &attrs) ||
      !positionOf(r, attrs, "INDEX", &index, 0, ClientVerb::Delete)) {
    return 1;
  }
  if (chlIsGeneric(name)) {
    r->reply("AMQ8147: Channel name can not contain wildcards on DELETE operation");
    return CHL_BAD_REQUEST;
  }
  int rc = 0;
  auto table = chlOpenTable(r, true, &rc);
  if (!table) return rc;
  int deleted = 0;
  std::string error;
  // Without INDEX, remove deletes every definition of the name. The error is replied only when
  // nothing was deleted, because a failing commit after a successful remove has already been
  // replied by commitTable.
  if ((rc = commitTable(r, table.get(), table->remove(name, index, &deleted, &error)))) {
    if (!deleted) r->reply(error);
    return rc;
  }
  r->reply(deleted > 1 ? text("AMQ8015: %d IBM MQ channels '%s' deleted", name, deleted)
                       : named("AMQ8015: IBM MQ channel '%s' deleted", name));
  return 0;
}

int CmdDisplayChannel(ClientRequest* r) {
  std::string pattern;
  ParsedAttrs attrs;
  if (!parse(r, ClientVerb::Display, kAnyName, &pattern, &attrs)) return 1;
  // ATTR(value) on DISPLAY keeps the definitions that show that value.
  std::vector<std::pair<const ClientAttr*, std::string>> filters;
  // Only attributes that carry a value filter. Each value is set on a default entry and rendered
  // back, so it is compared in the same text form chlAttrText gives for each definition.
  for (const ParsedAttrs::Value& v : attrs.values) {
    if (!v.hasValue) continue;
    std::string error;
    ChannelEntry probe = chlDefaultEntry();
    bool unused = false;
    if (!chlSetAttr(&probe, v.attr, v.raw, &unused, &error)) {
      return chlSyntaxError(r, error, FldMQSCChl, ClientVerb::Display);
    }
    filters.emplace_back(v.attr, chlAttrText(probe, v.attr));
  }
  int rc = 0;
  auto table = chlOpenTable(r, false, &rc);
  if (!table) return rc;
  ChannelEntry e;
  int index = 0;
  std::string error;
  size_t shown = 0;
  int position = 0;
  for (rc = table->first(&e, &index, &error); rc == 0; rc = table->next(&e, &index, &error)) {
    // position counts every definition, matching or not, so POSITION shows the place in the whole
    // list while INDEX shows the place among the name's definitions.
    position++;
    std::string name = chlEntryName(e);
    if (!::Match(name.data(), static_cast<int>(name.size()), pattern.data(), static_cast<int>(pattern.size()))) continue;
    bool kept = true;
    for (const auto& [attr, value] : filters) kept = kept && chlAttrText(e, attr) == value;
    if (!kept) continue;
    std::vector<std::pair<std::string, std::string>> items;
    // The attribute table ends at the entry with a null keyword.
    for (const ClientAttr* a = FldMQSCChl; a->keyword; a++) {
      if (!chlDisplayed(a, attrs, jsonTable(r))) continue;
      std::string value = chlAttrText(e, a);
      if (a->type == AttrType::Position) value = std::to_string(chlDisplayKeyword(a) == "INDEX" ? index : position);
      items.emplace_back(chlDisplayKeyword(a), value);
    }
    r->reply(OutputObject("AMQ8414: Display Channel details.", items));
    shown++;
  }
  if (rc != CHL_END) {
    r->reply(error);
    return rc;
  }
  // Finding no channel is replied but still returns 0.
  if (!shown) r->reply("AMQ8147: No channels found.");
  return 0;
}

int CmdMoveChannel(ClientRequest* r) {
  std::string name;
  ParsedAttrs attrs;
  if (!jsonTable(r)) {
    r->reply("AMQ8147: MOVE CHANNEL can only be used with JSON CCDT files");
    return CHL_BAD_REQUEST;
  }
  int from = 0, index = 0, to = 0;
  if (!parse(r, ClientVerb::Move, kAnyName, &name, &attrs) ||
      !positionOf(r, attrs, "POSITION", &from, 0, ClientVerb::Move) ||
      !positionOf(r, attrs, "INDEX", &index, 0, ClientVerb::Move) ||
      !positionOf(r, attrs, "NEWPOS", &to, 0, ClientVerb::Move)) {
    return 1;
  }
  // NEWPOS(0) counts as not given.
  if (!to) {
    r->reply("AMQ8427: NEWPOS must be given.");
    return CHL_BAD_REQUEST;
  }
  int rc = 0;
  auto table = chlOpenTable(r, true, &rc);
  if (!table) return rc;
  // Without POSITION, the place is found from the name and INDEX.
  if (!from && (rc = listPosition(r, table.get(), name, index, &from))) return rc;
  std::string note;
  if ((rc = table->move(name, from, to, &note))) {
    r->reply(note);
    return rc;
  }
  if ((rc = commitTable(r, table.get(), 0))) return rc;
  // A note from move means nothing had to move, and it is shown instead of the moved message.
  r->reply(note.empty() ? named("AMQ8015: IBM MQ channel '%s' moved", name) : note);
  return 0;
}
