// Parsing of the client-table commands: the words and bracketed values of an
// MQSC command, the object name, and the attribute values against an
// attribute table (messages as runmqsc words them, "AMQ8427: ...").
#pragma once
#include <string>
#include <vector>

#include "channeltables/clientattrs.h"

// One keyword of the command and its bracketed value as typed.
struct ClientItem {
  std::string keyword;  // upper-cased
  bool hasValue = false;
  std::string raw;      // inside the brackets
};

// The words of a command: VERB OBJECT(name) KEYWORD(value) ...
struct ClientCommandText {
  std::string verb;
  std::string object;
  bool objectHasValue = false;
  std::string objectRaw;
  std::vector<ClientItem> items;
};

// The verbs a command may hold (flags of an attribute use).
enum class ClientVerb { Display, Alter, Define, Delete, Move };

// Splits a command into its words; false with the message.
bool chlSplitCommand(const std::string& text, ClientCommandText* out, std::string* error);
// One value: a quoted string (quotes removed, '' is ') or a word (upper-cased).
bool chlReadValue(const std::string& raw, std::string* out, std::string* error);
// A ","-separated list of values (an empty value is an empty list).
bool chlReadList(const std::string& raw, std::vector<std::string>* out, std::string* error);

// The object name of a command ("AMQ8427: Expecting channel name. e.g.CHANNEL(CHL1)"
// and the like, with the object's word and example); false with the message.
struct NameRules {
  const char* word;     // "channel", "authinfo"
  const char* example;  // "CHANNEL(CHL1)"
  size_t limit;         // 20, 48
  bool checkCharacters; // DEFINE: letters, digits, blanks and "./_%" only
};
bool ParseChannelName(const ClientCommandText& command, const NameRules& rules, std::string* name,
                      std::string* error);

// The attributes of a command, checked against the table for the verb: each
// known, valid for the verb, settable, given once; REPLACE, INSERT and ALL only
// where allowed.  What was found is in the result.
struct ParsedAttrs {
  struct Value {
    const ClientAttr* attr;
    bool hasValue;
    std::string raw;
  };
  std::vector<Value> values;
  bool replace = false;
  bool insert = false;
  bool all = false;
};
struct VerbRules {
  ClientVerb verb;
  bool jsonTable;       // JSON-only attributes allowed
  bool allowReplace;
  bool allowInsert;
};
bool ParseAttributeValues(const ClientAttr* table, const ClientCommandText& command,
                          const VerbRules& rules, ParsedAttrs* out, std::string* error);
// The number of a value ("AMQ8427: Invalid value for '%s'.\n" and the range message).
bool ParseIntValue(const ClientAttr* attr, const std::string& text, int32_t* out, std::string* error);
// 1 when the name holds a wildcard.
bool chlIsGeneric(const std::string& name);
