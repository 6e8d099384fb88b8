// Every constant, structure size and field offset of our MQI definitions, and
// every IBM name of the constant tables that scripts read, against IBM's values
// in the shared reference tables (mq-constants.tsv, mq-structs.tsv).  The console
// and the simulated queue manager share these definitions, so a wrong value
// passes every other test: only this comparison catches it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "mqi/mqi.h"
#include "vocabulary/mqconst.h"

namespace {

// A compiled constant: a number (32-bit ones compared modulo 2^32, as the
// reference writes masks unsigned) or the bytes of a string.
struct Compiled {
  // True when the constant was a char array literal; then text holds its bytes and number stays 0.
  bool isString = false;
  int64_t number = 0;
  // Set when the value's type is 4 bytes or fewer, so Same compares only the low 32 bits.
  bool narrow = true;
  std::string text;
};

// Used for integer and single-character constants; any other type fails the static_assert at
// compile time.
template <typename T>
Compiled Value(const T& v) {
  static_assert(std::is_integral_v<T>, "constants are numbers, characters or strings");
  return {false, static_cast<int64_t>(v), sizeof(T) <= 4, ""};
}

// A string literal keeps its N - 1 bytes, leaving out the terminating null, so "AMQ.*" gives five
// bytes.
template <std::size_t N>
Compiled Value(const char (&s)[N]) {
  return {true, 0, true, std::string(s, N - 1)};
}

struct Constant {
  const char* name;
  Compiled value;
};

struct Field {
  const char* structure;
  const char* name;
  std::size_t offset;
  std::size_t size;
};

struct Structure {
  const char* name;
  std::size_t size;
};

// The definitions file is included three times, each with a different set of macros, and each pass
// keeps one kind of entry: this pass the constants, the next the structure sizes, the last the
// field offsets.
#define CONSTANT(n) {#n, Value(n)},
#define STRUCTURE(s)
#define FIELD(s, f)
const Constant kConstants[] = {
#include "mqi_definitions.inc"
};
#undef CONSTANT
#undef STRUCTURE
#undef FIELD

#define CONSTANT(n)
#define STRUCTURE(s) {#s, sizeof(s)},
#define FIELD(s, f)
const Structure kStructures[] = {
#include "mqi_definitions.inc"
};
#undef STRUCTURE
#undef FIELD

// CONSTANT is still defined as empty from the structures pass, so this pass keeps only the fields.
#define STRUCTURE(s)
// sizeof(s::f) names a non-static member without an object, which an unevaluated operand allows.
#define FIELD(s, f) {#s, #f, offsetof(s, f), sizeof(s::f)},
const Field kFields[] = {
#include "mqi_definitions.inc"
};
#undef CONSTANT
#undef STRUCTURE
#undef FIELD

// Names we define that IBM's headers do not, and why each is kept.
struct OwnName {
  const char* name;
  const char* why;
};
const std::vector<OwnName> kOwnNames = {
    {"MQBO", "begin options of MQBEGIN: not in the reference; IBM documents StrucId, "
             "Version and Options, 12 bytes, which is what we define"},
};

// Values where we keep ours against the reference, and why.
struct KeptValue {
  const char* name;
  int64_t ours;
  const char* why;
};
const std::vector<KeptValue> kKeptValues = {};

std::string ReferenceDir() { return std::string(TAMLO_SOURCE_DIR) + "/../shared/reference/"; }

// Splits each line on tabs. A missing file reads as no rows, and blank lines are dropped.
std::vector<std::vector<std::string>> ReadTable(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream s(line);
    std::string cell;
    while (std::getline(s, cell, '\t')) cells.push_back(cell);
    if (!cells.empty()) rows.push_back(cells);
  }
  return rows;
}

// The bytes of a reference string: "..." with \", \\ and \xNN escapes.
std::string Unquote(const std::string& quoted) {
  std::string out;
  // Starts after the opening quote and stops before the closing one. For \xNN, i += 3 plus the
  // loop's ++ steps over the x and both digits; any other escape keeps the character that follows,
  // so "a\"b" gives a"b.
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] != '\\') {
      out += quoted[i];
    } else if (quoted[i + 1] == 'x') {
      out += static_cast<char>(std::stoi(quoted.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      out += quoted[++i];
    }
  }
  return out;
}

bool Same(const Compiled& ours, const std::string& reference) {
  // A quoted reference matches only a string constant with the same bytes; a string constant never
  // matches a numeric reference.
  if (reference.size() >= 2 && reference.front() == '"') return ours.isString && ours.text == Unquote(reference);
  if (ours.isString) return false;
  int64_t ref = std::stoll(reference);
  // For example, an MQLONG of -1 and a reference of 4294967295 both become 0xFFFFFFFF and match;
  // 64-bit values must match exactly.
  if (ours.narrow) return static_cast<uint32_t>(ours.number) == static_cast<uint32_t>(ref);
  return ours.number == ref;
}

std::string Shown(const Compiled& v) {
  return v.isString ? "\"" + v.text + "\"" : std::to_string(v.number);
}

const char* OwnReason(const std::string& name) {
  for (const auto& own : kOwnNames)
    if (name == own.name) return own.why;
  return nullptr;
}

// An exception holds only while our value still equals the recorded one, so any change to the
// constant brings the comparison back.
bool Kept(const std::string& name, const Compiled& ours) {
  for (const auto& kept : kKeptValues)
    if (name == kept.name && !ours.isString && ours.number == kept.ours) return true;
  return false;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += "  " + l + "\n";
  return all;
}

class Reference : public testing::Test {
 protected:
  void SetUp() override {
    // The probe lets the tests skip when the tables are absent; GTEST_SKIP in SetUp also skips the
    // test body.
    std::ifstream probe(ReferenceDir() + "mq-constants.tsv");
    if (!probe) GTEST_SKIP() << "IBM's reference tables are not at " << ReferenceDir();
    for (const auto& row : ReadTable(ReferenceDir() + "mq-constants.tsv"))
      if (row.size() == 2) constants_[row[0]] = row[1];
    ASSERT_GT(constants_.size(), 5000u) << "the constants table was not read whole";
  }

  // Compares one named value; names unknown to IBM must be ours on purpose.
  void Check(const std::string& where, const std::string& name, const Compiled& ours) {
    auto ref = constants_.find(name);
    // A name missing from IBM's table is a fault unless kOwnNames explains it; a differing value
    // is a fault unless kKeptValues records it.
    if (ref == constants_.end()) {
      if (!OwnReason(name)) unknown_.push_back(where + name + " is not one of IBM's names");
    } else if (!Same(ours, ref->second) && !Kept(name, ours)) {
      differ_.push_back(where + name + " is " + Shown(ours) + ", IBM's value is " + ref->second);
    }
  }

  std::map<std::string, std::string> constants_;
  std::vector<std::string> differ_;
  std::vector<std::string> unknown_;
};

TEST_F(Reference, EveryMqiConstantHasIbmsNameAndValue) {
  for (const auto& c : kConstants) Check("", c.name, c.value);
  EXPECT_TRUE(differ_.empty()) << differ_.size() << " of " << std::size(kConstants)
                               << " constants differ from IBM's:\n" << Joined(differ_);
  EXPECT_TRUE(unknown_.empty()) << unknown_.size() << " names are not IBM's:\n" << Joined(unknown_);
}

TEST_F(Reference, EveryIbmNameOfTheConstantTablesHasIbmsValue) {
  int rows = 0;
  // AllValues is walked until its null entry.
  for (const MQValueTable* const* t = AllValues; *t; ++t) {
    for (int i = 0; i < (*t)->count; ++i) {
      const MQValueName& row = (*t)->rows[i];
      std::string name = row.name;
      // Rows of the companion programs and the console's own are not IBM's.
      if (name.rfind("MQ", 0) != 0) continue;
      // Table values are built as narrow numbers, so they are compared modulo 2^32 like 32-bit
      // constants.
      Check(std::string((*t)->family) + ": ", name, Compiled{false, row.value, true, ""});
      ++rows;
    }
  }
  EXPECT_GT(rows, 3000);
  EXPECT_TRUE(differ_.empty()) << differ_.size() << " table rows differ from IBM's:\n" << Joined(differ_);
  EXPECT_TRUE(unknown_.empty()) << unknown_.size() << " row names are not IBM's:\n" << Joined(unknown_);
}

TEST_F(Reference, EveryStructureHasIbmsSizeOffsetsAndVersionLengths) {
  std::map<std::string, std::map<std::string, std::vector<std::string>>> layouts;
  // Keyed by structure, then by field; for each row, column 2 is the offset and column 3 the size.
  for (const auto& row : ReadTable(ReferenceDir() + "mq-structs.tsv"))
    if (row.size() >= 3) layouts[row[0]][row[1]] = row;
  ASSERT_GT(layouts.size(), 20u) << "the structures table was not read whole";
  std::map<std::string, Compiled> ours;
  for (const auto& c : kConstants) ours[c.name] = c.value;

  std::vector<std::string> faults;
  std::set<std::string> seen;
  for (const auto& f : kFields) {
    seen.insert(std::string(f.structure) + "." + f.name);
    auto layout = layouts.find(f.structure);
    // Fields of a structure absent from the reference are skipped here; the structure loop reports
    // the structure once.
    if (layout == layouts.end()) continue;  // the structure itself is reported below
    auto ref = layout->second.find(f.name);
    if (ref == layout->second.end()) {
      faults.push_back(std::string(f.structure) + "." + f.name + " is not in IBM's layout");
    } else if (std::stoul(ref->second[2]) != f.offset || std::stoul(ref->second[3]) != f.size) {
      faults.push_back(std::string(f.structure) + "." + f.name + " at " + std::to_string(f.offset) +
                       " size " + std::to_string(f.size) + ", IBM's at " + ref->second[2] +
                       " size " + ref->second[3]);
    }
  }
  for (const auto& s : kStructures) {
    auto layout = layouts.find(s.name);
    if (layout == layouts.end()) {
      if (!OwnReason(s.name)) faults.push_back(std::string(s.name) + " is not in the reference");
      continue;
    }
    for (const auto& [field, row] : layout->second) {
      // The reference uses pseudo-fields: "__sizeof" carries the structure size and "__length_vN"
      // the length of version N.
      if (field == "__sizeof") {
        if (std::stoul(row[2]) != s.size)
          faults.push_back(std::string(s.name) + " has " + std::to_string(s.size) +
                           " bytes, IBM's " + row[2]);
      } else if (field.rfind("__length_v", 0) == 0) {
        // A version's length, when we name it, is IBM's <STRUCT>_LENGTH_<n>.
        std::string constant = std::string(s.name) + "_LENGTH_" + field.substr(10);
        // "__length_v" is 10 characters, so "__length_v2" on MQCNO names MQCNO_LENGTH_2; the check
        // applies only if we define that constant.
        auto c = ours.find(constant);
        if (c != ours.end() && c->second.number != std::stoll(row[2]))
          faults.push_back(constant + " is " + std::to_string(c->second.number) +
                           ", IBM's version length " + row[2]);
      } else if (!seen.count(std::string(s.name) + "." + field)) {
        faults.push_back(std::string(s.name) + "." + field + " (IBM's, at " + row[2] +
                         ") is missing");
      }
    }
  }
  EXPECT_GT(std::size(kFields), 300u);
  EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << Joined(faults);
}

TEST(ReferenceTables, OwnNamesAndKeptValuesAreStillNeeded) {
  // A row left behind after its cause is mended would hide the next fault.
  std::set<std::string> defined;
  // Each own name or kept value must still name something we define.
  for (const auto& c : kConstants) defined.insert(c.name);
  for (const auto& s : kStructures) defined.insert(s.name);
  for (const auto& own : kOwnNames) EXPECT_TRUE(defined.count(own.name)) << own.name;
  for (const auto& kept : kKeptValues) EXPECT_TRUE(defined.count(kept.name)) << kept.name;
}

}  // namespace
