// Line-mode output and the "=output" copy file.
#include "console/lineout.h"

#include <cstring>

#include "common/text.h"
#include "console/linestore.h"
#include "startup/console.h"

namespace {

constexpr uint32_t kCopiedTypes = CSL_LT_TYPED | CSL_LT_LOCALERR | CSL_LT_INFO | CSL_LT_ERROR |
                                  CSL_LT_RESPSEP | CSL_LT_REPLYTEXT | CSL_LT_SEPLINE |
                                  CSL_LT_REPLYFMT;
constexpr int kRuleWidth = 80;

// Writes text cut into pieces of the width, each followed by a newline; false
// when the stream reports an error.  The stream is flushed once the lines at
// hand are written (cslFlushFileMode), not after each line.
bool writeText(FILE* f, const char* text, int length, int width) {
  if (width <= 0 || length <= width) {
    if (length) std::fwrite(text, 1, length, f);
    std::fputc('\n', f);
  } else {
    for (int at = 0; at < length; at += width) {
      int piece = length - at < width ? length - at : width;
      std::fwrite(text + at, 1, piece, f);
      std::fputc('\n', f);
    }
  }
  return !std::ferror(f);
}

bool writeRule(FILE* f, int style, int width) {
  if (width <= 0 || width >= CSL_WIDTH_UNLIMITED) width = kRuleWidth;
  if (style == SEP_BLANK) return writeText(f, "", 0, 0);
  char fill = style == SEP_DOTTED ? '-' : '_';
  for (int i = 0; i < width; i++) std::fputc(fill, f);
  std::fputc('\n', f);
  return !std::ferror(f);
}

// A separator as a plain file shows it; false on a write error.
bool writeSeparator(CslConsole* ctx, FILE* f, const CslLine* line) {
  int style = ctx->set.separator;
  int width = ctx->display.width;
  if (line->type & CSL_LT_SEPLINE) {
    return writeRule(f, style == SEP_MSG || style == SEP_NONE ? SEP_SOLID : style, width);
  }
  if (style == SEP_NONE) return true;
  if (style == SEP_MSG) return writeText(f, line->text, line->length, width);
  return writeRule(f, style, width);
}

// The "=output" command that closes the copy file is not copied into it.
bool isOutputCommand(const CslLine* line) {
  return (line->type & CSL_LT_TYPED) && line->length > 17 &&
         memicmp(line->text + 11, "=output", 7) == 0;
}

}  // namespace

void cslWriteFileMode(CslConsole* ctx, CslLine* line) {
  int width = ctx->display.width;
  if (FILE* copy = ctx->out.copyFile) {
    if ((line->type & kCopiedTypes) && !isOutputCommand(line)) {
      writeText(copy, line->text, line->length, width);
    }
  }
  if (!cslLineMode(ctx) || cslLines(ctx, line) == 0) return;
  FILE* f = ctx->out.stream ? ctx->out.stream : stdout;
  bool ok = (line->type & (CSL_LT_RESPSEP | CSL_LT_SEPLINE))
                ? writeSeparator(ctx, f, line)
                : writeText(f, line->text, line->length, width);
  if (!ok) cslSetStatus(ctx, CSL_ST_OUTPUT_FAILED);
}

void cslFlushFileMode(CslConsole* ctx, int section, int all) {
  if (section < 0 || section >= CSL_SECTIONS) return;
  CslScreenGuard guard(ctx);
  CslDisplay& d = ctx->display;
  d.flags &= ~CSL_DF_FLUSH_PENDING;
  CslSection& s = d.sections[section];
  if (!cslLineMode(ctx) && !ctx->out.copyFile) {
    // Nothing to write to: a copy file opened later starts with newer lines.
    s.flushed = s.newest;
    return;
  }
  CslLine* line = s.flushed ? s.flushed->next : s.oldest;
  if (!all && line && (line->flags & CSL_LF_REPLIED)) return;
  for (; line; line = line->next) {
    cslWriteFileMode(ctx, line);
    s.flushed = line;
    if (!all && (line->flags & CSL_LF_REPLIED)) break;
  }
  // One write for the lines at hand: a large reply is not written line by line.
  if (FILE* copy = ctx->out.copyFile) std::fflush(copy);
  if (cslLineMode(ctx)) {
    FILE* f = ctx->out.stream ? ctx->out.stream : stdout;
    if (std::fflush(f) != 0 || std::ferror(f)) cslSetStatus(ctx, CSL_ST_OUTPUT_FAILED);
  }
}
