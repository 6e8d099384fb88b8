// The column decision of a request (standard, columns or titled columns), its
// column records, and the pinning of the title line next to a painted line.
#include <cstring>

#include "common/memory.h"
#include "common/text.h"
#include "console/linestore.h"
#include "console/screenstate.h"
#include "engine/adjust.h"
#include "engine/format.h"
#include "engine/formatpiece.h"
#include "startup/console.h"
#include "vocabulary/mqsc.h"
#include "vocabulary/units.h"

namespace {

constexpr int kColStyleAuto = 0;
constexpr int kColStyleFixed = 1;
constexpr int kColTitlesMulti = 0;
constexpr int kColTitlesYes = 1;

// What the shown objects allow.
struct Decision {
  bool columns = true;
  bool titles = true;
  int objects = 0;
};

bool rightAligned(const MqscField* field) {
  if (!field || !field->type) return false;
  if (GetFieldUnits(field->flags & MQSC_FLD_UNITS)) return true;
  return field->type[0] == 'i' && !field->values;
}

MqtColumn* addColumn(MqtFormat* f, const MqtPiece& piece) {
  size_t extra = piece.nameLength + 1 > 12 ? static_cast<size_t>(piece.nameLength + 1 - 12) : 0;
  auto* col = static_cast<MqtColumn*>(CSGetMem(sizeof(MqtColumn) + extra, "MQSCCOL"));
  if (!col) return nullptr;
  std::memset(col, 0, sizeof(MqtColumn) + extra);
  std::memcpy(col->name, piece.name, static_cast<size_t>(piece.nameLength));
  col->nameLength = piece.nameLength;
  col->titleWidth = piece.nameLength;
  col->rightAligned = rightAligned(piece.field) ? 1 : 0;
  MqtColumn** tail = &f->columns;
  while (*tail) tail = &(*tail)->next;
  *tail = col;
  return col;
}

void widen(MqtColumn* col, const MqtPiece& piece) {
  int value = piece.kind == MQT_PIECE_KEYWORD ? piece.length : static_cast<int>(piece.value.size());
  int whole = static_cast<int>(mqtPieceText(piece).size());
  if (value > col->widestValue) col->widestValue = value;
  if (whole > col->widestPiece) col->widestPiece = whole;
}

// Widens the columns by the pieces of one shown object.
void measureObject(MqtFormat* f, CslLine* raw, Decision* d) {
  MqtPieceCursor c;
  mqtStartObjectPieces(f, &c, raw);
  MqtPiece piece;
  while (GetMQSCPiece(&c, &piece)) {
    switch (piece.kind) {
      case MQT_PIECE_MESSAGE:
        continue;
      case MQT_PIECE_TEXT:
      case MQT_PIECE_SECTION:
        d->columns = d->titles = false;
        continue;
      case MQT_PIECE_KEYWORD:
        d->titles = false;  // a keyword has no value to stand under a title
        break;
      default:
        AdjustPiece(f->ctx, &piece);
        if (piece.list && f->ctx->set.listval == 0) {
          d->columns = d->titles = false;
          continue;
        }
    }
    MqtColumn* col = cslFindColumn(f, piece.name, piece.nameLength);
    if (!col) col = addColumn(f, piece);
    if (!col) {
      d->columns = d->titles = false;
      return;
    }
    widen(col, piece);
  }
}

// Titled columns: each slot holds its widest value or its title and a blank.
bool fitTitles(MqtFormat* f) {
  int at = 0;
  for (MqtColumn* col = f->columns; col; col = col->next) {
    col->slot = (col->widestValue > col->titleWidth ? col->widestValue : col->titleWidth) + 1;
    col->offset = at;
    at += col->slot;
  }
  return at < f->width;
}

// Columns: each slot holds its widest piece and a blank; a column that would
// cross a line-width boundary starts at the next one.  The total width.
int fitColumns(MqtFormat* f) {
  int at = 0;
  int width = f->width > 0 ? f->width : 1;
  for (MqtColumn* col = f->columns; col; col = col->next) {
    col->slot = col->widestPiece + 1;
    if (at % width + col->widestPiece > width && at % width != 0) at = (at / width + 1) * width;
    col->offset = at;
    at += col->slot;
  }
  return at - 1;
}

}  // namespace

void cslCheckColumns(MqtFormat* f) {
  CslSettings& set = f->ctx->set;
  int style = set.colstyle;
  f->mode = MQT_FMT_STANDARD;
  f->titlesAllowed = set.coltitles == kColTitlesMulti || set.coltitles == kColTitlesYes;
  if (style == kColStyleFixed || !f->formatting) return;
  Decision d;
  for (CslLine* line : f->selected) {
    if (!(line->flags & MQT_LF_SHOWN)) break;  // the shown lines come first
    d.objects++;
    measureObject(f, line, &d);
  }
  if (!d.columns || !f->columns) return;
  if (d.objects < 2 && set.coltitles == kColTitlesMulti) f->titlesAllowed = false;
  if (f->titlesAllowed && d.titles && fitTitles(f)) {
    f->mode = MQT_FMT_TITLES;
    return;
  }
  int total = fitColumns(f);
  if (style == kColStyleAuto && total > f->width) return;
  f->mode = MQT_FMT_COLUMNS;
  if (total > f->width) f->request->flags |= MQT_RF_MULTI_LINE;
}

MqtColumn* cslFindColumn(MqtFormat* f, const char* name, int length) {
  for (MqtColumn* col = f->columns; col; col = col->next) {
    if (col->nameLength == length && std::memcmp(col->name, name, static_cast<size_t>(length)) == 0) {
      return col;
    }
  }
  return nullptr;
}

void cslFreeColumns(MqtFormat* f) {
  while (MqtColumn* col = f->columns) {
    f->columns = col->next;
    CSFreeMem(col);
  }
}

int cslMoveTitleLine(CslConsole* ctx, int section, CslLine* line) {
  if (!line || !line->owner || line->type == MQT_LT_TITLE) return 0;
  CslScreenGuard guard(ctx);
  CslLine* owner = line->owner;
  CslLine* title = nullptr;
  for (CslLine* l = owner->next; l && l->group == owner->group; l = l->next) {
    if (l->owner == owner && l->type == MQT_LT_TITLE) {
      title = l;
      break;
    }
  }
  if (!title) return 0;
  bool above = title->firstRow < line->firstRow;
  CslLine* target = above ? line : line->prev;  // the title goes after target
  if (target == title || (target && target->next == title)) return 0;
  CslSection& s = ctx->display.sections[section];
  // Unlink the title line.
  if (title->prev) title->prev->next = title->next;
  else s.oldest = title->next;
  if (title->next) title->next->prev = title->prev;
  else s.newest = title->prev;
  // Link it after target (before the oldest line when there is none).
  CslLine* after = target ? target->next : s.oldest;
  title->prev = target;
  title->next = after;
  if (target) target->next = title;
  else s.oldest = title;
  if (after) after->prev = title;
  else s.newest = title;
  cslRenumberLines(ctx, section, owner, 1);
  return 1;
}
