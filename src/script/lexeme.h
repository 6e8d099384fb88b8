// Lexeme: the one tagged value of the script language and the reply filters.  A
// type code and a 64-bit value word, reached through the small inline functions
// below; strings and lists keep their bytes behind pointer.
#pragma once
#include <cstdint>
#include <cstring>

struct ExpOperator;
struct ExpContext;
struct MqscField;

// Type codes.  The low byte is the base kind: every string type has low byte 8.
enum LexType : uint16_t {
  LEX_NOTSET = 0,   // absent value, shown as "<Not Set>"
  LEX_INT = 1,      // signed 64-bit integer
  LEX_DBL = 2,      // double
  LEX_VAR = 4,      // variable reference: pointer holds the name, value its length
  LEX_STR = 8,      // string viewing text that someone else owns
  LEX_OP = 16,      // operator, punctuation or function
  LEX_LIST = 64,    // owned list storage: (uint16 length, bytes)... ended by 0xFFFF
  LEX_PSTR = 264,   // string whose bytes this item owns
  LEX_EPSTR = 520,  // string owned by the parsed expression
};

// Qualifier of an indicator attribute: its short-term or long-term value.
enum LexQualifier : uint16_t { LEX_QUAL_NONE = 0, LEX_QUAL_SHORT = 1, LEX_QUAL_LONG = 2 };

// End marker of list storage.
constexpr uint16_t LEX_LIST_END = 0xFFFF;

struct Lexeme {
  Lexeme* next;
  Lexeme* previous;
  uint16_t type;
  uint16_t position;  // offset of the token in the expression text
  uint32_t slot;      // plain VAR in a parsed expression: its look-up slot (1-based), else 0
  union {
    int64_t i;               // INT
    double d;                // DBL
    const ExpOperator* op;   // OP
    int64_t length;          // strings: bytes; LIST: storage size; VAR: name length
  } value;
  char* pointer;       // string bytes, variable name or list storage
  const MqscField* field;  // filter variables: the attribute the name resolved to
  uint16_t count;      // VAR: subscripts; OP of a function: parameters
  uint16_t qualifier;  // LexQualifier
};
static_assert(sizeof(Lexeme) <= 56, "the slot number fills padding: values stay as small as they were");

inline uint16_t lexBase(uint16_t type) { return type & 0xFF; }
inline bool lexIsString(const Lexeme* l) { return lexBase(l->type) == LEX_STR; }
inline bool lexIsNumber(const Lexeme* l) { return l->type == LEX_INT || l->type == LEX_DBL; }
inline bool lexIsSet(const Lexeme* l) { return l && l->type != LEX_NOTSET; }

inline int64_t lexInt(const Lexeme* l) { return l->value.i; }
inline double lexDbl(const Lexeme* l) { return l->value.d; }
inline const char* lexText(const Lexeme* l) { return l->pointer; }
inline int lexLength(const Lexeme* l) { return static_cast<int>(l->value.length); }
inline const ExpOperator* lexOp(const Lexeme* l) { return l->value.op; }

// Setters overwrite the value without releasing what the item owned.
inline void lexSetNotSet(Lexeme* l) {
  l->type = LEX_NOTSET;
  l->value.i = 0;
  l->pointer = nullptr;
}
inline void lexSetInt(Lexeme* l, int64_t v) {
  l->type = LEX_INT;
  l->value.i = v;
  l->pointer = nullptr;
}
inline void lexSetDbl(Lexeme* l, double v) {
  l->type = LEX_DBL;
  l->value.d = v;
  l->pointer = nullptr;
}
// A string view (STR) or, with type LEX_PSTR, a string the item now owns.
inline void lexSetString(Lexeme* l, const char* text, int64_t length, uint16_t type = LEX_STR) {
  l->type = type;
  l->value.length = length;
  l->pointer = const_cast<char*>(text);
}

// Walks list storage: the next item (text and length), or false at the end.
inline bool lexListNext(const char** cursor, const char** item, int* length) {
  uint16_t n;
  std::memcpy(&n, *cursor, sizeof n);
  if (n == LEX_LIST_END) return false;
  *item = *cursor + sizeof n;
  *length = n;
  *cursor += sizeof n + n;
  return true;
}

// Frees what the item owns (VAR name, LIST storage, PSTR; EPSTR too when all is
// set) and leaves it not set, so releasing twice is harmless.
void expReleaseLex(Lexeme* item, int all);
// Releases and frees an item allocated with CSGetMem.
void expDeleteLex(Lexeme* item);
// Makes destination an independent copy of source: strings and lists get their
// own storage (tag "LEXSTG"), which the copy owns (PSTR or LIST).  0 when out of
// memory (destination is then not set).
int expCopyLex(const Lexeme* source, Lexeme* destination);
// Sets item to a LIST of the n given texts (tag "LEXLIST"); 0 when out of memory
// or when a text is longer than a list item can be.
int expSetList(Lexeme* item, const char* const* texts, const int* lengths, int n);
// The number of items of a LIST value.
int expListCount(const Lexeme* item);
