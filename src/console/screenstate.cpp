// Repaint region and separator string, kept for the painter.
#include "console/screenstate.h"

#include <cstring>

#include "common/memory.h"
#include "startup/console.h"

namespace {

// Fallback separator used when storage for a real one cannot be had; freeSeparator recognises it
// by address and never passes it to CSFreeMem.
char gOneBlank[] = " ";

// The first call after a paint replaces the region and sets CSL_DF_REPAINT; later calls grow it to
// the union, e.g. pending rows 0..2 plus widen(20, 24) gives 0..24.
void widen(CslDisplay& d, int first, int last) {
  if (d.flags & CSL_DF_REPAINT) {
    if (first < d.repaintFirst) d.repaintFirst = first;
    if (last > d.repaintLast) d.repaintLast = last;
  } else {
    d.repaintFirst = first;
    d.repaintLast = last;
    d.flags |= CSL_DF_REPAINT;
  }
}

void freeSeparator(CslDisplay& d) {
  if (d.sepText && d.sepText != gOneBlank) CSFreeMem(d.sepText);
  d.sepText = nullptr;
  d.sepLength = 0;
}

}  // namespace

void cslInvalidate(CslConsole* ctx, int what) {
  CslScreenGuard guard(ctx);
  CslDisplay& d = ctx->display;
  // A pending clear already repaints every row, so nothing is marked.
  if (d.flags & CSL_DF_CLEAR) return;
  // Last row index; a zero or negative height gives row 0.
  int bottom = d.height > 0 ? d.height - 1 : 0;
  switch (what) {
    case CSL_INV_ALL:
      d.flags |= CSL_DF_CLEAR;
      widen(d, 0, bottom);
      break;
    case CSL_INV_NOTICES:
      widen(d, 0, 2);
      break;
    case CSL_INV_CMDLINE: {
      int width = d.width > 0 ? d.width : 1;
      // Rows taken by prompt plus entry text: width 80, prompt 10, entry 150 gives 160 / 80 + 1 =
      // 3, so with bottom 24 rows 22..24 are marked; width is kept at least 1 so the division
      // cannot be by zero.
      int rows = (d.promptLength + d.entryLength) / width + 1;
      widen(d, bottom - rows + 1 > 0 ? bottom - rows + 1 : 0, bottom);
      break;
    }
    default:
      // CSL_INV_ROW0 and any unknown value mark row 0 only.
      widen(d, 0, 0);
      break;
  }
}

void cslCreateSeparator(CslConsole* ctx) {
  CslScreenGuard guard(ctx);
  CslDisplay& d = ctx->display;
  char fill;
  switch (ctx->set.separator) {
    case SEP_DOTTED: fill = '-'; break;
    case SEP_SOLID: fill = '_'; break;
    case SEP_BLANK: fill = ' '; break;
    // Any other setting means no separator: the string is dropped and its length set to 0.
    default:
      freeSeparator(d);
      return;
  }
  int width = d.width;
  // A missing or unlimited width falls back to 80 columns.
  if (width <= 0 || width >= CSL_WIDTH_UNLIMITED) width = 80;
  int length = fill == ' ' ? 1 : width;
  // The old buffer is reused and refilled when its length still fits; the static blank is always
  // replaced by an owned buffer.
  if (length != d.sepLength || !d.sepText || d.sepText == gOneBlank) {
    freeSeparator(d);
    d.sepText = static_cast<char*>(CSGetMem(length + 1, "SEP"));
    if (!d.sepText) {
      // On allocation failure the separator becomes the single static blank and an internal status
      // is reported.
      d.sepText = gOneBlank;
      d.sepLength = 1;
      cslSetStatus(ctx, CSL_ST_INTERNAL);
      return;
    }
    d.sepLength = length;
  }
  std::memset(d.sepText, fill, length);
  d.sepText[length] = '\0';
}

void cslFreeSeparator(CslConsole* ctx) {
  CslScreenGuard guard(ctx);
  freeSeparator(ctx->display);
}
