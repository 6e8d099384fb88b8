// MQSC command text parsing: verb, object type and name, then keyword items with
// optional parenthesised values.  Quoting follows MQSC: unquoted text is folded to
// upper case, single-quoted text keeps its case and '' stands for one quote.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mqsim {

struct MqscItem {
  std::string keyword;   // upper case
  bool hasValue = false;
  std::string raw;       // text between the parentheses, as typed
  size_t end = 0;        // offset just after the keyword in the command text
  size_t valueEnd = 0;   // offset just after the closing parenthesis
};

struct MqscParsed {
  std::string text;            // the command as given
  std::vector<MqscItem> words; // every item, the verb first
  bool ok = true;
  size_t errorAt = 0;          // end of the segment shown with a syntax error
};

// Splits a command into items; on unbalanced parentheses or quotes ok is false.
MqscParsed MqscSplit(std::string_view text);

// The value of a raw parenthesised text: one quoted string keeps its case, an
// unquoted one is upper-cased; blanks around it are dropped.  *quoted tells which.
bool MqscValue(std::string_view raw, std::string* out, bool* quoted = nullptr);
// Splits a raw list value at top-level commas and converts each entry as above.
bool MqscList(std::string_view raw, std::vector<std::string>* out);
// The text quoted for MQSC output in a saved definition: 'it''s'.
std::string MqscQuote(std::string_view value);

}  // namespace mqsim
