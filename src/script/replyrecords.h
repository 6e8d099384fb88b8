// The response records that a foreach loop walks: the objects of a formatted
// MQSC request, read from its raw reply lines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct CslConsole;
struct CslLine;

struct CmdReplyRecord {
  std::string text;   // the object's reply text
  std::string qsgqm;  // source queue manager of a z/OS multi-scope reply, or empty
};

// The objects of the request of an echo line that carry attributes, in the
// order of its lines (sorted when the command asked for it), without those the
// filters dropped or the limit held back; none when the command failed.  1 when
// the echo line carries an MQSC request (records filled), 0 otherwise.
int cmdReplyRecords(CslConsole* ctx, const CslLine* echo, std::vector<CmdReplyRecord>* records);
// The object counts of the complete request of an echo line, as _responses and
// _matches show them: 1 with the objects received and those that passed the
// filters, 0 when the line carries no complete MQSC request.
int cslRequestCounts(CslConsole* ctx, const CslLine* echo, int32_t* responses, int32_t* matches);
