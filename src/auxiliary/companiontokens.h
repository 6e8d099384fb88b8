// The token reader of the companion program's configuration file.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

constexpr size_t COMPANION_TOKEN_LIMIT = 10000;  // characters kept of one token

struct CompanionToken {
  std::string text;
  bool quoted = false;
};

// Tokens of the file text, one at a time: blanks, tabs and line ends separate
// tokens; ";" or "#" where a token could begin starts a comment to the end of
// the line; a double-quoted token runs to the next unescaped quote ("~" makes
// the next character literal); each of "=()[]{}," is a token by itself; any
// other token ends before a blank, one of "=()[]{},;#" or a quote, or after a
// ":", which stays on as its last character.
class CompanionTokens {
 public:
  explicit CompanionTokens(std::string_view text) : text_(text) {}
  // False at the end of the text.
  bool next(CompanionToken* token);

 private:
  void skipComment();
  void quoted(CompanionToken* token);
  void plain(CompanionToken* token);

  std::string_view text_;
  size_t pos_ = 0;
};

// True for an unquoted token that ends in ":" (a section name such as "QM:").
bool IsCompanionSection(const CompanionToken& token);
