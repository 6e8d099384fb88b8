// Token reader of the companion configuration file.
#include "auxiliary/companiontokens.h"

#include <cstring>

namespace {

// Blanks only separate tokens and never belong to one; a quoted token can still hold them.
constexpr const char* kBlanks = " \t\r\n";
constexpr const char* kSingles = "=()[]{},";
constexpr const char* kEnds = " =()[]{},;:#\"\t\r\n";

// The '\0' test is needed because strchr also finds the terminator of set, so without it a NUL
// byte in the text would count as a member of every set.
bool oneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

void keep(CompanionToken* token, char c) {
  // Characters past the limit are dropped while the caller still advances pos_, so an overlong
  // token is cut short but still consumed whole.
  if (token->text.size() < COMPANION_TOKEN_LIMIT) token->text += c;
}

}  // namespace

bool CompanionTokens::next(CompanionToken* token) {
  *token = CompanionToken{};
  for (;;) {
    while (pos_ < text_.size() && oneOf(text_[pos_], kBlanks)) pos_++;
    if (pos_ >= text_.size()) return false;
    char c = text_[pos_];
    // A ';' or '#' only starts a comment where a token could begin; inside a plain token it ends
    // the token, and the next call then skips the rest of the line as a comment.
    if (c != ';' && c != '#') break;
    skipComment();
  }
  char c = text_[pos_];
  if (c == '"') {
    quoted(token);
  } else if (oneOf(c, kSingles)) {
    token->text.assign(1, c);
    pos_++;
  } else {
    plain(token);
  }
  return true;
}

void CompanionTokens::skipComment() {
  size_t end = text_.find('\n', pos_);
  pos_ = end == std::string_view::npos ? text_.size() : end + 1;
}

void CompanionTokens::quoted(CompanionToken* token) {
  token->quoted = true;
  pos_++;
  while (pos_ < text_.size() && text_[pos_] != '"') {
    // A '~' keeps the character after it, so "~\"" keeps a quote without ending the token; a '~'
    // that is the last character of the text is kept itself.
    if (text_[pos_] == '~' && pos_ + 1 < text_.size()) pos_++;
    keep(token, text_[pos_++]);
  }
  // A quote that is never closed runs to the end of the text without an error.
  if (pos_ < text_.size()) pos_++;  // the closing quote
}

void CompanionTokens::plain(CompanionToken* token) {
  while (pos_ < text_.size() && !oneOf(text_[pos_], kEnds)) keep(token, text_[pos_++]);
  if (pos_ < text_.size() && text_[pos_] == ':') {
    keep(token, ':');
    pos_++;
  }
}

bool IsCompanionSection(const CompanionToken& token) {
  return !token.quoted && !token.text.empty() && token.text.back() == ':';
}
