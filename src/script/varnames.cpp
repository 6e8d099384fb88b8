// The system variable names and the indicator attributes.
#include "script/varnames.h"

#include <cstring>

#include "common/text.h"

// Null-terminated: inTable stops at the nullptr, so any new name must go before it.
const char* const SystemVariables[] = {
    "_nl",         "_os",          "_sep",           "_time",      "_qmgr",
    "_connqmgr",   "_item",        "_ccdt",          "_errno",     "_errnostr",
    "_cmdok",      "_width",       "_height",        "_stream",    "_lastrc",
    "_lastrcstr",  "_client",      "_matches",       "_responses", "_idxEach",
    "_numEach",    "_idxItem",     "_numItem",       "_idxWhile",  "_numWhile",
    "_ccdtmode",   "_cmdlevel",    "_pylocmdlevel",  "_tervincmdlevel",
    "_platform",   "_error_func",  "_lastcmdresp",   "_lastresp",  "_respwait",
    nullptr,
};

const char* const IndicatorAttributes[] = {
    "COMPRATE", "COMPTIME", "EXITTIME", "NETTIME", "XBATCHSZ", "XMSGSA", "XQTIME", "QTIME",
    "MCASTREL", nullptr,
};

namespace {

// Scans the table linearly. An entry matches only when its full length equals length and the bytes
// agree ignoring case, so "_NL" finds "_nl" but the prefix "_err" does not find "_errno".
int inTable(const char* const* table, const char* name, int length) {
  for (; *table; table++)
    if (static_cast<int>(std::strlen(*table)) == length && memicmp(*table, name, static_cast<size_t>(length)) == 0)
      return 1;
  // Also reached for a length of 0 or a negative length, since no entry's strlen matches.
  return 0;
}

}  // namespace

int expIsSystemVariable(const char* name, int length) { return inTable(SystemVariables, name, length); }

// Uses the same matching as expIsSystemVariable, so "qtime" finds "QTIME".
int expIsIndicator(const char* name, int length) { return inTable(IndicatorAttributes, name, length); }
