// The unit families and their units, largest unit first.  Columns: singular,
// plural, short, short plural, symbol, symbol plural; lengths (computed); size in
// base units; largest normal count; decimal step; approximate.
#include <cstdint>

#include "vocabulary/units.h"

namespace {

// Element count of a true array; applied to a pointer it would give a wrong count, so it is used
// only on the tables defined here.
#define COUNT(rows) static_cast<int>(sizeof(rows) / sizeof(rows[0]))
constexpr int64_t kKB = 1024;
constexpr int64_t kMB = kKB * 1024;
constexpr int64_t kGB = kMB * 1024;
// As a maxCount, a count that never makes acceptable() fail, however many units the value holds.
constexpr int64_t kNoLimit = INT64_MAX;
// Every family's maxValue. UnitGetFieldValue refuses a running total whose magnitude passes it: "3
// GB" gives 3221225472 > 2147483647 and is refused.
constexpr int64_t kMaxField = INT32_MAX;  // values are sent as 32-bit MQ integers

// With the family's roundStep of 100, 102400 bytes is a multiple of 100 and of kKB but not of kMB,
// so it is shown as "100KB". The decimal step 256 lets Decimal style use KB only for multiples of
// 1024/256 = 4 bytes: 1536 gives "1.5KB".
UnitDef kBytes[] = {
    {{"Gigabyte", "Gigabytes", "GB", "GB", "G", "G"}, {}, kGB, 1023, 256, 0},
    {{"Megabyte", "Megabytes", "MB", "MB", "M", "M"}, {}, kMB, 1023, 256, 0},
    {{"Kilobyte", "Kilobytes", "KB", "KB", "K", "K"}, {}, kKB, 1023, 256, 0},
    {{"Byte", "Bytes", "B", "B", "B", "B"}, {}, 1, 1023, 0, 0},
};
// Same names as kBytes, with sizes counted in kilobytes, so Gigabyte is kMB base units.
UnitDef kKilobytes[] = {
    {{"Gigabyte", "Gigabytes", "GB", "GB", "G", "G"}, {}, kMB, 1023, 256, 0},
    {{"Megabyte", "Megabytes", "MB", "MB", "M", "M"}, {}, kKB, 1023, 256, 0},
    {{"Kilobyte", "Kilobytes", "KB", "KB", "K", "K"}, {}, 1, 1023, 0, 0},
};
UnitDef kMegabytes[] = {
    {{"Terabyte", "Terabytes", "TB", "TB", "T", "T"}, {}, kMB, 1023, 256, 0},
    {{"Gigabyte", "Gigabytes", "GB", "GB", "G", "G"}, {}, kKB, 1023, 256, 0},
    {{"Megabyte", "Megabytes", "MB", "MB", "M", "M"}, {}, 1, 1023, 0, 0},
};
// The single unit is also the base unit (size 1), and kNoLimit lets any count be shown in it.
UnitDef kBlocks[] = {
    {{"4K Block", "4K Blocks", "4K Blk", "4K Blks", "Blk", "Blks"}, {}, 1, kNoLimit, 0, 0},
};
// Year (365 days) and Month (30 days) are approximate, so they are skipped by the parts,
// exact-multiple and one-unit layouts and only count when typed. Auto style shows 5400 as "1Hr
// 30Mins". For 8640000 no unit passes its maxCount check, so the unchecked parts give "14Wks
// 2Days".
UnitDef kSeconds[] = {
    {{"Year", "Years", "Yr", "Yrs", "y", "y"}, {}, 31536000, 0, 0, 1},
    {{"Month", "Months", "Mth", "Mths", "mo", "mo"}, {}, 2592000, 18, 0, 1},
    {{"Week", "Weeks", "Wk", "Wks", "w", "w"}, {}, 604800, 8, 0, 0},
    {{"Day", "Days", "Day", "Days", "d", "d"}, {}, 86400, 14, 0, 0},
    {{"Hour", "Hours", "Hr", "Hrs", "h", "h"}, {}, 3600, 48, 0, 0},
    {{"Minute", "Minutes", "Min", "Mins", "m", "m"}, {}, 60, 90, 0, 0},
    {{"Second", "Seconds", "Sec", "Secs", "s", "s"}, {}, 1, 90, 0, 0},
};
// The kSeconds sizes times 1000. They pass 32-bit range but are held in int64_t.
UnitDef kMilliseconds[] = {
    {{"Year", "Years", "Yr", "Yrs", "y", "y"}, {}, 31536000000, 0, 0, 1},
    {{"Month", "Months", "Mth", "Mths", "mo", "mo"}, {}, 2592000000, 18, 0, 1},
    {{"Week", "Weeks", "Wk", "Wks", "w", "w"}, {}, 604800000, 8, 0, 0},
    {{"Day", "Days", "Day", "Days", "d", "d"}, {}, 86400000, 14, 0, 0},
    {{"Hour", "Hours", "Hr", "Hrs", "h", "h"}, {}, 3600000, 48, 0, 0},
    {{"Minute", "Minutes", "Min", "Mins", "m", "m"}, {}, 60000, 90, 0, 0},
    {{"Second", "Seconds", "Sec", "Secs", "s", "s"}, {}, 1000, 90, 0, 0},
    {{"Millisecond", "Milliseconds", "mSec", "mSecs", "ms", "ms"}, {}, 1, 999, 0, 0},
};
// No Year or Month rows, so Week is the largest unit.
UnitDef kMicroseconds[] = {
    {{"Week", "Weeks", "Wk", "Wks", "w", "w"}, {}, 604800000000, 8, 0, 0},
    {{"Day", "Days", "Day", "Days", "d", "d"}, {}, 86400000000, 14, 0, 0},
    {{"Hour", "Hours", "Hr", "Hrs", "h", "h"}, {}, 3600000000, 48, 0, 0},
    {{"Minute", "Minutes", "Min", "Mins", "m", "m"}, {}, 60000000, 90, 0, 0},
    {{"Second", "Seconds", "Sec", "Secs", "s", "s"}, {}, 1000000, 90, 0, 0},
    {{"Millisecond", "Milliseconds", "mSec", "mSecs", "ms", "ms"}, {}, 1000, 999, 0, 0},
    {{"Microsecond", "Microseconds", "uSec", "uSecs", "us", "us"}, {}, 1, 999, 0, 0},
};
// Tenth has no short names, so short style falls back to its symbol "ds".
UnitDef kTenths[] = {
    {{"Year", "Years", "Yr", "Yrs", "y", "y"}, {}, 315360000, 0, 0, 1},
    {{"Month", "Months", "Mth", "Mths", "mo", "mo"}, {}, 25920000, 18, 0, 1},
    {{"Week", "Weeks", "Wk", "Wks", "w", "w"}, {}, 6048000, 8, 0, 0},
    {{"Day", "Days", "Day", "Days", "d", "d"}, {}, 864000, 14, 0, 0},
    {{"Hour", "Hours", "Hr", "Hrs", "h", "h"}, {}, 36000, 48, 0, 0},
    {{"Minute", "Minutes", "Min", "Mins", "m", "m"}, {}, 600, 90, 0, 0},
    {{"Second", "Seconds", "Sec", "Secs", "s", "s"}, {}, 10, 90, 0, 0},
    {{"Tenth", "Tenths", "", "", "ds", "ds"}, {}, 1, 9, 0, 0},
};
UnitDef kHours[] = {
    {{"Year", "Years", "Yr", "Yrs", "y", "y"}, {}, 8760, 0, 0, 1},
    {{"Month", "Months", "Mth", "Mths", "mo", "mo"}, {}, 720, 18, 0, 1},
    {{"Week", "Weeks", "Wk", "Wks", "w", "w"}, {}, 168, 8, 0, 0},
    {{"Day", "Days", "Day", "Days", "d", "d"}, {}, 24, 14, 0, 0},
    {{"Hour", "Hours", "Hr", "Hrs", "h", "h"}, {}, 1, 48, 0, 0},
};
UnitDef kMinutes[] = {
    {{"Year", "Years", "Yr", "Yrs", "y", "y"}, {}, 525600, 0, 0, 1},
    {{"Month", "Months", "Mth", "Mths", "mo", "mo"}, {}, 43200, 18, 0, 1},
    {{"Week", "Weeks", "Wk", "Wks", "w", "w"}, {}, 10080, 8, 0, 0},
    {{"Day", "Days", "Day", "Days", "d", "d"}, {}, 1440, 14, 0, 0},
    {{"Hour", "Hours", "Hr", "Hrs", "h", "h"}, {}, 60, 48, 0, 0},
    {{"Minute", "Minutes", "Min", "Mins", "m", "m"}, {}, 1, 90, 0, 0},
};
UnitDef kDays[] = {
    {{"Year", "Years", "Yr", "Yrs", "y", "y"}, {}, 365, 0, 0, 1},
    {{"Month", "Months", "Mth", "Mths", "mo", "mo"}, {}, 30, 18, 0, 1},
    {{"Week", "Weeks", "Wk", "Wks", "w", "w"}, {}, 7, 8, 0, 0},
    {{"Day", "Days", "Day", "Days", "d", "d"}, {}, 1, 14, 0, 0},
};
// '%' counts as a word character when reading, so "50%" parses as 50 with this unit.
UnitDef kPercent[] = {
    {{"Percent", "Percent", "%", "%", "%", "%"}, {}, 1, kNoLimit, 0, 0},
};

}  // namespace

// GetFieldUnits returns the first family whose flag is in an attribute's flags word, so row order
// decides between families when several unit bits are set. Only the byte families have a nonzero
// roundStep.
UnitFamily FldUnits[] = {
    {0x1, 100, "Bytes", "", "B", kBytes, COUNT(kBytes), kMaxField},
    {0x100, 100, "Kilobytes", "", "KB", kKilobytes, COUNT(kKilobytes), kMaxField},
    {0x200, 100, "Megabytes", "", "MB", kMegabytes, COUNT(kMegabytes), kMaxField},
    {0x800, 0, "4K Blocks", "", "4K Blk", kBlocks, COUNT(kBlocks), kMaxField},
    {0x8, 0, "Seconds", "Secs", "s", kSeconds, COUNT(kSeconds), kMaxField},
    {0x10, 0, "Milliseconds", "", "ms", kMilliseconds, COUNT(kMilliseconds), kMaxField},
    {0x20, 0, "Microseconds", "", "us", kMicroseconds, COUNT(kMicroseconds), kMaxField},
    {0x40, 0, "Tenths", "", "1/10s", kTenths, COUNT(kTenths), kMaxField},
    {0x2, 0, "Hours", "Hrs", "h", kHours, COUNT(kHours), kMaxField},
    {0x4, 0, "Minutes", "Mins", "m", kMinutes, COUNT(kMinutes), kMaxField},
    {0x400, 0, "Days", "", "d", kDays, COUNT(kDays), kMaxField},
    {0x80, 0, "Percent", "", "%", kPercent, COUNT(kPercent), kMaxField},
};
// Bounds the family loops of UnitsInitialise and GetFieldUnits.
const int FldUnitsCount = COUNT(FldUnits);
