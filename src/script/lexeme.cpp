// Ownership of Lexeme storage: release, copy and list building.
#include "script/lexeme.h"

#include <cstring>

#include "common/memory.h"

void expReleaseLex(Lexeme* item, int all) {
  if (!item) return;
  switch (item->type) {
    case LEX_VAR:
    case LEX_LIST:
    case LEX_PSTR:
      CSFreeMem(item->pointer);
      break;
    case LEX_EPSTR:
      // With all at 0 the item is left as it is, still an EPSTR, and is not reset.
      if (!all) return;  // the expression still owns it
      CSFreeMem(item->pointer);
      break;
    default:
      break;
  }
  // Resetting to not set is what makes a second release harmless.
  lexSetNotSet(item);
}

void expDeleteLex(Lexeme* item) {
  // all is 1, so expression-owned strings are freed too.
  expReleaseLex(item, 1);
  CSFreeMem(item);
}

namespace {

// Bytes of list storage, end marker included.
int64_t listStorageSize(const char* storage) {
  // The walk stops with cursor on the end marker; for items "ab" and "c" it covers 2+2+2+1 = 7
  // bytes, and the marker makes 9.
  const char* cursor = storage;
  const char* text;
  int length;
  while (lexListNext(&cursor, &text, &length)) {
  }
  return (cursor - storage) + static_cast<int64_t>(sizeof(uint16_t));
}

}  // namespace

int expCopyLex(const Lexeme* source, Lexeme* destination) {
  *destination = *source;
  destination->next = destination->previous = nullptr;
  bool owned = lexIsString(source) || source->type == LEX_VAR || source->type == LEX_LIST;
  // Types that own nothing, and owning types with a null pointer, keep the shallow copy as it is.
  if (!owned || !source->pointer) return 1;
  int64_t size = source->type == LEX_LIST ? listStorageSize(source->pointer) : source->value.length;
  // Names and strings get a terminator so that they can be used as C text.
  bool terminate = source->type != LEX_LIST;
  char* copy = static_cast<char*>(CSGetMem(static_cast<size_t>(size) + (terminate ? 1 : 0), "LEXSTG"));
  if (!copy) {
    lexSetNotSet(destination);
    return 0;
  }
  std::memcpy(copy, source->pointer, static_cast<size_t>(size));
  if (terminate) copy[size] = '\0';
  destination->pointer = copy;
  // STR, PSTR and EPSTR all become PSTR, so the copy owns its bytes; a VAR stays VAR with its own
  // name.
  if (lexIsString(source)) destination->type = LEX_PSTR;
  if (source->type == LEX_LIST) destination->value.length = size;
  return 1;
}

int expSetList(Lexeme* item, const char* const* texts, const int* lengths, int n) {
  // The first pass checks every length and sums the size; 0xFFFF is refused because it is the end
  // marker. For lengths 2 and 1: 2+4+3 = 9 bytes. On failure item is left untouched.
  size_t size = sizeof(uint16_t);
  for (int i = 0; i < n; i++) {
    if (lengths[i] < 0 || lengths[i] >= LEX_LIST_END) return 0;
    size += sizeof(uint16_t) + static_cast<size_t>(lengths[i]);
  }
  char* storage = static_cast<char*>(CSGetMem(size, "LEXLIST"));
  if (!storage) return 0;
  char* to = storage;
  for (int i = 0; i < n; i++) {
    uint16_t length = static_cast<uint16_t>(lengths[i]);
    std::memcpy(to, &length, sizeof length);
    std::memcpy(to + sizeof length, texts[i], length);
    to += sizeof length + length;
  }
  std::memcpy(to, &LEX_LIST_END, sizeof LEX_LIST_END);
  // Whatever item owned before is overwritten, not released.
  item->type = LEX_LIST;
  item->pointer = storage;
  item->value.length = static_cast<int64_t>(size);
  return 1;
}

int expListCount(const Lexeme* item) {
  // Values that are not lists, and lists without storage, count as 0 items.
  if (item->type != LEX_LIST || !item->pointer) return 0;
  const char* cursor = item->pointer;
  const char* text;
  int length, n = 0;
  while (lexListNext(&cursor, &text, &length)) n++;
  return n;
}
