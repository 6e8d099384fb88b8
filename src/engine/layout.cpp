// The output line of the formatter and the three layouts of a detail line:
// standard (attributes in fixed slots), columns (one line per object, each
// attribute in its column) and titled columns (values under a title line).
#include <cstring>

#include "console/linestore.h"
#include "engine/adjust.h"
#include "engine/format.h"
#include "engine/formatpiece.h"
#include "startup/console.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool hiddenByModifiers(const void* context, const char* name, int length) {
  return mqtAttributeShown(static_cast<const MqtFilter*>(context), name, length) == 0;
}

// Starts a piece cursor over text; a filter hides pieces only when modifiers are set, and for a
// multi-scope request the tag of the raw line's group is copied into the cursor's qsgqm fields.
void startPieces(MqtFormat* f, MqtPieceCursor* c, CslLine* raw, const char* text, int length) {
  mqtStartPieces(c, text, length, f->command);
  if (f->modifiers) {
    c->hidden = hiddenByModifiers;
    c->hideContext = f->modifiers;
  }
  if (f->request->flags & MQT_RF_MULTI_SCOPE) {
    if (const MqtGroup* g = mqtLineGroup(raw)) {
      c->qsgqm = g->tag;
      c->qsgqmLength = g->tagLength;
    }
  }
}

// When no reply line could be added, returns `after` unchanged, so the next line still chains
// after the last one that exists.
CslLine* addLine(MqtFormat* f, CslLine* after, uint32_t type, const char* text, int length) {
  CslLine* line = cslAddReply(f->ctx, f->echo, after, text, length, type, CSL_CURRENT_GROUP);
  if (!line) return after;
  line->flags |= MQT_LF_FORMATTED;
  if (f->request->flags & MQT_RF_MULTI_LINE) line->flags |= MQT_LF_MULTI_LINE;
  return line;
}

// A list shown one item per line: the first item after "NAME(", each further
// one under it after a comma.
void outputGroupLines(MqtFormat* f, CslLine** last, const MqtPiece& piece) {
  // Flushes any pending text so the first item starts a line of its own.
  mqtOutputLine(f, last, MQT_LT_ATTRS);
  // The indent is as wide as the name, so each comma sits under the "(": for NAMES(A,B) the lines
  // are "NAMES(A" and "     ,B".
  std::string indent(static_cast<size_t>(piece.nameLength), ' ');
  std::string line(piece.name, static_cast<size_t>(piece.nameLength));
  line += '(';
  size_t at = 0;
  for (bool first = true;; first = false) {
    size_t comma = piece.value.find(',', at);
    if (!first) line = indent + ",";
    line.append(piece.value, at, comma == std::string::npos ? std::string::npos : comma - at);
    if (comma == std::string::npos) {
      // The ")" is added only when the piece was closed.
      if (piece.closed) line += ')';
      mqtOutputPiece(f, last, MQT_LT_ATTRS, line.data(), static_cast<int>(line.size()), 1);
      return;
    }
    mqtOutputPiece(f, last, MQT_LT_ATTRS, line.data(), static_cast<int>(line.size()), 1);
    at = comma + 1;
  }
}

// Places a piece of the standard layout: at the next slot boundary after the
// previous piece, or (with wrap) one blank after it; a piece that does not fit
// in the rest of the line starts a new one.
void placeStandard(MqtFormat* f, CslLine** last, const std::string& text, int slot) {
  int at = static_cast<int>(f->out.size());
  if (at > 0) {
    if (f->ctx->set.options & OPT_WRAP) {
      f->out += ' ';
    } else {
      // The next boundary lies strictly after `at`: with slot 20, at 25 gives 40 and at 40 gives
      // 60; if the piece would then pass the width, it starts a new line at column 0.
      int next = (at + slot) / slot * slot;
      if (next + static_cast<int>(text.size()) > f->width) {
        mqtOutputLine(f, last, MQT_LT_ATTRS);
      } else {
        mqtOutputPad(f, next);
      }
    }
  }
  mqtOutputPiece(f, last, MQT_LT_ATTRS, text.data(), static_cast<int>(text.size()), 0);
}

// The slot is width / columns, where columns falls back to width / colwidth: width 80, columns 0,
// colwidth 20 gives 4 columns and slot 20; both results are clamped to at least 1 so placeStandard
// never divides by zero.
int standardSlot(const MqtFormat* f) {
  int columns = f->ctx->set.columns;
  int colwidth = f->ctx->set.colwidth > 0 ? f->ctx->set.colwidth : 1;
  if (columns <= 0) columns = f->width / colwidth;
  if (columns < 1) columns = 1;
  int slot = f->width / columns;
  return slot > 0 ? slot : 1;
}

// The text a titled column shows: the value, or a keyword itself.
std::string columnValue(const MqtPiece& piece) {
  if (piece.kind == MQT_PIECE_KEYWORD) return std::string(piece.text, static_cast<size_t>(piece.length));
  return piece.value;
}

}  // namespace

void mqtStartObjectPieces(MqtFormat* f, MqtPieceCursor* cursor, CslLine* raw) {
  startPieces(f, cursor, raw, raw->text, raw->length);
}

// Each attribute or keyword piece that is not a field and that the vocabulary reports as unhandled
// is counted in dispatch.unhandled and added as an error line holding the vocabulary's message.
void mqtCheckUnhandled(MqtFormat* f, CslLine* raw) {
  MqtPieceCursor c;
  startPieces(f, &c, raw, raw->text, raw->length);
  MqtPiece piece;
  while (GetMQSCPiece(&c, &piece)) {
    if (piece.field || (piece.kind != MQT_PIECE_ATTR && piece.kind != MQT_PIECE_KEYWORD)) continue;
    char message[120];
    if (!mqscCheckUnhandled(f->command, piece.name, piece.nameLength, message, sizeof message)) continue;
    f->ctx->dispatch.unhandled++;
    cslAddLine(f->ctx, nullptr, nullptr, message, -1, CSL_LT_ERROR, CSL_CURRENT_GROUP);
  }
}

// Padding only ever adds blanks and stops at CSL_OUTLINE_SIZE.
void mqtOutputPad(MqtFormat* f, int column) {
  int at = static_cast<int>(f->out.size());
  int width = f->width > 0 ? f->width : 1;
  if (column < at) {
    // A column before the current position continues in the next segment.
    int segment = at / width * width + column % width;
    column = segment < at ? segment + width : segment;
  }
  if (column > CSL_OUTLINE_SIZE) column = CSL_OUTLINE_SIZE;
  if (column > at) f->out.append(static_cast<size_t>(column - at), ' ');
}

void mqtOutputPiece(MqtFormat* f, CslLine** last, uint32_t type, const char* text, int length,
                    int writeLine) {
  // The pending text is written first, so the piece keeps its order.
  if (static_cast<int>(f->out.size()) + length > CSL_OUTLINE_SIZE) {
    // A piece beyond the line's capacity goes on lines of its own, whole.
    mqtOutputLine(f, last, type);
    mqtOutputUnformatted(f, last, type, text, length);
    return;
  }
  f->out.append(text, static_cast<size_t>(length));
  if (writeLine) mqtOutputLine(f, last, type);
}

void mqtOutputLine(MqtFormat* f, CslLine** last, uint32_t type) {
  // An empty line is not written and is not counted in linesOfObject.
  if (f->out.empty()) return;
  while (!f->out.empty() && f->out.back() == ' ') f->out.pop_back();
  mqtOutputUnformatted(f, last, type, f->out.data(), static_cast<int>(f->out.size()));
  f->out.clear();
  f->linesOfObject++;
}

// Loops while p <= end, so an empty text still adds one empty line, while a text ending in a line
// end adds no empty line after it: "a\r\nb" gives "a" and "b".
void mqtOutputUnformatted(MqtFormat* f, CslLine** last, uint32_t type, const char* text,
                          int length) {
  const char* end = text + length;
  for (const char* p = text; p <= end;) {
    const char* stop = p;
    while (stop < end && *stop != '\n' && *stop != '\r') stop++;
    *last = addLine(f, *last, type, p, static_cast<int>(stop - p));
    if (stop >= end) break;
    // CR LF, LF and a lone CR each end one line.
    p = stop + (stop[0] == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1);
    if (p >= end) break;
  }
}

void mqtOutputFormattedMQSC(MqtFormat* f, CslLine** last, CslLine* raw, const char* text,
                            int length) {
  MqtPieceCursor c;
  startPieces(f, &c, raw, text, length);
  MqtPiece piece;
  int slot = standardSlot(f);
  // linesOfObject counts the attribute lines of one object, for the multi-line check at the end.
  f->linesOfObject = 0;
  while (GetMQSCPiece(&c, &piece)) {
    switch (piece.kind) {
      case MQT_PIECE_MESSAGE:
      case MQT_PIECE_TEXT:
        mqtOutputLine(f, last, MQT_LT_ATTRS);
        mqtOutputPiece(f, last, piece.kind == MQT_PIECE_MESSAGE ? MQT_LT_HEADER : MQT_LT_ATTRS,
                       piece.text, piece.length, 1);
        // Message and text lines are not counted as attribute lines of the object.
        f->linesOfObject = 0;
        break;
      case MQT_PIECE_SECTION:
        mqtOutputLine(f, last, MQT_LT_ATTRS);
        // A section piece starts a line but stays pending, so the attributes that follow share its
        // line.
        mqtOutputPiece(f, last, MQT_LT_ATTRS, piece.text, piece.length, 0);
        break;
      default:
        AdjustPiece(f->ctx, &piece);
        // With listval 0 each list item gets its own line; otherwise the list is placed like any
        // other piece.
        if (piece.list && f->ctx->set.listval == 0) {
          outputGroupLines(f, last, piece);
        } else {
          placeStandard(f, last, mqtPieceText(piece), slot);
        }
    }
  }
  mqtOutputLine(f, last, MQT_LT_ATTRS);
  // An object that needed two attribute lines or more makes the request
  // multi-line.
  if (f->linesOfObject >= 2) f->request->flags |= MQT_RF_MULTI_LINE;
}

void mqtOutputFormattedMQSCColumns(MqtFormat* f, CslLine** last, CslLine* raw, const char* text,
                                   int length) {
  MqtPieceCursor c;
  startPieces(f, &c, raw, text, length);
  MqtPiece piece;
  while (GetMQSCPiece(&c, &piece)) {
    // Messages are dropped in this layout; text pieces stay on the object's single line.
    if (piece.kind == MQT_PIECE_MESSAGE) continue;
    if (piece.kind == MQT_PIECE_TEXT) {
      mqtOutputPiece(f, last, MQT_LT_ATTRS, piece.text, piece.length, 0);
      continue;
    }
    AdjustPiece(f->ctx, &piece);
    MqtColumn* column = cslFindColumn(f, piece.name, piece.nameLength);
    // A piece without a column record is set one blank after the previous piece.
    if (column) mqtOutputPad(f, column->offset);
    else if (!f->out.empty()) f->out += ' ';
    std::string shown = mqtPieceText(piece);
    mqtOutputPiece(f, last, MQT_LT_ATTRS, shown.data(), static_cast<int>(shown.size()), 0);
  }
  mqtOutputLine(f, last, MQT_LT_ATTRS);
}

void mqtOutputFormattedMQSCTitles(MqtFormat* f, CslLine** last, CslLine* raw, const char* text,
                                  int length) {
  // The title line is written only once per format, before the first object.
  if (!f->titleWritten) {
    f->titleWritten = true;
    for (MqtColumn* col = f->columns; col; col = col->next) {
      // A right-aligned title ends one blank before the end of its slot: offset 10, slot 6, name
      // length 4 gives 11; a start before the offset is clamped to it.
      int start = col->rightAligned ? col->offset + col->slot - 1 - col->nameLength : col->offset;
      mqtOutputPad(f, start > col->offset ? start : col->offset);
      mqtOutputPiece(f, last, MQT_LT_TITLE, col->name, col->nameLength, 0);
    }
    mqtOutputLine(f, last, MQT_LT_TITLE);
  }
  MqtPieceCursor c;
  startPieces(f, &c, raw, text, length);
  MqtPiece piece;
  while (GetMQSCPiece(&c, &piece)) {
    // Only attributes and keywords that have a column record are shown; the rest of the object is
    // skipped.
    if (piece.kind != MQT_PIECE_ATTR && piece.kind != MQT_PIECE_KEYWORD) continue;
    AdjustPiece(f->ctx, &piece);
    MqtColumn* column = cslFindColumn(f, piece.name, piece.nameLength);
    if (!column) continue;
    std::string value = columnValue(piece);
    int start = column->offset;
    if (column->rightAligned) start = column->offset + column->slot - 1 - static_cast<int>(value.size());
    mqtOutputPad(f, start > column->offset ? start : column->offset);
    mqtOutputPiece(f, last, MQT_LT_ATTRS, value.data(), static_cast<int>(value.size()), 0);
  }
  // A line that stays blank is not written.
  bool blank = true;
  for (char ch : f->out) {
    if (!isBlank(ch)) blank = false;
  }
  // Clearing a line that holds only blanks makes mqtOutputLine write nothing.
  if (blank) f->out.clear();
  mqtOutputLine(f, last, MQT_LT_ATTRS);
}
