// Helpers of the attribute-table consistency tests: walking tables and value
// tables, reading IBM MQ's keyword reference, and the checks every family of
// tables must pass (well-formed rows, unique ordered names, reference keywords).
#pragma once
#include <set>
#include <string>
#include <vector>

#include "vocabulary/mqsc.h"

namespace fieldcheck {

// An attribute table with the MQSC object type it serves and the object class
// letter of that object's commands.
struct TableRef {
  const char* objType;
  MqscField* fields;
  char objClass;
};

// One row of the keyword reference: VERB OBJTYPE KEYWORD PLATFORMS VALUES.
struct KeywordRow {
  std::string verb, objType, keyword, platforms, values;
};

std::vector<const MqscField*> Rows(const MqscField* table);
std::vector<const MqscValue*> Values(const MqscValue* table);
std::string Bare(const char* name);  // the name without a leading "~"
const MqscField* Find(const MqscField* table, const std::string& name);
bool TakesVerb(const MqscField& field, char verb);
bool AppliesTo(const MqscField& field, char objClass);
bool HasKeyword(const MqscValue* table, const std::string& keyword);
char VerbLetter(const std::string& verb);  // 0 for a verb without a class letter
std::vector<KeywordRow> ReadKeywordReference();

// Each table once, in the order given.
std::vector<const TableRef*> Distinct(const std::vector<TableRef>& tables);

// Rows with known letters, pairs of verb letter and marker, object classes, value
// tables that end with unique keywords, unit flags of one known family.
void ExpectWellFormed(const TableRef& table);
// Names appear once and in alphabetical order ("~" ignored).
void ExpectUniqueAlphabetical(const TableRef& table);
// Every reference keyword of the tables' object types is in the table, for its
// verb and object class, with the listed values.  leftOut holds "VERB OBJTYPE" or
// "VERB OBJTYPE KEYWORD" rows skipped on purpose; valuesLeftOut keywords whose
// listed values are not checked.  Returns the number of rows checked.
int ExpectReferenceKeywords(const std::vector<TableRef>& tables,
                            const std::set<std::string>& leftOut,
                            const std::set<std::string>& valuesLeftOut);

}  // namespace fieldcheck
