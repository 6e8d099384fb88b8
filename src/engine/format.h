// Response formatting: when a request completes, and again whenever a setting
// that changes the presentation is altered, its raw reply lines are filtered,
// sorted and laid out as the formatted lines the user sees.  The raw lines are
// kept, so formatting can run any number of times without asking the queue
// manager again.
//
// Line-mode output: the request preparation sets CSL_LF_REPLIED on the echo
// line, so that output written to a file or pipe stops at the echo line until
// the request is formatted; cslDoReformatRequest clears it and marks the echo
// line CSL_LF_FORMATTED, so that lines added to it later do not hold the
// output back again.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/filters.h"

struct CslConsole;
struct CslLine;
struct MqscCommand;
struct MqtPieceCursor;

// Request flags owned by the formatter (beside MQT_RF_FORMATTING and
// MQT_RF_MULTI_LINE of engine/filters.h).
constexpr uint32_t MQT_RF_FAILURE_STORED = 0x400000;  // the failed response is recorded

// Reply-line flag: the detail line is within the limit and shown.
constexpr uint32_t MQT_LF_SHOWN = 0x40;

// Format modes.
constexpr int MQT_FMT_STANDARD = 1;
constexpr int MQT_FMT_COLUMNS = 2;
constexpr int MQT_FMT_TITLES = 3;

// Formatted line classes (line types).
// The object header is also the response separator: the separator style
// shows it as its message, as a rule or not at all.
constexpr uint32_t MQT_LT_HEADER = CSL_LT_REPLYFMT | CSL_LT_MSG | CSL_LT_RESPSEP;
constexpr uint32_t MQT_LT_ATTRS = CSL_LT_REPLYFMT;                // attributes, information
constexpr uint32_t MQT_LT_TITLE = CSL_LT_PAGETITLE;               // column titles
constexpr uint32_t MQT_LT_TOTAL = CSL_LT_REPLYFMT | CSL_LT_TOTALS;
constexpr uint32_t MQT_LT_FAILED = CSL_LT_ERROR;                  // "No matching responses received"

// One column of the columns and titled layouts (tag "MQSCCOL").
struct MqtColumn {
  MqtColumn* next;
  int32_t widestPiece;   // NAME(value)
  int32_t widestValue;
  int32_t offset;        // in the output line
  int32_t slot;
  int32_t nameLength;
  int32_t titleWidth;
  int32_t rightAligned;  // values with units, or single integers without value names
  char name[12];         // at least 12 bytes; longer names extend the block
};

// The formatting state of one run over a request.
struct MqtFormat {
  CslConsole* ctx;
  MqtRequest* request;
  CslLine* echo;
  const MqscCommand* command;  // attribute descriptions, or null when unknown
  const MqtFilter* modifiers;  // attribute modifiers in force, or null
  int mode;                    // MQT_FMT_*
  bool titlesAllowed;
  bool formatting;             // off for the rest of the request after some messages
  bool titleWritten;
  MqtColumn* columns;
  uint32_t seen;               // reply lines walked
  uint32_t received;           // detail lines of the request
  uint32_t matched;            // selected detail lines met so far
  uint32_t matchedTotal;       // selected detail lines of the request
  uint32_t shown;
  uint32_t limit;
  uint32_t groupReceived;      // z/OS: detail lines of the current queue manager
  uint32_t groupMatched;
  CslLine* lastShown;          // the last detail line within the limit
  std::vector<CslLine*> selected;  // the selected detail lines in their order (sorted, once sorted)
  int width;                   // of the output area
  std::string out;             // the output line being assembled
  int linesOfObject;           // lines written for the object being laid out
};

// Formats the request's replies again from its raw lines; the last line written.
CslLine* cslDoReformatRequest(CslConsole* ctx, MqtRequest* request);
// Formats every complete request still in the output, after a presentation
// setting (colstyle, units, formatting ...) changed.
void cslReformatOutput(CslConsole* ctx);
// Records the first line of a failed response as the console's last error text,
// once per request and only for the console's current request.
void StoreFailedResponse(CslConsole* ctx, MqtRequest* request, const char* text, int length);

// Output of formatted lines: the line being assembled, written after *last.
void mqtOutputPad(MqtFormat* f, int column);
void mqtOutputPiece(MqtFormat* f, CslLine** last, uint32_t type, const char* text, int length,
                    int writeLine);
void mqtOutputLine(MqtFormat* f, CslLine** last, uint32_t type);
// One formatted line per line of text (LF, CR LF and CR alone end a line).
void mqtOutputUnformatted(MqtFormat* f, CslLine** last, uint32_t type, const char* text,
                          int length);

// A cursor over the pieces of a raw detail line, with the request's modifiers
// and, for multi-scope z/OS replies, the source queue manager first.
void mqtStartObjectPieces(MqtFormat* f, MqtPieceCursor* cursor, CslLine* raw);

// While the attribute self-check runs: a line for each attribute of a detail
// line that the tables do not know.
void mqtCheckUnhandled(MqtFormat* f, CslLine* raw);

// The three layouts of a detail line.
void mqtOutputFormattedMQSC(MqtFormat* f, CslLine** last, CslLine* raw, const char* text,
                            int length);
void mqtOutputFormattedMQSCColumns(MqtFormat* f, CslLine** last, CslLine* raw, const char* text,
                                   int length);
void mqtOutputFormattedMQSCTitles(MqtFormat* f, CslLine** last, CslLine* raw, const char* text,
                                  int length);

// Decides the format mode and the column offsets from the shown detail lines.
void cslCheckColumns(MqtFormat* f);
// The column of an attribute piece, or null.
MqtColumn* cslFindColumn(MqtFormat* f, const char* name, int length);
// Frees the column records.
void cslFreeColumns(MqtFormat* f);

// One raw line of a distributed or z/OS reply.
void cslProcessDistRaw(MqtFormat* f, CslLine** last, CslLine* raw);
void cslProcessZOSRaw(MqtFormat* f, CslLine** last, CslLine* raw);

// Totals (or, for one queue manager's share, subtotals) after *last.
void mqtAddCommandTotals(MqtFormat* f, CslLine** last, int subtotal);
// Sorts the request's selected detail lines (in their order in *selected) by its
// sort expression; *selected then holds them in the new order.
void cslSortResponses(CslConsole* ctx, MqtRequest* request, std::vector<CslLine*>* selected);
// Moves the title line of the line's request next to the line (before it when
// the title line is newer); 1 when it moved.
int cslMoveTitleLine(CslConsole* ctx, int section, CslLine* line);
