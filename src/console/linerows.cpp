// Row arithmetic of the line store: rows of a line, row numbering, finding the
// line at a row and the lines of a request.
#include <cstdint>

#include "console/linestore.h"
#include "startup/console.h"

namespace {

// Row counts are stored in 16-bit fields, so the count of one line is capped at 65535.
constexpr int kMaxRows = UINT16_MAX;

// Ceiling division of length by width; an empty line still takes one row. Example: length 161 at
// width 80 gives (160 / 80) + 1 = 3 rows. A width of zero or less counts as unlimited, so the text
// fills one row.
int textRows(int length, int width) {
  if (width <= 0) width = CSL_WIDTH_UNLIMITED;
  if (length <= 0) return 1;
  int rows = (length - 1) / width + 1;
  return rows > kMaxRows ? kMaxRows : rows;
}

// The range runs from firstRow to firstRow + rows - 1, both ends included; a line with zero rows
// covers no row.
bool covers(const CslLine* line, int row) {
  return line->rows && row >= line->firstRow && row <= line->firstRow + line->rows - 1;
}

}  // namespace

// Hidden lines, hidden replies, and screen-only lines in line mode take no rows. A response
// separator takes one rule row, except with the SEP_MSG style, where its text wraps like any other
// line.
int cslLines(CslConsole* ctx, const CslLine* line) {
  uint32_t type = line->type;
  if (type & CSL_LT_HIDDEN) return 0;
  if ((type & CSL_LT_HIDDENREPLY) && !ctx->display.showHidden) return 0;
  if ((type & CSL_LT_SCREENONLY) && cslLineMode(ctx)) return 0;
  if (type & CSL_LT_RESPSEP) {
    if (ctx->set.separator == SEP_NONE) return 0;
    if ((ctx->set.options & OPT_AUTOSEP) && !(line->flags & CSL_LF_VISIBLE)) return 0;
    if (ctx->set.separator != SEP_MSG) return 1;
  }
  return textRows(line->length, ctx->display.width);
}

int cslNextLineNum(CslConsole* ctx, int section, const CslLine* after) {
  const CslLine* line = after ? after : ctx->display.sections[section].newest;
  return line ? line->firstRow + line->rows : 0;
}

int cslNumLines(CslConsole* ctx, int section) { return ctx->display.sections[section].rows; }

int cslTotalLines(CslConsole* ctx, int section) {
  const CslDisplay& d = ctx->display;
  // Guards the division; the prompt and entry text add their wrapped rows plus one.
  int width = d.width > 0 ? d.width : 1;
  return d.sections[section].rows + (d.promptLength + d.entryLength) / width + 1;
}

// With now 0 this only remembers the oldest stale line. Otherwise it walks from that line to the
// newest, recomputing each line's rows and its firstRow from the previous line.
void cslRenumberLines(CslConsole* ctx, int section, CslLine* fromLine, int now) {
  CslScreenGuard guard(ctx);
  CslSection& s = ctx->display.sections[section];
  if (fromLine && (!s.stale || fromLine->firstRow < s.stale->firstRow)) s.stale = fromLine;
  if (!now || !s.stale) return;
  for (CslLine* line = s.stale; line; line = line->next) {
    if (line->owner) {
      line->flags = (line->flags & ~CSL_LF_VISIBLE) | (line->owner->flags & CSL_LF_VISIBLE);
    }
    line->rows = static_cast<uint16_t>(cslLines(ctx, line));
    if (line->prev) line->firstRow = line->prev->firstRow + line->prev->rows;
  }
  s.stale = nullptr;
  s.rows = s.newest ? cslNextLineNum(ctx, section, nullptr) - s.oldest->firstRow : 0;
}

// The search starts at the cached line, skipping zero-row lines that share its firstRow, and walks
// backward or forward. A hit is cached for the next call.
CslLine* cslFindLine(CslConsole* ctx, int section, int row) {
  CslScreenGuard guard(ctx);
  CslSection& s = ctx->display.sections[section];
  CslLine* line = s.found;
  if (line) {
    while (line->rows == 0 && line->next && line->next->firstRow == line->firstRow) {
      line = line->next;
    }
  } else {
    line = s.newest;
  }
  if (!line) return nullptr;
  if (row <= line->firstRow) {
    for (; line && line->firstRow + (line->rows ? line->rows : 1) > row; line = line->prev) {
      if (covers(line, row)) return s.found = line;
    }
  } else {
    for (; line && line->firstRow <= row; line = line->next) {
      if (covers(line, row)) return s.found = line;
    }
  }
  return nullptr;
}

// Walks newest to oldest within the group. A marker request returns the incomplete marker;
// otherwise it returns the newest non-marker line, and its owner is that line if typed, else that
// line's owner.
CslLine* cslFindInputLine(CslConsole* ctx, int32_t group, int wantMarker, CslLine** owner) {
  CslScreenGuard guard(ctx);
  if (owner) *owner = nullptr;
  for (CslLine* line = ctx->display.sections[CSL_SCN_OUTPUT].newest; line; line = line->prev) {
    if (line->group != group) continue;
    bool marker = (line->type & CSL_LT_INCOMPLETE) != 0;
    if (wantMarker) {
      if (marker) return line;
      continue;
    }
    if (marker) continue;
    if (owner) *owner = (line->type & CSL_LT_TYPED) ? line : line->owner;
    return line;
  }
  return nullptr;
}
