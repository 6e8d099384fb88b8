// Namelist changes: ALTER NAMELIST with =ADD(names) or =RMV(patterns) first
// reads the namelist's names, then sends the ALTER with the new NAMES list.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct CslConsole;

constexpr int MQT_MAX_NAMES = 256;

// Splits a list of names at the commas outside quotes; each name without
// surrounding blanks, wrapped in single quotes when quote is set and it is not
// quoted already.  0 ("A namelist can only contain %d names" under the
// request) when there are more than MQT_MAX_NAMES.
int ParseList(CslConsole* ctx, uint32_t request, const char* text, int length, bool quote,
              std::vector<std::string>* names);
// Removes every name that matches one of the patterns (an unquoted pattern
// without regard to case; quotes are not compared).
void mqtRmvNamelist(std::vector<std::string>* names, const std::vector<std::string>& patterns);
// Appends each name that is not there yet (unquoted ones compared in upper
// case); 0 (reported) when the list would grow past MQT_MAX_NAMES.
int mqtAddNamelist(CslConsole* ctx, uint32_t request, std::vector<std::string>* names,
                   const std::vector<std::string>& added);
// The NAMES clause of a list: " NAMES(a,b)", or " NAMES(' ')" when empty.
std::string mqtNamesClause(const std::vector<std::string>& names);
