// The runmqsc two-column reply layout.
#include "mqsc/layout.h"

#include "util/text.h"

namespace mqsim {

namespace {
constexpr size_t kLeftWidth = 37;  // items longer than this take a line alone
constexpr size_t kGap = 3;
const char kIndent[] = "   ";
}  // namespace

// The message line starts the text, and every later line is preceded by a separator, so the result
// never ends with one.
TextBlock::TextBlock(std::string_view messageLine) : out_(messageLine) {}

void TextBlock::Line(std::string_view text) {
  out_ += kLineSeparator;
  out_ += text;
}

void TextBlock::FlushLeft() {
  if (!haveLeft_) return;
  std::string line = kIndent + left_;
  // A left item with no partner is padded to 37 characters, giving a line of 40; an item of
  // exactly 37 gets no padding.
  if (left_.size() < kLeftWidth) line.append(kLeftWidth - left_.size(), ' ');
  Line(line);
  haveLeft_ = false;
}

void TextBlock::Item(std::string item) {
  // The pending left item is written out first so that the items stay in the order they were
  // given.
  if (item.size() > kLeftWidth) {
    FlushLeft();
    Line(kIndent + item);
    return;
  }
  if (!haveLeft_) {
    left_ = std::move(item);
    haveLeft_ = true;
    return;
  }
  std::string line = kIndent + left_;
  // Pads to 40 after the indent, so the right item begins at offset 43. For example, "QUEUE(A)" (8
  // characters) gets 32 blanks: 3 + 8 + 32 = 43.
  line.append(kLeftWidth + kGap - left_.size(), ' ');
  line += item;
  Line(line);
  haveLeft_ = false;
}

void TextBlock::Attr(std::string_view key, std::string_view value) {
  std::string item(key);
  item += '(';
  item += value.empty() ? std::string(" ") : ReplyValue(value);
  item += ')';
  Item(std::move(item));
}

void TextBlock::Word(std::string_view word) { Item(std::string(word)); }

void TextBlock::Alone(std::string_view item) {
  FlushLeft();
  Line(kIndent + std::string(item));
}

void TextBlock::List(std::string_view key, const std::vector<std::string>& values) {
  FlushLeft();
  std::string line = kIndent + std::string(key) + "(";
  if (values.empty()) {
    Line(line + " )");
    return;
  }
  for (size_t i = 0; i < values.size(); ++i) {
    // Each entry after the first starts a fresh line of 8 blanks and a comma. NAMES with A and B
    // gives "   NAMES(A" and then "        ,B)".
    if (i > 0) line = "        ,";
    line += values[i];
    if (i + 1 == values.size()) line += ')';
    // Every list line is padded to 40 characters, the same width as a padded left column.
    if (line.size() < kLeftWidth + kGap) line.append(kLeftWidth + kGap - line.size(), ' ');
    Line(line);
  }
}

std::string TextBlock::Finish() {
  FlushLeft();
  // A left item still waiting for a partner is written here, so a final odd item is not lost.
  return std::move(out_);
}

// The separator goes only between lines, so an empty list gives "" and one line gives that line
// alone.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view l : lines) {
    if (!out.empty()) out += kLineSeparator;
    out += l;
  }
  return out;
}

}  // namespace mqsim
