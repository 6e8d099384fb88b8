// Files that scripts open with FOPEN: the table of open files with their
// identifiers, the line buffer FGETS reads into and the print buffer of fprint.
#pragma once
#include <cstdint>
#include <cstdio>

#include "script/fn_util.h"

// Text formatted by print or fprint and not yet written: a line without its end
// stays here until a later print ends it (or the file is closed).
struct CslPrintBuffer {
  char* text;  // tag "PRTA", allocated on first use
  int32_t size;
  int32_t fill;
  int32_t scanned;  // text before this holds no line end: not looked at again
};

constexpr int32_t CSL_PRINT_BUFFER_SIZE = 20000;  // first allocation of a buffer
constexpr int32_t CSL_TEXT_LIMIT = FN_MAX_STRING;  // longest line read or printed

// The first identifier handed out; each successful open takes the next one.
constexpr int32_t CSL_FIRST_FILE_ID = 100;

struct CslFile {
  CslFile* next;
  int32_t id;
  FILE* stream;
  char* line;  // FGETS buffer (tag "PRTA"), allocated on the first read
  int32_t lineSize;
  int32_t lineFill;
  CslPrintBuffer print;
  char name[1];  // the file name as opened; the record is allocated to hold it
};

// Opens the file with a stream-open mode (r, w, a and their variants): its
// identifier, or -1 with errno set.
int32_t cslOpenFile(const char* name, const char* mode);
// The open file with that identifier, or null.
CslFile* cslFindFile(int64_t id);
// Writes what the file's print buffer still holds, closes the file and forgets
// it; 1, or 0 when no file of that identifier is open.
int cslCloseFile(int64_t id);
// Closes every open file the same way (at the end of the run).
void cslCloseAllFiles();
// Reads the next line, without its newline, into the file's line buffer: 1 with
// *length, 0 at the end of the file, -1 on a read error or when memory is short,
// -2 when the line is longer than CSL_TEXT_LIMIT (the rest of it is skipped).
int cslReadLine(CslFile* file, int64_t* length);

// Makes room for extra more bytes in the buffer; 0 when the limit would be
// passed or memory is short.
int cslPrintBufferReserve(CslPrintBuffer* buffer, int64_t extra);
void cslPrintBufferFree(CslPrintBuffer* buffer);
