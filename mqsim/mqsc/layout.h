// The runmqsc text of one reply: the AMQ message line, then the attribute items in
// IBM's two-column layout (3 blanks, the left item padded to 37 characters and 3
// blanks, so the right item starts at column 43; longer items take a line alone;
// lists start a line and put each further entry on its own line).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mqsim {

// Separator between the lines of one reply text.
inline constexpr char kLineSeparator = '\n';

class TextBlock {
 public:
  explicit TextBlock(std::string_view messageLine);
  // Adds "KEY(value)" ("KEY( )" for an empty value).
  void Attr(std::string_view key, std::string_view value);
  // Adds a bare keyword (SHARE, NOTRIGGER ...).
  void Word(std::string_view word);
  // Adds an item that always takes a line by itself.
  void Alone(std::string_view item);
  // Adds a list attribute: NAMES(first / ,second / ...).
  void List(std::string_view key, const std::vector<std::string>& values);
  // The finished text (no trailing separator).
  std::string Finish();

 private:
  void Item(std::string item);
  void FlushLeft();
  void Line(std::string_view text);
  std::string out_;
  std::string left_;
  bool haveLeft_ = false;
};

// A reply of message lines only (errors, confirmations).
std::string Lines(std::initializer_list<std::string_view> lines);

}  // namespace mqsim
