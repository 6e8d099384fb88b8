// DEFINE, ALTER, DELETE and DISPLAY AUTHINFO against a binary channel table.
// The definitions live in the CRL and OCSP records by position; the names
// "CRLLDAP<n>" and "OCSP<n>" address them ("CRLLDAP9999" and "OCSP999", or any
// other name, append).
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "channeltables/authrecords.h"
#include "channeltables/clientcmd.h"
#include "script/match.h"

namespace {

// Used for DEFINE. The two NameRules differ only in their last flag, which is true here and false
// in kAnyName, the rules for ALTER, DELETE and DISPLAY.
constexpr NameRules kDefineName{"authinfo", "AUTHINFO(AI1)", 48, true};
constexpr NameRules kAnyName{"authinfo", "AUTHINFO(AI1)", 48, false};
constexpr int kAppend = 9999;

// One definition as the commands see it.
struct AuthEntry {
  // Zero only while DEFINE has not yet decided the type. Entries built by loadEntries are always
  // AI_TYPE_CRLLDAP or AI_TYPE_OCSP.
  int32_t type = 0;  // AI_TYPE_*
  // A 1-based index within its record, taken from the vector index on each load. After CRLLDAP1 is
  // deleted, the old CRLLDAP2 therefore loads as CRLLDAP1.
  int position = 0;
  std::string name;  // CRLLDAP<n> or OCSP<n>
  CrlDefinition crl;
  std::string url;
  // Copied from the record's single description, so every entry of one type carries the same text.
  std::string description;
};

// Fills the one %s of pattern; the 300-byte buffer cuts the result to 299 characters.
std::string named(const char* pattern, const std::string& name) {
  char out[300];
  std::snprintf(out, sizeof out, pattern, name.c_str());
  return out;
}

const char* typeWord(int32_t type) { return type == AI_TYPE_OCSP ? "OCSP" : "CRLLDAP"; }

// The type and position a name addresses (0 when it is not positional).
int32_t positionalName(const std::string& name, int* position) {
  // Example: "CRLLDAP12" gives AI_TYPE_CRLLDAP and position 12. "OCSP" has no digits, and "OCSPX"
  // and "MYAI" are not digits after a type word, so all three give 0 and position 0.
  for (int32_t type : {AI_TYPE_CRLLDAP, AI_TYPE_OCSP}) {
    std::string word = typeWord(type);
    if (name.size() <= word.size() || name.compare(0, word.size(), word) != 0) continue;
    std::string digits = name.substr(word.size());
    bool numeric = digits.find_first_not_of("0123456789") == std::string::npos;
    if (!numeric) continue;
    *position = std::atoi(digits.c_str());
    return type;
  }
  *position = 0;
  return 0;
}

// CHL_BAD_REQUEST and CHL_END come with their own text in error (maximumReached and
// removeDefinition write it), so that text is replied as it is. Any other code, including
// record-file failures, gets the AMQ8147 text with the number.
int recordError(ClientRequest* r, int rc, const std::string& error) {
  if (rc == CHL_BAD_REQUEST || rc == CHL_END) {
    r->reply(error);
    return rc;
  }
  char out[100];
  std::snprintf(out, sizeof out, "AMQ8147: Error accessing authentication information records RC(%d)", rc);
  r->reply(out);
  return rc;
}

// CRL entries are appended first, then OCSP ones, each numbered from 1 in record order. A missing
// record reads as empty and adds nothing.
int loadEntries(RecordFile* file, std::vector<AuthEntry>* out, std::string* error) {
  CrlRecord crl;
  OcspRecord ocsp;
  if (int rc = rflReadCRLL(file, &crl, error)) return rc;
  if (int rc = rflReadOCSP(file, &ocsp, error)) return rc;
  for (size_t i = 0; i < crl.definitions.size(); i++) {
    AuthEntry e;
    e.type = AI_TYPE_CRLLDAP;
    e.position = static_cast<int>(i) + 1;
    e.name = "CRLLDAP" + std::to_string(e.position);
    e.crl = crl.definitions[i];
    e.description = crl.description;
    out->push_back(e);
  }
  for (size_t i = 0; i < ocsp.urls.size(); i++) {
    AuthEntry e;
    e.type = AI_TYPE_OCSP;
    e.position = static_cast<int>(i) + 1;
    e.name = "OCSP" + std::to_string(e.position);
    e.url = ocsp.urls[i];
    e.description = ocsp.description;
    out->push_back(e);
  }
  return 0;
}

// The binary table's records, or null after replying why there are none.
RecordFile* authRecords(ClientRequest* r, std::unique_ptr<ChannelTable>* table, bool update) {
  // JSON tables are refused before anything is opened.
  if (r->kind == ChannelTableKind::Json) {
    r->reply("AMQ8150: JSON CCDT files do not support AUTHINFO commands");
    return nullptr;
  }
  int rc = 0;
  *table = chlOpenTable(r, update, &rc);
  // The record file belongs to the opened table, which *table keeps alive for the caller.
  return *table ? (*table)->authinfo() : nullptr;
}

// The records of the request's table, loaded; false after the reply.
struct AuthTable {
  std::unique_ptr<ChannelTable> table;
  RecordFile* file = nullptr;
  std::vector<AuthEntry> entries;
};

bool openEntries(ClientRequest* r, bool update, AuthTable* t, int* rc) {
  *rc = CHL_BAD_REQUEST;
  t->file = authRecords(r, &t->table, update);
  if (!t->file) return false;
  std::string error;
  if ((*rc = loadEntries(t->file, &t->entries, &error))) {
    recordError(r, *rc, error);
    return false;
  }
  return true;
}

// Linear search by type and position. Type 0, which positionalName gives for other names, matches
// no loaded entry.
const AuthEntry* findEntry(const AuthTable& t, int32_t type, int position) {
  for (const AuthEntry& e : t.entries) {
    if (e.type == type && e.position == position) return &e;
  }
  return nullptr;
}

bool parse(ClientRequest* r, ClientVerb verb, const NameRules& rules, std::string* name, ParsedAttrs* attrs) {
  std::string error;
  VerbRules verbRules{verb, false, verb == ClientVerb::Define, verb == ClientVerb::Define};
  if (!ParseChannelName(*r->command, rules, name, &error) ||
      !ParseAttributeValues(FldMQSCAi, *r->command, verbRules, attrs, &error)) {
    chlSyntaxError(r, error, FldMQSCAi, verb);
    return false;
  }
  return true;
}

// Maps an attribute offset to the string it edits. Name and type have no field here, so applyAttrs
// skips them and DISPLAY fills them itself.
std::string* textField(AuthEntry* e, size_t field) {
  switch (field) {
    case AiConname: return &e->crl.conname;
    case AiDescr: return &e->description;
    case AiLdapUser: return &e->crl.ldapUser;
    case AiLdapPassword: return &e->crl.ldapPassword;
    case AiOcspUrl: return &e->url;
    default: return nullptr;
  }
}

// The AUTHTYPE given, or 0; false after a syntax error reply.
bool givenType(ClientRequest* r, const ParsedAttrs& attrs, ClientVerb verb, int32_t* type) {
  *type = 0;
  // Each AUTHTYPE that has a value overwrites *type, so the last one given wins. An unrecognised
  // word stops the loop with a syntax error.
  for (const ParsedAttrs::Value& v : attrs.values) {
    if (v.attr->offset != AiType || !v.hasValue) continue;
    std::string error, word;
    if (!chlReadValue(v.raw, &word, &error)) return chlSyntaxError(r, error, FldMQSCAi, verb) == 0;
    const ClientChoice* c = chlFindChoice(v.attr->choices, word);
    if (!c) return chlSyntaxError(r, named("AMQ8427: Unrecognised value '%s'.\n", word), FldMQSCAi, verb) == 0;
    *type = c->value;
  }
  return true;
}

// Sets the given attributes of one definition; false after the reply.
bool applyAttrs(ClientRequest* r, const ParsedAttrs& attrs, ClientVerb verb, AuthEntry* e) {
  for (const ParsedAttrs::Value& v : attrs.values) {
    std::string* target = textField(e, v.attr->offset);
    if (!target) continue;
    // An attribute flagged for only one type is refused on an entry of the other type, e.g.
    // OCSPURL on CRLLDAP1. An attribute with neither flag fits both. This is why DEFINE decides
    // e.type before calling here.
    uint32_t needs = v.attr->flags & (CLA_CRLLDAP | CLA_OCSP);
    if (needs && needs != (e->type == AI_TYPE_OCSP ? CLA_OCSP : CLA_CRLLDAP)) {
      chlSyntaxError(r, named("AMQ8427: Attribute '%s' is not valid for this command\n", v.attr->keyword), FldMQSCAi, verb);
      return false;
    }
    std::string error, value;
    if (!chlReadValue(v.raw, &value, &error)) {
      chlSyntaxError(r, error, FldMQSCAi, verb);
      return false;
    }
    // The limit comes from the attribute table, and a value of exactly that length is accepted.
    if (value.size() > static_cast<size_t>(v.attr->length)) {
      char text[200];
      std::snprintf(text, sizeof text, "AMQ8427: The maximum length of attribute '%s' is %d characters.",
                    v.attr->keyword, v.attr->length);
      chlSyntaxError(r, text, FldMQSCAi, verb);
      return false;
    }
    *target = value;
  }
  return true;
}

bool descriptionGiven(const ParsedAttrs& attrs) {
  for (const ParsedAttrs::Value& v : attrs.values) {
    if (v.attr->offset == AiDescr) return true;
  }
  return false;
}

bool validUrl(ClientRequest* r, const AuthEntry& e) {
  if (e.type != AI_TYPE_OCSP) return true;
  if (e.url.empty()) {
    r->reply("AMQ8462: The required parameter OCSPURL is missing");
    return false;
  }
  if (e.url.rfind("http://", 0) != 0 && e.url.rfind("https://", 0) != 0) {
    r->reply("AMQ8454: Syntax error found in parameter OCSPURL");
    return false;
  }
  return true;
}

// replace chooses between overwriting the definition at e.position and inserting there; see
// placeDefinition in authrecords.cpp.
int writeEntry(RecordFile* file, const AuthEntry& e, bool replace, std::string* error) {
  if (e.type == AI_TYPE_OCSP) return chlWriteOCSP(file, e.position, e.url, replace, e.description, error);
  return chlWriteCRL(file, e.position, e.crl, replace, e.description, error);
}

bool nameMatches(const AuthEntry& e, const std::string& pattern) {
  return Match(e.name.data(), static_cast<int>(e.name.size()), pattern.data(), static_cast<int>(pattern.size())) != 0;
}

// The type of a DEFINE: the one given, else the one the name implies.
bool defineType(ClientRequest* r, const std::string& name, int32_t given, int32_t implied, int32_t* type) {
  // A name and an AUTHTYPE of different types are refused, e.g. OCSP1 with AUTHTYPE(CRLLDAP). A
  // non-positional name needs AUTHTYPE; without it the type stays 0 and the command fails.
  if (given && implied && given != implied) {
    r->reply(named("AMQ8147: Authentication name '%s' does not match required authinfo type", name));
    return false;
  }
  *type = given ? given : implied;
  if (*type) return true;
  r->reply("AMQ8147: Unknown Authentication Info type");
  return false;
}

}  // namespace

int CmdDefineAuthinfo(ClientRequest* r) {
  std::string name;
  ParsedAttrs attrs;
  int32_t given = 0;
  // Parse and AUTHTYPE errors have been replied already and return 1, apart from the CHL_* codes
  // used further on.
  if (!parse(r, ClientVerb::Define, kDefineName, &name, &attrs) || !givenType(r, attrs, ClientVerb::Define, &given)) return 1;
  AuthEntry e;
  // Fills e.position. For a non-positional name it is 0, and kAppend replaces it below.
  int32_t implied = positionalName(name, &e.position);
  if (!defineType(r, name, given, implied, &e.type)) return CHL_BAD_REQUEST;
  if (!implied) e.position = kAppend;
  // Attributes and the URL are checked before the table is opened for update, so a rejected
  // command never touches the file.
  if (!applyAttrs(r, attrs, ClientVerb::Define, &e) || !validUrl(r, e)) return CHL_BAD_REQUEST;
  AuthTable t;
  int rc = 0;
  if (!openEntries(r, true, &t, &rc)) return rc;
  bool exists = findEntry(t, e.type, e.position) != nullptr;
  // The description is shared by the definitions of a type: kept unless given.
  for (const AuthEntry& old : t.entries) {
    // Writing a definition replaces the record's description with e.description. Without this
    // copy, a DEFINE without DESCR would blank the text of every other definition of that type.
    if (old.type == e.type && !descriptionGiven(attrs)) e.description = old.description;
  }
  // REPLACE overwrites the definition. Otherwise insert places the new one at that position and
  // pushes the later ones up by one. For OCSP this gives AMQ8326, since the record holds at most
  // one URL.
  if (exists && !attrs.replace && !attrs.insert) {
    r->reply(named("AMQ8150: IBM MQ authentication information '%s' already exists", name));
    return CHL_EXISTS;
  }
  std::string error;
  if ((rc = writeEntry(t.file, e, exists && attrs.replace, &error))) return recordError(r, rc, error);
  r->reply(named("AMQ8016: IBM MQ authentication information '%s' defined", name));
  return 0;
}

int CmdAlterAuthinfo(ClientRequest* r) {
  std::string pattern;
  ParsedAttrs attrs;
  int32_t given = 0;
  // The name here is a pattern matched against the derived names. chlIsGeneric only chooses the
  // text shown when nothing matches.
  if (!parse(r, ClientVerb::Alter, kAnyName, &pattern, &attrs) || !givenType(r, attrs, ClientVerb::Alter, &given)) return 1;
  AuthTable t;
  int rc = 0;
  if (!openEntries(r, true, &t, &rc)) return rc;
  int changed = 0;
  std::string error;
  // Matches are validated and written one at a time, and a failure returns at once, so earlier
  // matches stay changed. Each write rereads and rewrites the whole record. Replacing never shifts
  // positions, so later loaded entries still address their definitions.
  for (AuthEntry& e : t.entries) {
    if (!nameMatches(e, pattern)) continue;
    if (given && given != e.type) {
      r->reply(named("AMQ8147: Authentication name '%s' does not match required authinfo type", e.name));
      return CHL_BAD_REQUEST;
    }
    if (!applyAttrs(r, attrs, ClientVerb::Alter, &e) || !validUrl(r, e)) return CHL_BAD_REQUEST;
    if ((rc = writeEntry(t.file, e, true, &error))) return recordError(r, rc, error);
    r->reply(named("AMQ8016: IBM MQ authentication information '%s' changed", e.name));
    changed++;
  }
  if (changed) return 0;
  r->reply(chlIsGeneric(pattern) ? "AMQ8427: None of the authinfo objects were changed."
                                 : named("AMQ8147: authentication information '%s' not found.", pattern));
  return CHL_NOT_FOUND;
}

int CmdDeleteAuthinfo(ClientRequest* r) {
  std::string name;
  ParsedAttrs attrs;
  if (!parse(r, ClientVerb::Delete, kAnyName, &name, &attrs)) return 1;
  int position = 0;
  int32_t type = positionalName(name, &position);
  AuthTable t;
  int rc = 0;
  if (!openEntries(r, true, &t, &rc)) return rc;
  // A non-positional name yields type 0, and the command ends here as not found.
  if (!findEntry(t, type, position)) {
    r->reply(named("AMQ8147: Authentication Information '%s' not found.", name));
    return CHL_NOT_FOUND;
  }
  std::string error;
  // Deleting moves later definitions down one place, so their names change on the next load.
  rc = type == AI_TYPE_OCSP ? chlDeleteOCSP(t.file, position, &error) : chlDeleteCRL(t.file, position, &error);
  if (rc) return recordError(r, rc, error);
  r->reply(named("AMQ8015: IBM MQ authentication information '%s' deleted", name));
  return 0;
}

int CmdDisplayAuthinfo(ClientRequest* r) {
  std::string pattern;
  ParsedAttrs attrs;
  int32_t given = 0;
  if (!parse(r, ClientVerb::Display, kAnyName, &pattern, &attrs) || !givenType(r, attrs, ClientVerb::Display, &given)) return 1;
  AuthTable t;
  int rc = 0;
  if (!openEntries(r, false, &t, &rc)) return rc;
  size_t shown = 0;
  for (AuthEntry& e : t.entries) {
    if (!nameMatches(e, pattern) || (given && given != e.type)) continue;
    std::vector<std::pair<std::string, std::string>> items;
    uint32_t mine = e.type == AI_TYPE_OCSP ? CLA_OCSP : CLA_CRLLDAP;
    for (const ClientAttr* a = FldMQSCAi; a->keyword; a++) {
      uint32_t needs = a->flags & (CLA_CRLLDAP | CLA_OCSP);
      // Attributes of the other type, and those chlDisplayed leaves out for this request, are
      // skipped.
      if ((needs && needs != mine) || !chlDisplayed(a, attrs, false)) continue;
      std::string value = a->offset == AiName ? e.name : a->offset == AiType ? typeWord(e.type) : *textField(&e, a->offset);
      // Only a non-empty secret is masked, so an empty value still shows that none is set.
      if (a->type == AttrType::Secret && !value.empty()) value = "*****";
      items.emplace_back(a->keyword, value);
    }
    r->reply(OutputObject("AMQ8414: Display authentication information details.", items));
    shown++;
  }
  // Finding no match is reported as text, but the result is still 0.
  if (!shown) r->reply("AMQ8147: No authentication information definitions found which match criteria");
  return 0;
}
