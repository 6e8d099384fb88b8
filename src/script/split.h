// Breaking long text (value lists in help and column output) into pieces no wider
// than a limit, at a separator character.
#pragma once

// Split state: the caller zeroes it and sets text, separator, indentChar and
// maxWidth; prsSplitString fills the rest.
struct PrsSplitContext {
  const char* text;     // caller-owned, NUL-terminated
  char separator;       // pieces may end just after this character
  char indentChar;      // its first position becomes the indent of later pieces
  int maxWidth;
  int textLength;
  const char* textEnd;  // null until the first call
  const char* position;
  const char* pieceStart;
  int pieceLength;
  int indent;           // indent of the current piece
  int finished;
  int indentOffset;     // offset of the first indentChar, 0 when absent
  int longest;          // longest piece (prsSplitLength)
};

// 1 with the next piece in pieceStart/pieceLength, or 0 when the text is used up.
int prsSplitString(PrsSplitContext* ctx);
// Runs through every piece, leaves the longest length in ctx->longest and resets
// the context so that prsSplitString starts again from the first piece.
void prsSplitLength(PrsSplitContext* ctx);
