// Look-ups over the constant tables.  Each known table gets a value index and a
// name index, built once on first use and read-only afterwards, so that reply
// threads may look up names concurrently; unknown tables are scanned.
#include "vocabulary/mqconst.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// FindNameRow and MQIntValue reject longer names before they upper-case them, so an oversized
// argument is never copied. GetMQValue does not apply this limit.
constexpr size_t kMaxNameLength = 64;

// Per-table look-up data. Both vectors are sorted by value and hold the index of the table row;
// byValueDescribed counts only rows whose description is not empty. byName keeps the first row of
// each name because emplace does not replace an existing key.
struct TableIndex {
  std::vector<std::pair<int64_t, int>> byValue;           // first row of each value
  std::vector<std::pair<int64_t, int>> byValueDescribed;  // first described row
  std::unordered_map<std::string, int> byName;            // upper-case name -> first row
};

// tables is keyed by table address, so the same rows reached through a different MQValueTable
// object are not found. In allNames the first table of AllValues that holds a name wins.
struct Indexes {
  std::unordered_map<const MQValueTable*, TableIndex> tables;
  std::unordered_map<std::string, const MQValueName*> allNames;  // over AllValues
};

// The cast to unsigned char keeps toupper defined for bytes above 127.
std::string upper(const char* text, size_t length) {
  std::string s(text, length);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Keeps the first row of every value, in value order.
std::vector<std::pair<int64_t, int>> firstByValue(const MQValueTable& t, bool describedOnly) {
  std::vector<std::pair<int64_t, int>> v;
  for (int i = 0; i < t.count; i++)
    if (!describedOnly || t.rows[i].description[0]) v.emplace_back(t.rows[i].value, i);
  // The sort is stable, so rows with equal values keep their table order and unique then drops all
  // but the earliest. For example, rows (5 at 0, 3 at 1, 5 at 2) sort to (3,1), (5,0), (5,2) and
  // reduce to (3,1), (5,0).
  std::stable_sort(v.begin(), v.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  v.erase(std::unique(v.begin(), v.end(),
                      [](const auto& a, const auto& b) { return a.first == b.first; }),
          v.end());
  return v;
}

void addTable(Indexes& ix, const MQValueTable* t) {
  // A null table (a parameter without a value table) is ignored. A table reached twice, for
  // instance both from AllValues and as a parameter's extra, is indexed only once.
  if (!t || ix.tables.count(t)) return;
  TableIndex& ti = ix.tables[t];
  ti.byValue = firstByValue(*t, false);
  ti.byValueDescribed = firstByValue(*t, true);
  for (int i = 0; i < t->count; i++)
    ti.byName.emplace(upper(t->rows[i].name, std::strlen(t->rows[i].name)), i);
}

// call_once builds every index on the first call from any thread. Nothing writes to them later, so
// lookups need no lock.
const Indexes& indexes() {
  static Indexes ix;
  static std::once_flag once;
  std::call_once(once, [] {
    // AllValues ends with a null pointer.
    for (const MQValueTable* const* t = AllValues; *t; t++) {
      addTable(ix, *t);
      for (int i = 0; i < (*t)->count; i++)
        ix.allNames.emplace(upper((*t)->rows[i].name, std::strlen((*t)->rows[i].name)),
                            &(*t)->rows[i]);
    }
    addTable(ix, &ValTAMLO);
    // The value table of each parameter row is indexed too, so MQParameterValue gets indexed
    // lookups.
    for (int i = 0; i < ValMQPARM.count; i++)
      addTable(ix, static_cast<const MQValueTable*>(ValMQPARM.rows[i].extra));
  });
  return ix;
}

// Calling this builds the indexes if they do not exist yet. It returns null for tables outside the
// indexed set.
const TableIndex* indexOf(const MQValueTable* t) {
  const auto& tables = indexes().tables;
  auto it = tables.find(t);
  return it == tables.end() ? nullptr : &it->second;
}

// A linear fallback that returns the earliest matching row, the same row the indexed path would
// give.
const MQValueName* scanValue(int64_t value, const MQValueTable* t, int skipUndescribed) {
  for (int i = 0; i < t->count; i++)
    if (t->rows[i].value == value && (!skipUndescribed || t->rows[i].description[0]))
      return &t->rows[i];
  return nullptr;
}

// These helpers turn a missing row into "", so callers can print the result directly.
const char* nameOr(const MQValueName* row) { return row ? row->name : ""; }
const char* descriptionOr(const MQValueName* row) { return row ? row->description : ""; }

}  // namespace

const MQValueName* FindValueRow(int64_t value, const MQValueTable* table, int skipUndescribed) {
  if (!table) return nullptr;
  const TableIndex* ti = indexOf(table);
  if (!ti) return scanValue(value, table, skipUndescribed);
  const auto& v = skipUndescribed ? ti->byValueDescribed : ti->byValue;
  // A binary search on the value. The entry found must still be compared with the value, because
  // lower_bound returns the next larger value on a miss.
  auto it = std::lower_bound(v.begin(), v.end(), value,
                             [](const auto& e, int64_t x) { return e.first < x; });
  return it != v.end() && it->first == value ? &table->rows[it->second] : nullptr;
}

const MQValueName* FindNameRow(const char* name, const MQValueTable* table) {
  if (!name || !table) return nullptr;
  size_t length = std::strlen(name);
  // The length check applies to both paths, so a long name fails even on an unindexed table.
  if (length > kMaxNameLength) return nullptr;
  const TableIndex* ti = indexOf(table);
  if (!ti) {
    for (int i = 0; i < table->count; i++)
      if (strcasecmp(table->rows[i].name, name) == 0) return &table->rows[i];
    return nullptr;
  }
  auto it = ti->byName.find(upper(name, length));
  return it == ti->byName.end() ? nullptr : &table->rows[it->second];
}

const char* FindValue(int64_t value, const MQValueTable* table, int preferDescription) {
  const MQValueName* row = FindValueRow(value, table, 0);
  if (!row) return "";
  // Only the first row of the value is considered. If that row has no description, its name is
  // returned even when a later row with the same value has one.
  return preferDescription && row->description[0] ? row->description : row->name;
}

const char* MQReason(int64_t reason) {
  // Reason codes are searched first, so a value present in both tables gets its reason
  // description. Only rows with a description count.
  const MQValueName* row = FindValueRow(reason, &ValMQRC, 1);
  if (!row) row = FindValueRow(reason, &ValMQFB, 1);
  return descriptionOr(row);
}

const char* MQCommand(int64_t code) { return descriptionOr(FindValueRow(code, &ValMQCMD, 1)); }
// MQCommandConst looks at every row while MQCommand skips rows without a description. For one code
// they can therefore draw on different rows.
const char* MQCommandConst(int64_t code) { return nameOr(FindValueRow(code, &ValMQCMD, 0)); }

int64_t MQCommandStr(const char* name) {
  const MQValueName* row = FindNameRow(name, &ValMQCMD);
  return row ? row->value : -1;
}

const MQValueName* MQParameterPtr(int64_t id) { return FindValueRow(id, &ValMQPARM, 1); }
const char* MQParameter(int64_t id) { return descriptionOr(MQParameterPtr(id)); }
const char* MQParameterConst(int64_t id) { return nameOr(MQParameterPtr(id)); }

const MQValueTable* MQParameterMQSC(int64_t id) {
  const MQValueName* row = MQParameterPtr(id);
  return row ? static_cast<const MQValueTable*>(row->extra) : nullptr;
}

int64_t MQParameterStr(const char* name) {
  const MQValueName* row = FindNameRow(name, &ValMQPARM);
  return row ? row->value : -1;
}

const char* MQParameterValue(int64_t id, int64_t value, int preferDescription) {
  const MQValueTable* values = MQParameterMQSC(id);
  return values ? FindValue(value, values, preferDescription) : "";
}

const char* MQConst(int64_t value) { return nameOr(FindValueRow(value, &ValMQCONST, 0)); }

int64_t MQConstStr(const char* name) {
  const MQValueName* row = FindNameRow(name, &ValMQCONST);
  return row ? row->value : -1;
}

// On a miss, *value is left unchanged.
int MQIntValue(const char* name, int64_t* value) {
  if (!name || std::strlen(name) > kMaxNameLength) return 0;
  const auto& all = indexes().allNames;
  auto it = all.find(upper(name, std::strlen(name)));
  if (it == all.end()) return 0;
  *value = it->second->value;
  return 1;
}

int TAMLOIntValue(const char* name, int64_t* value) {
  const MQValueName* row = FindNameRow(name, &ValTAMLO);
  if (!row) return 0;
  *value = row->value;
  return 1;
}

const MQValueName* GetMQValue(const char* text, int length, int64_t value) {
  // GetMQValue uses no index and scans every row of AllValues. The text only has to be a prefix of
  // the row name, so a length of 0 matches the first row with the value.
  if (!text || length < 0) return nullptr;
  for (const MQValueTable* const* t = AllValues; *t; t++)
    for (int i = 0; i < (*t)->count; i++) {
      const MQValueName& row = (*t)->rows[i];
      if (row.value == value && std::strlen(row.name) >= static_cast<size_t>(length) &&
          strncasecmp(row.name, text, length) == 0)
        return &row;
    }
  return nullptr;
}

// Both ranges are inclusive. Identifiers 4001 to 6000, 0 and any negative value give 0.
int MQKnownParameter(int64_t id) { return (id >= 1 && id <= 4000) || (id >= 6001 && id <= 8000); }
