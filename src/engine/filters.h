// Request records and filter records.  The echo line of an MQSC command is its
// request: it carries a request record (an attachment of the line) with the
// request's flags, the filter records made from the program's own clauses
// (=WHERE, =FIND, =SORT, =MAXRESP, attribute modifiers, client-side
// wildcards), and what its replies have collected so far.  The reply lines of
// the request are raw, hidden lines after the echo line; the formatter turns
// them into what the user sees.
#pragma once
#include <cstdint>

#include "console/linestore.h"
#include "engine/attrtext.h"

struct CslConsole;
struct CSTreeNode;
struct ExpContext;
struct Lexeme;
struct MqscCommand;
struct MqtCommandText;
struct MqtRequest;

// Request flags (MqtRequest::flags).
constexpr uint32_t MQT_RF_FAILED = 0x1;            // the command failed
constexpr uint32_t MQT_RF_FILTER_ON_ARRIVAL = 0x2; // detail lines are filtered as they come
constexpr uint32_t MQT_RF_SCRIPT = 0x4;            // issued by a script
constexpr uint32_t MQT_RF_MARKER_SHOWN = 0x8;      // the incomplete-responses marker was added
constexpr uint32_t MQT_RF_NO_TOTALS = 0x10;        // queue-manager details: no totals line
constexpr uint32_t MQT_RF_COMPLETE = 0x20;         // the reply set is complete
constexpr uint32_t MQT_RF_DATA_INCOMPLETE = 0x40;  // responses were limited at the source
constexpr uint32_t MQT_RF_MAX_SOURCES = 0x80;      // source records were limited
constexpr uint32_t MQT_RF_NOT_FOUND = 0x100;       // the failure is of the not-found kind
constexpr uint32_t MQT_RF_SORT_DESCENDING = 0x200; // =SORTD
constexpr uint32_t MQT_RF_SORTED = 0x400;          // =SORT or =SORTD
constexpr uint32_t MQT_RF_ABORTED_SHOWN = 0x800;   // "Command aborted" was shown
constexpr uint32_t MQT_RF_MODIFIERS = 0x1000;      // attribute modifiers hide some attributes
constexpr uint32_t MQT_RF_HAS_LINES = 0x2000;      // reply lines were added
constexpr uint32_t MQT_RF_MULTI_SCOPE = 0x4000;    // z/OS command sent to several queue managers
constexpr uint32_t MQT_RF_COLLATE_UNSUITABLE = 0x8000;
constexpr uint32_t MQT_RF_PYLO = 0x10000;          // sent in Pylo mode
constexpr uint32_t MQT_RF_PROGRESS = 0x20000;      // progress messages are shown
constexpr uint32_t MQT_RF_DISPLAY = 0x40000;       // display-type: filtered, sorted, totalled
constexpr uint32_t MQT_RF_SCRIPT_STOPPED = 0x80000; // script filters stopped: shown once
constexpr uint32_t MQT_RF_ALTER_SENT = 0x800000;   // namelist change: the ALTER has gone out
// Left to the formatter.
constexpr uint32_t MQT_RF_FORMATTING = 0x100000;
constexpr uint32_t MQT_RF_MULTI_LINE = 0x200000;

// Flags of reply lines (CslLine::flags; the line store does not use these bits
// on reply lines).
constexpr uint32_t MQT_LF_DETAIL = 0x1;       // the line describes one object
constexpr uint32_t MQT_LF_DISTRIBUTED = 0x2;  // a distributed reply (else z/OS text)
constexpr uint32_t MQT_LF_GROUP = 0x4;        // a z/OS group header (CSQN121I): see MqtGroup
constexpr uint32_t MQT_LF_PROGRESS = 0x80;    // a progress message (shown as it comes)
constexpr uint32_t MQT_LF_CHECKED = 0x200;    // the filters were tried as the line came:
constexpr uint32_t MQT_LF_PASSED = 0x400;     // and it passed them
// Left to the formatter.
constexpr uint32_t MQT_LF_SELECTED = 0x8;     // the detail line passed the filters
constexpr uint32_t MQT_LF_FORMATTED = 0x10;   // a formatted output line
constexpr uint32_t MQT_LF_MULTI_LINE = 0x20;

// Type of raw reply lines: kept for formatting, never shown or written.
constexpr uint32_t MQT_LT_RAW = CSL_LT_REPLY | CSL_LT_HIDDEN;

// Attachment kinds of lines (CslAttachment::kind).
constexpr int32_t MQT_ATT_REQUEST = 1;  // echo line: MqtRequest
constexpr int32_t MQT_ATT_GROUP = 8;    // lines of a z/OS multi-scope reply: MqtGroup
constexpr int32_t MQT_ATT_MARKER = 9;   // the incomplete-responses marker: its MqtRequest

// Filter kinds.
constexpr uint16_t MQT_FILTER_FIND = 1;
constexpr uint16_t MQT_FILTER_WHERE = 2;
constexpr uint16_t MQT_FILTER_WILDCARD = 3;
constexpr uint16_t MQT_FILTER_SORT = 4;
constexpr uint16_t MQT_FILTER_MODIFIERS = 5;
constexpr uint16_t MQT_FILTER_MAXRESP = 6;

// Modes of the attribute-modifier record.
constexpr int32_t MQT_MOD_HIDE = 0;  // the names are hidden, the rest shown
constexpr int32_t MQT_MOD_SHOW = 1;  // only the names are shown

// Attribute names in the modifier tree: upper case, NUL-padded keys.
constexpr int MQT_ATTR_KEY = 48;

// One clause of the request (tag "MQSCFILTER"); the fields of its kind are set.
struct MqtFilter {
  MqtFilter* next;
  uint16_t kind;
  uint16_t exact;                // FIND: the text was quoted, compare with case
  MqtRequest* request;           // the request it belongs to
  char* text;                    // FIND: "*text*"; WHERE, SORT: expression text;
                                 // WILDCARD: reply keyword with "(", e.g. "QUEUE("
  int32_t length;                // of text
  char* pattern;                 // WILDCARD: the name pattern
  int32_t patternLength;
  ExpContext* expression;        // WHERE, SORT: the parsed expression
  const MqscCommand* command;    // WHERE, SORT, MODIFIERS: the command described
  int32_t mode;                  // MODIFIERS: MQT_MOD_*
  CSTreeNode* names;             // MODIFIERS: attribute names (MQT_ATTR_KEY bytes)
  int32_t limit;                 // MAXRESP
  int32_t script;                // WHERE, SORT: reads script variables or runs script code
  int32_t hint;                  // WILDCARD: where the keyword was found in the last object
};

// The object being filtered or formatted: a detail line's text and its second
// text (the source queue manager of a z/OS multi-scope reply).
struct MqtReplyObject {
  MqtRequest* request;
  const char* text;
  int32_t length;
  const char* second;
  int32_t secondLength;
};

// The state of one request (tag "MQSCREQ"), attached to its echo line and
// freed with it.  Reply lines are added and read under the screen lock.
struct MqtRequest {
  CslConsole* ctx;
  CslLine* line;             // the echo line
  uint32_t number;           // request number (the lines' group)
  uint32_t flags;            // MQT_RF_*
  MqtFilter* filters;        // newest first
  uint32_t received;         // detail lines received
  CslLine* marker;           // incomplete-responses marker line, or null
  CslLine* groupLine;        // current z/OS group header line, or null
  char tag[5];               // source queue manager (z/OS CMDSCOPE), NUL-terminated
  int32_t tagLength;
  MqtReplyObject current;    // the reply object of this request's filters
  MqtAttrIndex attributes;   // the current object's attributes, once read
  int32_t indexed;           // attributes holds those of the current object
  MqtCommandText* building;  // while its clauses are read: the command to send
  char* command;             // the command as typed, kept for a later step (namelists)
};

// The source queue manager of a z/OS multi-scope reply line (tag "MQSCGRP"),
// attached to each line of its group.  On the group header line (CSQN121I,
// flag MQT_LF_GROUP) it also holds the state of that queue manager's share.
struct MqtGroup {
  uint32_t flags;     // header: MQT_RF_FAILED, MQT_RF_NOT_FOUND
  uint32_t received;  // header: detail lines of this queue manager
  char tag[5];        // queue manager, NUL-terminated
  int32_t tagLength;
};

// The request record of an echo line, or null.
MqtRequest* mqtRequestRecord(const CslLine* line);
// The request record of request number (its echo line), or null when the
// request has none or its lines are gone.  Takes the screen lock.
MqtRequest* mqtFindRequest(CslConsole* ctx, uint32_t number);
// Attaches a new request record to the echo line; null when storage is short.
MqtRequest* mqtCreateRequest(CslConsole* ctx, CslLine* echo, uint32_t number);

// A new zeroed filter record of kind, linked at the head of the request's
// list; null ("Unable to allocate storage" under the request, storage outcome
// flag) when storage is short.
MqtFilter* mqtAllocateFilter(MqtRequest* request, uint16_t kind);
// The first filter record of that kind, or null.
MqtFilter* mqtFindFilter(const MqtRequest* request, uint16_t kind);
// 1 when the request has filters that select objects (FIND, WHERE, WILDCARD).
int mqtHasSelectingFilters(const MqtRequest* request);

// Makes text (and second) the current reply object of the request's filters.
void mqtSetReplyObject(MqtRequest* request, const char* text, int length, const char* second,
                       int secondLength);
// The value of the attribute name (exact case, hash from mqtAttrHash) of the
// request's current reply object, as mqtFindAttrText finds it; the object's
// attributes are read once.  *hint as for mqtIndexFind.
int mqtReplyAttribute(MqtRequest* request, const char* name, int nameLength, uint32_t hash, int* hint,
                      const char** value, int* valueLength);
// 1 when the current reply object of the request passes every filter.
int mqtCheckFilters(CslConsole* ctx, MqtRequest* request);
// Tries a detail line that has just come against the request's filters, so that
// formatting after the last reply need not (MQT_LF_CHECKED, MQT_LF_PASSED on the
// line).  Only filters whose result depends on nothing but the line are tried
// then; with others, or while filter values are being shown, nothing is done.
// Call under the screen lock.
void mqtCheckArrivedLine(CslConsole* ctx, MqtRequest* request, CslLine* line);
// 1 when the line's result from mqtCheckArrivedLine stands for the filters now.
int mqtArrivalResultHolds(const CslLine* line);
// Evaluates a WHERE or SORT expression for the current object.  Script code
// runs on the reply thread only while the main thread waits for the request;
// after that the evaluation fails (once with a message).
int mqtEvaluateFilter(MqtFilter* filter, Lexeme* value);

// 1 when the modifiers let the attribute (name, length) be shown.
int mqtAttributeShown(const MqtFilter* modifiers, const char* name, int length);
// The source queue manager of a reply line (z/OS multi-scope replies), or null.
MqtGroup* mqtLineGroup(const CslLine* line);
// Attaches a group record with the tag (at most 4 characters) to the line;
// null when storage is short.  Call under the screen lock.
MqtGroup* mqtAttachGroup(CslLine* line, const char* tag, int tagLength);
