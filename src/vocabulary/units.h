// Value units: the families of units that time, size and percentage attributes
// are shown and typed in (1Hr 30Mins, 2 GB ...), formatting a value in a family
// in the console's styles, and reading typed values back.
#pragma once
#include <cstdint>

struct CslConsole;

// Name styles of the formatting functions; a missing name falls back to the next
// lower style (full to short to symbol).
constexpr int UNIT_STYLE_SYMBOLS = 1;
constexpr int UNIT_STYLE_SHORT = 2;
constexpr int UNIT_STYLE_FULL = 3;

// Room for a message of UnitGetFieldValue, terminator included.
constexpr int UNIT_ERROR_SIZE = 100;

// Index of the six names of a unit.
enum UnitName { UNIT_SINGULAR, UNIT_PLURAL, UNIT_SHORT, UNIT_SHORT_PLURAL, UNIT_SYMBOL,
                UNIT_SYMBOL_PLURAL, UNIT_NAME_COUNT };

struct UnitDef {
  const char* names[UNIT_NAME_COUNT];  // "" where the unit has no such name
  int lengths[UNIT_NAME_COUNT];        // set by UnitsInitialise
  int64_t size;                        // in the family's base unit
  int64_t maxCount;                    // largest count normally shown in this unit
  int64_t decimalStep;                 // fraction resolution of the decimal style, or 0
  int approximate;                     // Year and Month are not exact spans
};

struct UnitFamily {
  uint32_t flag;       // the unit flag of an attribute's flags word
  int64_t roundStep;   // exact multiples of this are shown in one unit (0: never)
  const char* name;
  const char* altName;
  const char* symbol;
  UnitDef* units;      // largest first; the last has size 1
  int unitCount;
  int64_t maxValue;    // largest value accepted by UnitGetFieldValue
};

extern UnitFamily FldUnits[];
extern const int FldUnitsCount;

// Computes the name lengths of every unit; safe to call more than once and from
// any thread.  The functions below call it themselves.
void UnitsInitialise();

// The first family whose flag is in an attribute's flags word, or null.
const UnitFamily* GetFieldUnits(uint32_t fieldFlags);

// 1 for the values always shown as plain numbers: 0, 999, 9999 ... 999999999.
int UnitSpecialValue(int64_t value);
// 1 when the value is shown in the unit by the automatic style: at least one unit
// and at most its largest normal count of them.
int UnitAcceptable(const UnitDef* unit, int64_t value);

// Write a value (in base units) into out (size bytes, always terminated) and
// return the length written.  Base: the number and the base unit.  Parts: every
// exact unit that fits, largest first.  Auto: as Parts with the units the value
// is acceptable for.  OneDecimal and Decimal: one suitable unit, with one decimal
// or with the decimals the value needs.
int UnitValueLongBase(CslConsole* console, int style, const UnitFamily* family,
                      int64_t value, char* out, int size);
int UnitValueLongParts(CslConsole* console, int style, const UnitFamily* family,
                       int64_t value, char* out, int size);
int UnitValueLongAuto(CslConsole* console, int style, const UnitFamily* family,
                      int64_t value, char* out, int size);
int UnitValueLongOneDecimal(CslConsole* console, int style, const UnitFamily* family,
                            int64_t value, char* out, int size);
int UnitValueLongDecimal(CslConsole* console, int style, const UnitFamily* family,
                         int64_t value, char* out, int size);

// Reads a typed value: numbers, each optionally followed by a unit word, summed in
// base units (length < 0: text is NUL-terminated).  0 with *value, or 1 with the
// reason in errorText (UNIT_ERROR_SIZE bytes).
int UnitGetFieldValue(CslConsole* console, char* errorText, const char* text, int length,
                      const UnitFamily* family, int64_t* value);
