// Print formatting: the ":format:" language, the items of a print statement
// turned into text in a print buffer, and the buffer's complete lines written
// out.  The console is reached through the function hooks (fn_host.h).
#include "script/print.h"

#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "console/linestore.h"
#include "script/convert.h"
#include "script/fn_host.h"
#include "script/lexer.h"
#include "script/numbers.h"
#include "script/scan.h"

namespace {

constexpr uint32_t kItemFlags = EXP_AT_NAMES | EXP_CASE_SENSITIVE | EXP_NO_CHECK;  // 22
constexpr int kRuleWidth = 80;
constexpr int kMaxRule = 1024;

CslPrintBuffer gConsoleBuffer{};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == CSL_SEP_CHAR; }

// The value of one item's expression as text, or null after reporting why.
char* evaluateItem(CslConsole* ctx, const char* command, const char* text, int length,
                   int decimals, bool* number) {
  Lexeme value{};
  if (!fnEvaluateStatement(ctx, command, text, length, kItemFlags, &value)) return nullptr;
  *number = value.type == LEX_INT || value.type == LEX_DBL;
  char* out = expGetLexAsString(nullptr, &value, decimals);
  expReleaseLex(&value, 0);
  if (!out) fnRuntimeError(ctx, command, "Can not allocate storage for print");
  return out;
}

// Appends one formatted value.  0 when the buffer cannot hold it.
int appendValue(CslPrintBuffer* buffer, const char* value, const CslPrintFormat& f, bool number) {
  int length = static_cast<int>(std::strlen(value));
  int width = f.width < 0 || f.width < length ? length : f.width;
  bool left = f.align == CSL_ALIGN_LEFT || (f.align == CSL_ALIGN_AUTO && !number);
  if (!cslPrintBufferReserve(buffer, static_cast<int64_t>(width) + 1)) return 0;
  char* to = buffer->text + buffer->fill;
  if (f.separate && buffer->fill && !isLineEnd(to[-1]) && !isLineEnd(value[0])) *to++ = ' ';
  std::memset(to, ' ', static_cast<size_t>(width));
  std::memcpy(left ? to : to + (width - length), value, static_cast<size_t>(length));
  buffer->fill = static_cast<int32_t>(to + width - buffer->text);
  return 1;
}

int overflow(CslConsole* ctx, const char* command) {
  char message[CSL_PRINT_MESSAGE_SIZE];
  std::snprintf(message, sizeof message, "Printed text is longer than %d bytes", CSL_TEXT_LIMIT);
  fnRuntimeError(ctx, command, message);
  return 0;
}

// One item: its format, then its value; 0 when the print must end.
int printItem(CslConsole* ctx, const char* command, const char* start, const char* end,
              CslPrintBuffer* buffer, CslPrintFormat* format) {
  cslInitFormat(format);
  while (start < end && isBlank(*start)) start++;
  if (start < end && *start == ':') {
    char message[CSL_PRINT_MESSAGE_SIZE];
    start++;
    if (!cslGetFormat(ctx, &start, format, message)) {
      fnRuntimeError(ctx, command, message);
      return 0;
    }
  }
  int length;
  const char* text = prsTrim(start, end, &length);
  if (length == 0) return 1;  // an empty item prints nothing
  bool number = false;
  char* value = evaluateItem(ctx, command, text, length, format->decimals, &number);
  if (!value) return 0;
  int rc = appendValue(buffer, value, *format, number);
  CSFreeMem(value);
  return rc ? 1 : overflow(ctx, command);
}

// Writes one line (text without its end) to the file or the output area.
void writeLine(CslConsole* ctx, CslFile* file, const char* text, int length) {
  if (file) {
    std::fwrite(text, 1, static_cast<size_t>(length), file->stream);
    std::fputc('\n', file->stream);
  } else {
    fnShowConsoleLine(ctx, CSL_LT_INFO, text, length);
  }
}

// A separator line: in a file the rule that a file-mode separator line is
// written as (a solid rule of 80 characters when there is no console).
void writeSeparator(CslConsole* ctx, CslFile* file) {
  if (!file) {
    fnShowConsoleLine(ctx, CSL_LT_SEPLINE, "", 0);
    return;
  }
  char rule[kMaxRule];
  const FnConsoleHooks* hooks = fnConsoleHooks();
  int length = hooks && hooks->fileRule && ctx ? hooks->fileRule(ctx, rule, sizeof rule) : -1;
  if (length < 0) {
    length = kRuleWidth;
    std::memset(rule, '_', kRuleWidth);
  }
  writeLine(ctx, file, rule, length);
}

}  // namespace

void cslInitFormat(CslPrintFormat* format) { *format = {-1, 2, CSL_ALIGN_AUTO, 1, 0}; }

int cslGetFormat(CslConsole*, const char** cursor, CslPrintFormat* format, char* message) {
  const char* p = *cursor;
  if (*p >= '0' && *p <= '9') {
    int64_t width = 0;
    while (*p >= '0' && *p <= '9') {
      if (width <= CSL_TEXT_LIMIT) width = width * 10 + (*p - '0');
      p++;
    }
    format->width = width > CSL_TEXT_LIMIT ? CSL_TEXT_LIMIT + 1 : static_cast<int32_t>(width);
  }
  for (; *p && *p != ':'; p++) {
    switch (*p) {
      case 'l': format->align = CSL_ALIGN_LEFT; break;
      case 'r': format->align = CSL_ALIGN_RIGHT; break;
      case 'n': format->separate = 0; break;
      case 's': format->noNewline = 1; break;
      case 'p': {
        int decimals = 0;
        while (p[1] >= '0' && p[1] <= '9') {
          decimals = decimals * 10 + (p[1] - '0');
          if (decimals > PRS_MAX_DECIMALS) decimals = PRS_MAX_DECIMALS;
          p++;
        }
        format->decimals = decimals;
        break;
      }
      default:
        std::snprintf(message, CSL_PRINT_MESSAGE_SIZE,
                      "Unrecognised formatting character '%c' in print format string", *p);
        return 0;
    }
  }
  if (*p != ':') {
    std::snprintf(message, CSL_PRINT_MESSAGE_SIZE, "End of formatting character ':' missing in print statement");
    return 0;
  }
  *cursor = p + 1;
  return 1;
}

int cslContructPrint(CslConsole* ctx, const char* command, const char* items, CslPrintBuffer* buffer) {
  const char* end = items + std::strlen(items);
  int32_t before = buffer->fill;  // a failed print adds nothing
  CslPrintFormat format;
  cslInitFormat(&format);
  for (const char* start = items;;) {
    const char* comma = prsFindNextListElem(start, end);
    const char* stop = comma ? comma : end;
    if (!printItem(ctx, command, start, stop, buffer, &format)) {
      buffer->fill = before;
      return 0;
    }
    if (!comma) break;
    start = comma + 1;
  }
  bool separatorLast = buffer->fill && buffer->text[buffer->fill - 1] == CSL_SEP_CHAR;
  if (format.noNewline || separatorLast) return 1;
  if (!cslPrintBufferReserve(buffer, 1)) {
    buffer->fill = before;
    return overflow(ctx, command);
  }
  buffer->text[buffer->fill++] = '\n';
  return 1;
}

void cslOutputArea(CslConsole* ctx, CslFile* file, CslPrintBuffer* buffer) {
  int start = 0;
  // Prints onto one line (":s:") only add to the text: what was looked at
  // before is not looked at again, so a long line grows in linear time.
  int from = buffer->scanned < buffer->fill ? buffer->scanned : 0;
  for (int i = from; i < buffer->fill; i++) {
    char c = buffer->text[i];
    if (!isLineEnd(c)) continue;
    if (c == '\n' || i > start) writeLine(ctx, file, buffer->text + start, i - start);
    if (c == CSL_SEP_CHAR) writeSeparator(ctx, file);
    start = i + 1;
  }
  if (start) {
    std::memmove(buffer->text, buffer->text + start, static_cast<size_t>(buffer->fill - start));
    buffer->fill -= start;
  }
  buffer->scanned = buffer->fill;
  if (file) std::fflush(file->stream);
}

void cslFlushPrintArea(CslConsole* ctx) {
  CslPrintBuffer* buffer = &gConsoleBuffer;
  if (buffer->fill > 0) writeLine(ctx, nullptr, buffer->text, buffer->fill);
  buffer->fill = buffer->scanned = 0;
}

CslPrintBuffer* cslConsolePrintBuffer() { return &gConsoleBuffer; }
