// Reading and writing the text of a JSON channel table: the definitions in
// file order, each with its index among the definitions of its name.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "channeltables/mqcdlayout.h"

struct JsonDefinition {
  ChannelEntry entry;
  int index = 1;
};

// The definitions of a table's text.  Every problem is a message naming the
// file and the line, and reading goes on after it; the definitions that could
// be read are kept.
void jsnReadText(const std::string& text, const std::string& fileName, std::vector<JsonDefinition>* channels,
                 std::vector<std::string>* messages);

// Numbers the definitions of each name 1, 2, ... in list order.
void jsnNumberDefinitions(std::vector<JsonDefinition>* channels);

// What the writer leaves out (the jsonfields setting): JSON_FIELDS_ALL writes
// every member; JSON_FIELDS_MIN leaves out members that are blank or hold the
// default value and the alteration time; JSON_FIELDS_DATE is MIN with the
// alteration time.
constexpr int JSON_FIELDS_ALL = 1;
constexpr int JSON_FIELDS_MIN = 2;
constexpr int JSON_FIELDS_DATE = 3;
std::string jsnWriteText(const std::vector<JsonDefinition>& channels, int fields);

// "altered": "YYYY-MM-DDTHH:MM:SS.fff" then nothing, "Z" or an offset
// ([+-]HH[[:]MM]), as seconds since the epoch; false when the text has
// another form.
bool jsnParseAltered(const std::string& text, int64_t* seconds);
// The alteration time as "YYYY-MM-DDTHH:MM:SS.000Z".
std::string jsnFormatAltered(int64_t seconds);
