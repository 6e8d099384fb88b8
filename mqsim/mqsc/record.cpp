// Records, selections, WHERE filters and their rendering.
#include "mqsc/record.h"

#include "mqsc/layout.h"
#include "mqsc/parse.h"
#include "util/text.h"

namespace mqsim {

// A linear search that returns the first field of that name.
const Field* Record::Find(std::string_view name) const {
  for (const Field& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

bool Selection::Wants(std::string_view name) const {
  if (all) return true;
  for (const std::string& n : names)
    if (n == name) return true;
  // The WHERE attribute is shown even when it was not requested.
  return where.active && where.attr == name;
}

namespace {
const char* const kOps[] = {"EQ", "NE", "LT", "GT", "LE", "GE", "LK", "NL", "CT", "EX", "CTG", "EXG"};

// c is always -1, 0 or 1. Any operator other than the first five counts as GE; only the six
// comparison operators reach this function.
bool Compare(long long c, const std::string& op) {
  if (op == "EQ") return c == 0;
  if (op == "NE") return c != 0;
  if (op == "LT") return c < 0;
  if (op == "GT") return c > 0;
  if (op == "LE") return c <= 0;
  return c >= 0;  // GE
}

// The list splits at every comma, with blanks trimmed around each entry. In the generic case the
// filter value is the pattern.
bool ListContains(std::string_view list, const std::string& value, bool generic) {
  std::vector<std::string> items;
  size_t start = 0;
  for (size_t i = 0; i <= list.size(); ++i) {
    if (i == list.size() || list[i] == ',') {
      std::string_view item = Trim(list.substr(start, i - start));
      if (generic ? GenericMatch(value, item) : item == value) return true;
      start = i + 1;
    }
  }
  return false;
}
}  // namespace

// "CURDEPTH GT 5" gives attr CURDEPTH, op GT, value "5" and number 5. The operator may be followed
// straight by a quote, as in "DESCR EQ'x'".
bool ParseWhere(std::string_view raw, Where* w) {
  std::string_view t = Trim(raw);
  size_t sp = t.find_first_of(" \t");
  if (sp == std::string_view::npos) return false;
  w->attr = Upper(t.substr(0, sp));
  t = Trim(t.substr(sp));
  sp = t.find_first_of(" \t'");
  if (sp == std::string_view::npos) return false;
  w->op = Upper(t.substr(0, sp));
  bool known = false;
  for (const char* op : kOps) known = known || w->op == op;
  if (!known) return false;
  std::string_view v = Trim(t.substr(sp));
  if (v.empty()) return false;
  bool quoted = false;
  if (!MqscValue(v, &w->value, &quoted)) return false;
  // A quoted value is never numeric, so WHERE(X EQ '5') compares text.
  w->numeric = !quoted && ParseInt(w->value, &w->number);
  w->active = true;
  return true;
}

bool Passes(const Record& r, const Where& w) {
  if (!w.active) return true;
  const Field* f = r.Find(w.attr);
  // A record without the filtered attribute never passes, whatever the operator.
  if (!f) return false;
  const std::string& op = w.op;
  if (op == "CT" || op == "EX" || op == "CTG" || op == "EXG") {
    // The three-letter forms CTG and EXG match list entries generically.
    bool has = ListContains(f->value, w.value, op.size() == 3);
    return op[0] == 'C' ? has : !has;
  }
  if (op == "LK" || op == "NL") {
    bool m = GenericMatch(w.value, f->value);
    return op == "LK" ? m : !m;
  }
  long long have = 0;
  // Numbers are compared only when both the field and the filter are numeric. Field "10" with GT 9
  // passes, which a text comparison ("10" < "9") would not allow.
  if (f->numeric && w.numeric && ParseInt(f->value, &have)) {
    long long c = have < w.number ? -1 : have > w.number ? 1 : 0;
    return Compare(c, op);
  }
  // Otherwise the comparison is a plain character-by-character comparison, reduced to -1, 0 or 1.
  int c = std::string_view(f->value).compare(w.value);
  return Compare(c < 0 ? -1 : c > 0 ? 1 : 0, op);
}

std::string Render(const Record& r, const Selection& sel, std::string_view messageLine) {
  TextBlock tb(messageLine);
  for (const Field& f : r.fields) {
    // Key fields are always shown, and fields keep the order they were added to the record.
    if (!f.key && !sel.Wants(f.name)) continue;
    switch (f.kind) {
      case FieldKind::Word:
        tb.Word(f.value);
        break;
      case FieldKind::List: {
        // The list value is stored as "A,B" and is split back into entries at its commas.
        tb.List(f.name, SplitComma(f.value));
        break;
      }
      case FieldKind::Value:
        // Formats the item as Attr does, including "( )" for an empty value, but always puts it on
        // a line of its own.
        if (f.alone) {
          std::string item(f.name);
          item += '(';
          item += f.value.empty() ? std::string(" ") : ReplyValue(f.value);
          item += ')';
          tb.Alone(item);
        } else {
          tb.Attr(f.name, f.value);
        }
        break;
    }
  }
  return tb.Finish();
}

}  // namespace mqsim
