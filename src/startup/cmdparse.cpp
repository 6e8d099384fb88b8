// The keyword parser of the local commands.
//
// Grammar: command := item { item }, at most CSL_MAX_ITEMS items;
//          item    := word [ "(" value ")" ], word := ( letter | "=" ) { letter | digit | "=" };
//          the value runs to the matching ")" (nested brackets counted) and is trimmed.
// "?" in place of an item, or as a value, asks for help instead.
#include "startup/cmdparse.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "startup/cmdtable.h"

namespace {

struct Parser {
  const char* text;
  int length;
  char* out;       // next free byte of the work buffer
  char* outEnd;
  ErrorReport report;
  void* context;
  bool echoed;
};

void echo(Parser& p) {
  if (p.echoed) return;
  p.echoed = true;
  p.report(p.context, 1, 0, p.text, p.length);
}

void fail(Parser& p, const char* message) {
  echo(p);
  p.report(p.context, 0, 1, message, -1);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '='; }

// Copies [from, from + n) into the work buffer with a terminator; null when the
// buffer is full.
const char* store(Parser& p, const char* from, int n) {
  if (p.outEnd - p.out < n + 1) return nullptr;
  char* at = p.out;
  std::memcpy(at, from, n);
  at[n] = '\0';
  p.out += n + 1;
  return at;
}

// The ")" matching the "(" at open, or -1.
int closingBracket(const Parser& p, int open) {
  int depth = 0;
  for (int i = open; i < p.length; i++) {
    if (p.text[i] == '(') depth++;
    if (p.text[i] == ')' && --depth == 0) return i;
  }
  return -1;
}

// The command an item names, or null after "Unrecognised command".
const CslCommand* commandOf(Parser& p, const CslCommand* table, const char* word) {
  const CslCommand* command = cslFindEntry(table, word, -1);
  if (!command) {
    char message[300];
    std::snprintf(message, sizeof message, "Unrecognised command '%.200s'", word);
    fail(p, message);
  }
  return command;
}

// "?" in place of an item: every command, or the syntax of the one being typed.
void itemHelp(Parser& p, const CslCommand* table, const CslParsedCommand* parsed, int width) {
  echo(p);
  if (parsed->count == 0) {
    CommandsHelp(table, width, p.report, p.context);
  } else if (const CslCommand* command = commandOf(p, table, parsed->items[0].keyword)) {
    CommandHelp(command, width, p.report, p.context);
  }
}

// A value of "?": the help of the keyword it belongs to.
void valueHelp(Parser& p, const CslCommand* table, const CslParsedCommand* parsed,
               const char* keyword, int width) {
  echo(p);
  const char* commandWord = parsed->count ? parsed->items[0].keyword : keyword;
  const CslCommand* command = commandOf(p, table, commandWord);
  if (!command) return;
  if (parsed->count == 0) {
    CommandHelp(command, width, p.report, p.context);
    return;
  }
  const CslCommand* field = cslFindEntry(command->params, keyword, -1);
  if (!field) {
    char message[300];
    std::snprintf(message, sizeof message, "Unrecognised parameter '%.200s'", keyword);
    fail(p, message);
    return;
  }
  CommandFieldHelp(command, field, width, p.report, p.context);
}

enum class Step { Item, End, Stop };

// Reads one item at *pos into parsed; Stop when a message or help was given.
Step readItem(Parser& p, int* pos, const CslCommand* table, CslParsedCommand* parsed, int width) {
  int i = *pos;
  while (i < p.length && isBlank(p.text[i])) i++;
  if (i >= p.length) return Step::End;
  char c = p.text[i];
  if (c == '?') {
    itemHelp(p, table, parsed, width);
    return Step::Stop;
  }
  char message[100];
  if (!std::isalpha(static_cast<unsigned char>(c)) && c != '=') {
    std::snprintf(message, sizeof message, "Unexpected character '%c' found at position %d", c,
                  i + 1);
    fail(p, message);
    return Step::Stop;
  }
  if (parsed->count == CSL_MAX_ITEMS) {
    fail(p, "Too many command parameters");
    return Step::Stop;
  }
  int wordStart = i;
  while (i < p.length && isWordChar(p.text[i])) i++;
  int wordEnd = i;
  while (i < p.length && isBlank(p.text[i])) i++;
  const char* value = nullptr;
  int valueStart = 0;
  int valueLength = 0;
  if (i < p.length && p.text[i] == '(') {
    int close = closingBracket(p, i);
    if (close < 0) {
      std::snprintf(message, sizeof message, "Missing closing bracket for bracket at position %d",
                    i + 1);
      fail(p, message);
      return Step::Stop;
    }
    valueStart = i + 1;
    valueLength = close - valueStart;
    while (valueLength > 0 && isBlank(p.text[valueStart])) valueStart++, valueLength--;
    while (valueLength > 0 && isBlank(p.text[valueStart + valueLength - 1])) valueLength--;
    value = p.text + valueStart;
    i = close + 1;
  }
  const char* keyword = store(p, p.text + wordStart, wordEnd - wordStart);
  const char* copy = value ? store(p, value, valueLength) : nullptr;
  if (!keyword || (value && !copy)) {
    fail(p, "Command too long");
    return Step::Stop;
  }
  if (copy && std::strcmp(copy, "?") == 0) {
    valueHelp(p, table, parsed, keyword, width);
    return Step::Stop;
  }
  parsed->items[parsed->count++] = CslCommandItem{keyword, copy, nullptr};
  *pos = i;
  return Step::Item;
}

// Checks the value rules of one matched entry; false after the message.
bool checkValue(Parser& p, const CslCommandItem& item) {
  char message[300];
  if (item.value && !item.entry->values) {
    std::snprintf(message, sizeof message, "Parameter '%.200s' does not have any values",
                  item.keyword);
    fail(p, message);
    return false;
  }
  if (!item.value && item.entry->values && !cslValueOptional(item.entry)) {
    std::snprintf(message, sizeof message, "Missing value for parameter '%.200s'", item.keyword);
    fail(p, message);
    return false;
  }
  return true;
}

}  // namespace

int ParseCommand(const char* text, int length, int start, char* work, size_t workSize,
                 const CslCommand* table, CslParsedCommand* parsed, int width,
                 ErrorReport report, void* context) {
  cslInitialiseCommandTables();
  if (length < 0) length = static_cast<int>(std::strlen(text));
  Parser p{text, length, work, work + workSize, report, context, false};
  parsed->count = 0;
  int trimmedLength = 0;
  const char* trimmed = text + start;
  while (trimmed < text + length && isBlank(*trimmed)) trimmed++;
  trimmedLength = static_cast<int>(text + length - trimmed);
  while (trimmedLength > 0 && isBlank(trimmed[trimmedLength - 1])) trimmedLength--;
  if (trimmedLength == 2 && std::memcmp(trimmed, "=?", 2) == 0) {
    echo(p);
    CommandsHelp(table, width, report, context);
    return 0;
  }
  int pos = start;
  for (;;) {
    Step step = readItem(p, &pos, table, parsed, width);
    if (step == Step::Stop) return 0;
    if (step == Step::End) break;
  }
  if (parsed->count == 0) return 0;
  return CheckCommand(text, length, table, parsed, report, context);
}

int CheckCommand(const char* text, int length, const CslCommand* table, CslParsedCommand* parsed,
                 ErrorReport report, void* context) {
  Parser p{text, length, nullptr, nullptr, report, context, false};
  CslCommandItem& first = parsed->items[0];
  first.entry = commandOf(p, table, first.keyword);
  if (!first.entry || !checkValue(p, first)) return 0;
  for (int i = 1; i < parsed->count; i++) {
    CslCommandItem& item = parsed->items[i];
    item.entry = cslFindEntry(first.entry->params, item.keyword, -1);
    if (!item.entry) {
      char message[300];
      std::snprintf(message, sizeof message, "Unrecognised parameter '%.200s'", item.keyword);
      fail(p, message);
      return 0;
    }
    if (!checkValue(p, item)) return 0;
  }
  return 1;
}

const CslCommandItem* cslFindItem(const CslParsedCommand* parsed, const char* name) {
  for (int i = 1; i < parsed->count; i++) {
    if (stricmp(parsed->items[i].keyword, name) == 0) return &parsed->items[i];
  }
  return nullptr;
}

const char* cslItemValue(const CslParsedCommand* parsed, const char* name, int* present) {
  const CslCommandItem* item = cslFindItem(parsed, name);
  if (present) *present = item != nullptr;
  return item ? item->value : nullptr;
}

int cslItemIsYes(const CslCommandItem& item) {
  if (!item.value) return 1;
  // Only "no" turns a yes/no keyword off (so cmds(off) leaves echo on).  An on/off
  // keyword takes "no" as well as "off": sound(no) turning the sound on would be a
  // plainly wrong result.
  bool onOff = item.entry && cslFindEntry(item.entry->values, "off", 3);
  return !(stricmp(item.value, "no") == 0 || (onOff && stricmp(item.value, "off") == 0));
}

int cslOptionIsYes(const CslParsedCommand* parsed, const char* name, int absent) {
  const CslCommandItem* item = cslFindItem(parsed, name);
  return item ? cslItemIsYes(*item) : absent;
}
