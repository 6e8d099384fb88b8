// Splitting text into pieces at separator characters.
#include "script/split.h"

#include <cstring>

namespace {

// Measures the text once, puts the cursor at its start with indent 0, and records where the first
// indentChar sits so that later pieces can be indented to line up under it.
void startSplit(PrsSplitContext* ctx) {
  ctx->textLength = static_cast<int>(std::strlen(ctx->text));
  ctx->textEnd = ctx->text + ctx->textLength;
  ctx->position = ctx->text;
  ctx->indent = 0;
  ctx->finished = 0;
  const char* indentAt =
      ctx->indentChar ? static_cast<const char*>(std::memchr(ctx->text, ctx->indentChar,
                                                             static_cast<size_t>(ctx->textLength)))
                      : nullptr;
  // A zero indentChar, or one that never occurs in the text, leaves the offset at 0, so later
  // pieces get no indent.
  ctx->indentOffset = indentAt ? static_cast<int>(indentAt - ctx->text) : 0;
}

// Where the piece starting at start ends: after the last separator within limit
// characters, else after the first one beyond, else at the end of the text.
const char* pieceEnd(const PrsSplitContext* ctx, const char* start, int limit) {
  const char* lastWithin = nullptr;
  for (const char* p = start; p < ctx->textEnd; p++) {
    if (*p != ctx->separator) continue;
    // Example: limit 5 and text "ab,cdefgh,ij". The "," at 2 sets lastWithin to 3. The "," at 9 is
    // beyond the limit, so the piece is "ab,". With no earlier separator, the piece runs past the
    // limit up to this one.
    if (p - start > limit) return lastWithin ? lastWithin : p + 1;
    lastWithin = p + 1;
  }
  return lastWithin ? lastWithin : ctx->textEnd;
}

}  // namespace

int prsSplitString(PrsSplitContext* ctx) {
  // A null textEnd marks a fresh split. Empty text yields a single empty piece, and the next call
  // returns 0.
  if (!ctx->textEnd) {
    startSplit(ctx);
    if (ctx->textLength == 0) {
      ctx->pieceStart = ctx->text;
      ctx->pieceLength = 0;
      ctx->finished = 1;
      return 1;
    }
  } else {
    // Every piece after the first is narrowed by the indent.
    ctx->indent = ctx->indentOffset;
  }
  if (ctx->finished) return 0;
  const char* start = ctx->position;
  int limit = ctx->maxWidth - ctx->indent;
  // A remainder that fits within the limit is taken whole, with no search for a separator.
  const char* stop = (ctx->textEnd - start <= limit) ? ctx->textEnd : pieceEnd(ctx, start, limit);
  ctx->pieceStart = start;
  ctx->pieceLength = static_cast<int>(stop - start);
  ctx->position = stop;
  if (stop >= ctx->textEnd) ctx->finished = 1;
  return 1;
}

void prsSplitLength(PrsSplitContext* ctx) {
  // Clearing textEnd before the loop makes it start from the first piece, and clearing it again
  // afterwards makes the caller's next prsSplitString start over.
  ctx->textEnd = nullptr;
  int longest = 0;
  while (prsSplitString(ctx))
    if (ctx->pieceLength > longest) longest = ctx->pieceLength;
  ctx->longest = longest;
  ctx->textEnd = nullptr;
}
