// Help of the local commands: the command list, the syntax of one command and the
// values of one keyword, as information lines wrapped to the screen width.
#include <algorithm>
#include <cstring>
#include <string>

#include "script/split.h"
#include "startup/cmdparse.h"
#include "startup/cmdtable.h"

namespace {

constexpr int kMinDescription = 20;  // narrower descriptions go on lines of their own
constexpr size_t kMaxColumn = 26;    // widest syntax column of a list
constexpr int kBelowIndent = 4;      // a description below its syntax line

struct Out {
  int width;
  ErrorReport report;
  void* context;
  void line(const std::string& text) const {
    report(context, 0, 0, text.c_str(), static_cast<int>(text.size()));
  }
};

bool visible(const CslCommand* e) { return e->name[0] != '~'; }
bool special(const CslCommand* e) {
  return std::strcmp(e->name, CSL_VALUE_TITLE) == 0 || e->name[0] == '\0' ||
         std::strcmp(e->name, CSL_VALUE_NUMBER) == 0 || std::strcmp(e->name, CSL_VALUE_TEXT) == 0;
}

// Entries of a list: visible, and not one of the special value entries.
bool listed(const CslCommand* e) { return visible(e) && !special(e); }

const CslCommand* findSpecial(const CslCommand* values, const char* name) {
  for (const CslCommand* v = values; v && v->name; v++) {
    if (std::strcmp(v->name, name) == 0) return v;
  }
  return nullptr;
}

// The values part of a keyword's syntax: the title placeholder, or the value
// words separated by " | " (", " for lists), free-text entries by their name.
std::string valuesText(const CslCommand* e) {
  if (const CslCommand* title = findSpecial(e->values, CSL_VALUE_TITLE)) return title->description;
  const char* separator = (e->flags & CSL_CMDF_LIST) ? ", " : " | ";
  std::string out;
  for (const CslCommand* v = e->values; v->name; v++) {
    if (!visible(v) || v->name[0] == '\0') continue;
    if (!out.empty()) out += separator;
    out += v->name;
  }
  return out;
}

std::string syntax(const CslCommand* e) {
  std::string out = cslEntryName(e);
  if (!e->values) return out;
  out += "(" + valuesText(e) + ")";
  return cslValueOptional(e) ? "[" + out + "]" : out;
}

// Writes text in pieces of at most the width less indent, the first after
// first (when given), the others after indent blanks.
void pieces(const Out& out, const std::string& first, int indent, const char* text) {
  PrsSplitContext split{};
  split.text = text;
  split.separator = ' ';
  split.maxWidth = std::max(out.width - indent, kMinDescription);
  std::string lead = first.empty() ? std::string(indent, ' ') : first;
  while (prsSplitString(&split)) {
    std::string piece(split.pieceStart, split.pieceLength);
    while (!piece.empty() && piece.back() == ' ') piece.pop_back();
    out.line(lead + piece);
    lead.assign(indent, ' ');
  }
}

// head and text on one line when they fit; else text wrapped beside head, or,
// when head leaves too little room, below it from column indent.
void wrapped(const Out& out, const std::string& head, const char* text, int indent) {
  int room = out.width - static_cast<int>(head.size());
  if (out.width <= 0 || room >= static_cast<int>(std::strlen(text))) {
    out.line(head + text);
  } else if (room >= kMinDescription && static_cast<int>(head.size()) == indent) {
    pieces(out, head, indent, text);
  } else {
    std::string alone = head;
    while (!alone.empty() && (alone.back() == ' ' || alone.back() == '-')) alone.pop_back();
    out.line(alone);
    pieces(out, "", out.width - indent < kMinDescription ? kBelowIndent : indent, text);
  }
}

// One line per visible entry: its syntax padded to a column, " - " and its
// description; a syntax wider than the column has its description below it.
void entryList(const Out& out, const CslCommand* table, const char* indent) {
  size_t column = 0;
  for (const CslCommand* e = table; e->name; e++) {
    if (listed(e)) column = std::max(column, syntax(e).size());
  }
  column = std::min(column, kMaxColumn);
  int textColumn = static_cast<int>(std::strlen(indent) + column + 3);
  for (const CslCommand* e = table; e->name; e++) {
    if (!listed(e)) continue;
    std::string head = indent + syntax(e);
    if (!e->description || !*e->description) {
      out.line(head);
      continue;
    }
    if (head.size() < std::strlen(indent) + column) head.resize(std::strlen(indent) + column, ' ');
    wrapped(out, head + " - ", e->description, textColumn);
  }
}

}  // namespace

void CommandsHelp(const CslCommand* table, int width, ErrorReport report, void* context) {
  Out out{width, report, context};
  out.line("Commands available are:");
  entryList(out, table, "");
}

void CommandHelp(const CslCommand* command, int width, ErrorReport report, void* context) {
  Out out{width, report, context};
  out.line("Command syntax:");
  std::string name = syntax(command);
  if (!command->params) {
    wrapped(out, "\"" + name + "\" - ", command->description, kBelowIndent);
    out.line("The command has no parameters");
    return;
  }
  wrapped(out, "\"" + name + " <parms>\" - ", command->description, kBelowIndent);
  out.line("where <parms> are:");
  entryList(out, command->params, "  ");
}

void CommandFieldHelp(const CslCommand* command, const CslCommand* field, int width,
                      ErrorReport report, void* context) {
  Out out{width, report, context};
  wrapped(out, "\"" + std::string(cslEntryName(command)) + " " + syntax(field) + "\" - ",
          field->description, kBelowIndent);
  if (!field->values) return;
  bool words = false;
  for (const CslCommand* v = field->values; v->name; v++) words = words || listed(v);
  if (words) {
    out.line("where values are:");
    entryList(out, field->values, "  ");
  }
  for (const char* note : {CSL_VALUE_NUMBER, CSL_VALUE_TEXT}) {
    if (const CslCommand* free = findSpecial(field->values, note)) out.line(free->description);
  }
}
