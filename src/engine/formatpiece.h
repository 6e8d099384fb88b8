// The pieces of an MQSC reply text: a leading message or text, then attributes
// (a name with a bracketed value), bare keywords and section markers.  The
// formatter reads a reply piece by piece and lays the pieces out.
#pragma once
#include <string>

struct MqscCommand;
struct MqscField;

enum MqtPieceKind {
  MQT_PIECE_END,      // no more pieces
  MQT_PIECE_MESSAGE,  // the reply's message ("AMQ8409I: Display Queue details.", "CSQM401I +CSQ1")
  MQT_PIECE_TEXT,     // other leading text
  MQT_PIECE_ATTR,     // NAME(value)
  MQT_PIECE_KEYWORD,  // a keyword standing alone (HARDENBO, SHARE ...)
  MQT_PIECE_SECTION,  // "BEFORE:", "AFTER:", "CMDCTX:", "CMDDATA:"
};

struct MqtPiece {
  MqtPieceKind kind;
  const char* text;   // the piece as it stands in the reply
  int length;
  const char* name;   // attribute or keyword name (the piece itself otherwise)
  int nameLength;
  bool closed;        // an attribute's value ends with its ")"
  bool list;          // the value holds several items
  const MqscField* field;  // the attribute's description, or null
  std::string value;  // the value as shown: compacted, trimmed, then converted
};

// Decides whether an attribute is hidden by the request's modifiers.
using MqtHideFn = bool (*)(const void* context, const char* name, int length);

struct MqtPieceCursor {
  const char* at;
  const char* end;
  const MqscCommand* command;  // attribute descriptions are looked up here
  MqtHideFn hidden;            // null: nothing is hidden
  const void* hideContext;
  const char* qsgqm;           // source queue manager to show first, or null
  int qsgqmLength;
  bool started;                // the leading part has been read
};

// Starts reading text (length bytes).
void mqtStartPieces(MqtPieceCursor* cursor, const char* text, int length,
                    const MqscCommand* command);
// Reads the next piece into piece; false (kind END) at the end of the text.
// Hidden attributes and keywords are skipped.
bool GetMQSCPiece(MqtPieceCursor* cursor, MqtPiece* piece);
// Compacts a bracketed list value: tabs, line ends and carriage returns are
// removed, blanks before and after each comma dropped, and trailing blanks
// removed, so that the ")" follows the last item.
std::string GetMQSCList(const char* value, int length);
// 1 when text starts with a message identifier such as AMQ8409I:, CSQM401I or
// KSTA700I.
int mqtIsMessageId(const char* text, int length);
// The shown form of an attribute piece: NAME(value), NAME( ) when empty; a
// keyword or text as it is.
std::string mqtPieceText(const MqtPiece& piece);
