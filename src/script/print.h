// The print, fprint and wait statements: comma-separated items formatted by the
// ":format:" language into a print buffer, whose complete lines go to the output
// area or to a file opened with FOPEN.
#pragma once
#include <cstdint>

#include "script/files.h"

struct CslConsole;

// Character that ends a line and adds a separator line after it (the value of _sep).
constexpr char CSL_SEP_CHAR = 5;
// Room for a format error message.
constexpr int CSL_PRINT_MESSAGE_SIZE = 100;

// Alignment of an item.
enum CslPrintAlign : int32_t { CSL_ALIGN_AUTO = 0, CSL_ALIGN_LEFT = 1, CSL_ALIGN_RIGHT = 2 };

// Format of one item, reset for every item.
struct CslPrintFormat {
  int32_t width;      // -1: the value's own length
  int32_t decimals;   // used when a number becomes text
  int32_t align;      // CslPrintAlign
  int32_t separate;   // a blank before the item when the line already holds text
  int32_t noNewline;  // no line end after this print
};

void cslInitFormat(CslPrintFormat* format);
// Reads a format after its opening ":" at *cursor, up to and including the
// closing ":": a decimal width, then l, r, n, s and p<digits>.  1 with *cursor
// after it, or 0 with the reason in message (CSL_PRINT_MESSAGE_SIZE bytes).
int cslGetFormat(CslConsole* ctx, const char** cursor, CslPrintFormat* format, char* message);

// Formats the items into the buffer; 1, or 0 after reporting the failure as a
// run-time error of the command.
int cslContructPrint(CslConsole* ctx, const char* command, const char* items, CslPrintBuffer* buffer);
// Writes the complete lines of the buffer to the file, or with no file to the
// output area; the text after the last line end stays for the next print.
void cslOutputArea(CslConsole* ctx, CslFile* file, CslPrintBuffer* buffer);

// The buffer of text printed to the console and not yet ended by a line end.
CslPrintBuffer* cslConsolePrintBuffer();
// Writes the text printed without a line end (":s:") as the last line of the
// output area; the end of the run calls it so that nothing printed is lost.
void cslFlushPrintArea(CslConsole* ctx);

// The statements, given the whole command text and the text after the keyword.
void cslIssuePrint(CslConsole* ctx, const char* command, const char* items);
void cslIssueFPrint(CslConsole* ctx, const char* command, const char* items);
// Evaluates the whole command text as an expression (so wait(5) calls WAIT).
void cslIssueWait(CslConsole* ctx, const char* command);
