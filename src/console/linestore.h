// The line store: every line the program shows, in four sections (output, help,
// settings, keys), numbered by screen rows, purged by the history limit.
#pragma once
#include <atomic>
#include <cstdint>

struct CslConsole;

// Line types (bit set).
constexpr uint32_t CSL_LT_TYPED = 0x1;        // command typed at the console
constexpr uint32_t CSL_LT_SCRIPT = 0x4;       // command read from a script or file
constexpr uint32_t CSL_LT_LOCALERR = 0x10;    // error from a local command
constexpr uint32_t CSL_LT_INFO = 0x20;        // information or output text
constexpr uint32_t CSL_LT_ENTRY = 0x40;
constexpr uint32_t CSL_LT_ERROR = 0x80;
constexpr uint32_t CSL_LT_PROMPT = 0x100;
constexpr uint32_t CSL_LT_REPLY = 0x400;
constexpr uint32_t CSL_LT_BODY = 0x800;       // help, keys and settings page text
constexpr uint32_t CSL_LT_FILLER = 0x1000;
constexpr uint32_t CSL_LT_RESPSEP = 0x2000;   // response separator
constexpr uint32_t CSL_LT_REPLYTEXT = 0x4000;
constexpr uint32_t CSL_LT_INCOMPLETE = 0x8000;
constexpr uint32_t CSL_LT_MSG = 0x10000;
constexpr uint32_t CSL_LT_SEPLINE = 0x20000;  // separator line
constexpr uint32_t CSL_LT_HEADING = 0x40000;
constexpr uint32_t CSL_LT_REPLYOUT = 0x80000;
constexpr uint32_t CSL_LT_SCREENONLY = 0x100000;
constexpr uint32_t CSL_LT_REPLYFMT = 0x400000;
constexpr uint32_t CSL_LT_DEBUGECHO = 0x800000;
constexpr uint32_t CSL_LT_PROMPTED = 0x1000000;
constexpr uint32_t CSL_LT_HIDDEN = 0x4000000;
constexpr uint32_t CSL_LT_TOTALS = 0x8000000;
constexpr uint32_t CSL_LT_PAGETITLE = 0x10000000;
constexpr uint32_t CSL_LT_HIDDENREPLY = 0x80000000u;

// Line flags used by the line store.
constexpr uint32_t CSL_LF_DISPLAY = 0x80;  // DISPLAY or RESET QSTATS echo
constexpr uint32_t CSL_LF_VISIBLE = 0x100;
constexpr uint32_t CSL_LF_HIDE_REPLIES = 0x2000;
constexpr uint32_t CSL_LF_PROTECTED = 0x10000;
constexpr uint32_t CSL_LF_REPLIED = 0x400000;
constexpr uint32_t CSL_LF_FORMAT = 0x1000000;
constexpr uint32_t CSL_LF_FORMATTED = 0x10000000;
constexpr uint32_t CSL_LF_REFORMAT = 0x2000000;

// Display flags.
constexpr uint32_t CSL_DF_REPAINT = 0x1;
constexpr uint32_t CSL_DF_STATUS = 0x2;
constexpr uint32_t CSL_DF_ERROR = 0x4;
constexpr uint32_t CSL_DF_DEBUG = 0x8;
constexpr uint32_t CSL_DF_REPEAT = 0x1000;
constexpr uint32_t CSL_DF_REPEAT_KEEP = 0x2000;
constexpr uint32_t CSL_DF_LINEMODE = 0x80000;
constexpr uint32_t CSL_DF_CLEAR = 0x20000000;
constexpr uint32_t CSL_DF_FLUSH_PENDING = 0x40000000;

// Sections.
constexpr int CSL_SCN_OUTPUT = 0;
constexpr int CSL_SCN_HELP = 1;
constexpr int CSL_SCN_SETTINGS = 2;
constexpr int CSL_SCN_KEYS = 3;
constexpr int CSL_SECTIONS = 4;

constexpr int32_t CSL_WIDTH_UNLIMITED = 9999999;
constexpr int32_t CSL_CURRENT_GROUP = -1;  // group argument: the current request

// An object a line carries for response formatting, freed with the line.
struct CslAttachment {
  CslAttachment* next;
  int32_t kind;  // 2 and 4 parsed expressions, 5 a name tree
  void* object;
  void (*release)(void* object);
};

// One line; one block (tag "LINE") with the text stored after the fixed fields.
struct CslLine {
  CslLine* next;  // newer
  CslLine* prev;  // older
  CslLine* owner;
  CslAttachment* attachments;
  uint32_t type;
  int32_t firstRow;
  int32_t group;
  uint32_t flags;
  uint16_t rows;
  int32_t length;
  char text[1];  // length bytes and a NUL
};

struct CslSection {
  CslLine* newest;
  CslLine* oldest;
  CslLine* found;   // search cache of cslFindLine
  int32_t rows;
  int32_t lines;    // lines held, hidden ones too
  int32_t scroll;   // rows scrolled back from the newest output
  CslLine* cached;  // second cached line, cleared when its line is deleted
  CslLine* stale;   // oldest line whose row numbers are stale
  CslLine* flushed; // last line written in line mode; null: none of the oldest
};

// Geometry, sections and paint state of the console record.
struct CslDisplay {
  int32_t width;
  int32_t height;
  CslSection sections[CSL_SECTIONS];
  int32_t screen;  // section shown
  uint32_t flags;  // CSL_DF_*
  int32_t repaintFirst;
  int32_t repaintLast;
  int32_t fillers;
  std::atomic<int32_t> currentRequest;  // default group of new lines; set by the main thread
  CslLine* execEcho;       // echo line of the statement being executed
  int32_t showHidden;      // hidden replies and non-echoed lines are shown
  int32_t selfCheck;       // the attribute self-check runs: replies are hidden
  int32_t colourCapable;   // the terminal can show colours
  int32_t keyInfo;         // key-information display is on
  int32_t promptLength;    // kept current by the command-line editor
  int32_t entryLength;
  char* sepText;           // separator string of the painter
  int32_t sepLength;
};

CslLine* cslAddLine(CslConsole* ctx, CslLine* owner, CslLine* after, const char* text,
                    int length, uint32_t type, int32_t group);
CslLine* cslAddLineScn(CslConsole* ctx, int section, CslLine* owner, CslLine* after,
                       const char* text, int length, uint32_t type, int32_t group);
// As cslAddLine, hidden when the owner hides its replies or the self-check runs.
CslLine* cslAddReply(CslConsole* ctx, CslLine* owner, CslLine* after, const char* text,
                     int length, uint32_t type, int32_t group);
// Unlinks a line; frees it when free is non-zero.
void cslDeleteLine(CslConsole* ctx, int section, CslLine* line, int free);
// Deletes the oldest lines while the section holds more than keepRows rows.
void cslRemoveLines(CslConsole* ctx, int section, int keepRows, int force);
// Deletes the newest output lines down to, not including, line.
void cslRemoveLinesUpto(CslConsole* ctx, CslLine* line);
// Deletes every line of a section.
void cslEmptySection(CslConsole* ctx, int section);
// Adds (height - 1) filler lines so that earlier output scrolls out of view.
void cslClearScreen(CslConsole* ctx);

// Rows a line occupies with the current settings.
int cslLines(CslConsole* ctx, const CslLine* line);
void cslRenumberLines(CslConsole* ctx, int section, CslLine* fromLine, int now);
CslLine* cslFindLine(CslConsole* ctx, int section, int row);
CslLine* cslFindInputLine(CslConsole* ctx, int32_t group, int wantMarker, CslLine** owner);
int cslNumLines(CslConsole* ctx, int section);
int cslTotalLines(CslConsole* ctx, int section);
int cslNextLineNum(CslConsole* ctx, int section, const CslLine* after);
