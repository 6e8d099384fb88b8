// Formatting of values in units: base, parts, automatic, one-decimal and decimal
// styles, with full names, short names or symbols.
#include "vocabulary/units.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "script/separators.h"

namespace {

// Appends to a caller buffer, never past its end, always terminated.
struct Writer {
  char* out;
  int size;
  int used = 0;

  void add(const char* text, int length) {
    if (size <= 0) return;
    int room = size - 1 - used;
    int n = length < room ? length : room;
    if (n > 0) std::memcpy(out + used, text, n);
    used += n > 0 ? n : 0;
    out[used] = 0;
  }
  void add(const char* text) { add(text, static_cast<int>(std::strlen(text))); }
  void addCount(uint64_t count) {
    char digits[24];
    add(digits, std::snprintf(digits, sizeof digits, "%" PRIu64, count));
  }
};

// The name of a unit in a style, singular or plural; a missing name falls back to
// the next lower style, and below symbols to the next higher one.
const char* unitName(const UnitDef& unit, int style, bool plural) {
  static const int order[3][3] = {{UNIT_SYMBOL, UNIT_SHORT, UNIT_SINGULAR},
                                   {UNIT_SHORT, UNIT_SYMBOL, UNIT_SINGULAR},
                                   {UNIT_SINGULAR, UNIT_SHORT, UNIT_SYMBOL}};
  int row = style >= UNIT_STYLE_FULL ? 2 : style <= UNIT_STYLE_SYMBOLS ? 0 : 1;
  for (int base : order[row]) {
    const char* name = unit.names[base + (plural ? 1 : 0)];
    if (name[0]) return name;
  }
  return "";
}

// A count and its unit name, joined at once unless the name starts with a digit.
void addAmount(Writer& w, const UnitDef& unit, int style, uint64_t count) {
  w.addCount(count);
  const char* name = unitName(unit, style, count != 1);
  if (name[0] >= '0' && name[0] <= '9') w.add(" ");
  w.add(name);
}

const UnitDef& baseUnit(const UnitFamily& family) { return family.units[family.unitCount - 1]; }

uint64_t magnitude(int64_t value) {
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

bool acceptable(const UnitDef& unit, uint64_t value) {
  if (value < static_cast<uint64_t>(unit.size)) return false;
  // maxCount * size, without overflow
  return static_cast<uint64_t>(unit.maxCount) >= value / static_cast<uint64_t>(unit.size) +
                                                     (value % unit.size ? 1 : 0);
}

// Exact multiples of the family's rounding step in the largest unit dividing them.
bool addExactMultiple(Writer& w, const UnitFamily& family, int style, uint64_t value) {
  if (family.roundStep <= 0 || value == 0 || value % family.roundStep) return false;
  for (int i = 0; i < family.unitCount; i++) {
    const UnitDef& unit = family.units[i];
    if (!unit.approximate && value % unit.size == 0) {
      addAmount(w, unit, style, value / unit.size);
      return true;
    }
  }
  return false;
}

// Largest first, every exact unit that fits (and, when checked, is acceptable)
// takes its count; false when nothing could be written.
bool addParts(Writer& w, const UnitFamily& family, int style, uint64_t value, bool checked) {
  bool wrote = false;
  for (int i = 0; i < family.unitCount && value; i++) {
    const UnitDef& unit = family.units[i];
    uint64_t size = static_cast<uint64_t>(unit.size);
    if (unit.approximate || size > value || (checked && !acceptable(unit, value))) continue;
    if (wrote) w.add(" ");
    addAmount(w, unit, style, value / size);
    value %= size;
    wrote = true;
  }
  return wrote && value == 0;
}

using Layout = bool (*)(Writer&, const UnitFamily&, int, uint64_t);

// Common frame of every style: checks, sign, special values in base form.
int format(int style, const UnitFamily* family, int64_t value, char* out, int size,
           Layout layout) {
  UnitsInitialise();
  if (!out || size <= 0) return 0;
  Writer w{out, size};
  out[0] = 0;
  if (value < 0) w.add("-");
  uint64_t m = magnitude(value);
  if (!family) {
    w.addCount(m);
    return w.used;
  }
  int mark = w.used;
  if (UnitSpecialValue(value) || !layout(w, *family, style, m)) {
    w.used = mark;
    out[mark] = 0;
    addAmount(w, baseUnit(*family), style, m);
  }
  return w.used;
}

bool layoutBase(Writer&, const UnitFamily&, int, uint64_t) { return false; }

bool layoutParts(Writer& w, const UnitFamily& f, int style, uint64_t m) {
  return addExactMultiple(w, f, style, m) || addParts(w, f, style, m, false);
}

bool layoutAuto(Writer& w, const UnitFamily& f, int style, uint64_t m) {
  if (addExactMultiple(w, f, style, m)) return true;
  int mark = w.used;
  if (addParts(w, f, style, m, true)) return true;
  w.used = mark;
  w.out[mark] = 0;
  return addParts(w, f, style, m, false);
}

// The unit of the one-unit styles: the largest exact unit the value is acceptable
// for, else the largest exact unit that fits; with a decimal step, only units in
// which the value is a whole number of steps.
const UnitDef& singleUnit(const UnitFamily& f, uint64_t m, bool stepped) {
  auto fits = [&](const UnitDef& u) {
    if (u.approximate || static_cast<uint64_t>(u.size) > m) return false;
    return !stepped || u.decimalStep == 0 || m % (u.size / u.decimalStep) == 0;
  };
  for (int i = 0; i < f.unitCount; i++)
    if (fits(f.units[i]) && acceptable(f.units[i], m)) return f.units[i];
  for (int i = 0; i < f.unitCount; i++)
    if (fits(f.units[i])) return f.units[i];
  return baseUnit(f);
}

// The value in a unit as digits, the decimal separator in force and decimals
// digits, rounded half up; exact integer arithmetic, no thousands separators.
void addQuotient(Writer& w, uint64_t m, uint64_t size, int decimals) {
  unsigned __int128 scale = 1;
  for (int i = 0; i < decimals; i++) scale *= 10;
  unsigned __int128 scaled = (static_cast<unsigned __int128>(m) * scale + size / 2) / size;
  w.addCount(static_cast<uint64_t>(scaled / scale));
  if (decimals == 0) return;
  char fraction[24];
  uint64_t rest = static_cast<uint64_t>(scaled % scale);
  std::snprintf(fraction, sizeof fraction, "%c%0*" PRIu64, prsDecimalSep, decimals, rest);
  w.add(fraction);
}

bool layoutDecimals(Writer& w, const UnitFamily& f, int style, uint64_t m, int decimals) {
  const UnitDef& unit = singleUnit(f, m, decimals < 0);
  uint64_t size = static_cast<uint64_t>(unit.size);
  if (size == 1) return false;
  if (decimals < 0) {  // as many as the value needs: a stepped unit's fractions are
    decimals = 0;     // exact within 8 digits, others are cut at 3
    int most = unit.decimalStep ? 8 : 3;
    for (uint64_t rest = m % size; rest && decimals < most; decimals++) rest = rest * 10 % size;
  }
  addQuotient(w, m, size, decimals);
  const char* name = unitName(unit, style, m != size);
  if (name[0] >= '0' && name[0] <= '9') w.add(" ");
  w.add(name);
  return true;
}

bool layoutOneDecimal(Writer& w, const UnitFamily& f, int style, uint64_t m) {
  return layoutDecimals(w, f, style, m, 1);
}

bool layoutDecimal(Writer& w, const UnitFamily& f, int style, uint64_t m) {
  return layoutDecimals(w, f, style, m, -1);
}

}  // namespace

void UnitsInitialise() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int f = 0; f < FldUnitsCount; f++)
      for (int u = 0; u < FldUnits[f].unitCount; u++) {
        UnitDef& unit = FldUnits[f].units[u];
        for (int n = 0; n < UNIT_NAME_COUNT; n++)
          unit.lengths[n] = static_cast<int>(std::strlen(unit.names[n]));
      }
  });
}

const UnitFamily* GetFieldUnits(uint32_t fieldFlags) {
  UnitsInitialise();
  for (int i = 0; i < FldUnitsCount; i++)
    if (fieldFlags & FldUnits[i].flag) return &FldUnits[i];
  return nullptr;
}

int UnitSpecialValue(int64_t value) {
  static const int64_t specials[] = {0, 999, 9999, 99999, 999999, 9999999, 99999999, 999999999};
  for (int64_t special : specials)
    if (value == special) return 1;
  return 0;
}

int UnitAcceptable(const UnitDef* unit, int64_t value) {
  return unit && value >= 0 && acceptable(*unit, static_cast<uint64_t>(value));
}

int UnitValueLongBase(CslConsole*, int style, const UnitFamily* family, int64_t value,
                      char* out, int size) {
  return format(style, family, value, out, size, layoutBase);
}

int UnitValueLongParts(CslConsole*, int style, const UnitFamily* family, int64_t value,
                       char* out, int size) {
  return format(style, family, value, out, size, layoutParts);
}

int UnitValueLongAuto(CslConsole*, int style, const UnitFamily* family, int64_t value,
                      char* out, int size) {
  return format(style, family, value, out, size, layoutAuto);
}

int UnitValueLongOneDecimal(CslConsole*, int style, const UnitFamily* family, int64_t value,
                            char* out, int size) {
  return format(style, family, value, out, size, layoutOneDecimal);
}

int UnitValueLongDecimal(CslConsole*, int style, const UnitFamily* family, int64_t value,
                         char* out, int size) {
  return format(style, family, value, out, size, layoutDecimal);
}
