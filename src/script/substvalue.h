// Putting the value of a "<@...>" substitution into its command so that it stays
// text inside that one command: doubled quotes inside an MQSC quoted string, a
// text (never code) inside an expression, and no new clause of the program's
// own that evaluates expressions.
#pragma once
#include <string>

// What the substituted text is.
constexpr int CMD_SUBST_COMMAND = 0;     // a command: print, fprint and wait are expressions
constexpr int CMD_SUBST_EXPRESSION = 1;  // an expression (a foritem header)

class SubstPlaces {
 public:
  SubstPlaces(const char* text, const char* end, int mode);
  // The raw text up to (not including) upTo is copied to out.
  void copyRaw(const char* upTo, std::string& out);
  // Moves past the "<...>" of a value, which the raw text does not see.
  void skipValue(const char* next) { at_ = next; }
  // Appends the value in its place; false (with the reason) when it can not
  // stand there as text.
  bool putValue(const char* value, std::string& out, std::string& reason);
  // After the whole text: false (with the reason) when the values changed what
  // the command is (a statement made from values, a clause added).
  bool checkResult(const std::string& out, std::string& reason) const;

 private:
  struct Scan {
    bool expression = false;  // the whole text is an expression
    char quote = 0;           // open quote
    int clauseDepth = 0;      // inside an expression clause (=WHERE and the like)
    int clauses = 0;          // expression clauses seen
    std::string word;         // the word before a "("
    void feed(char c);
    bool inExpression() const { return expression || clauseDepth > 0; }
  };
  const char* at_;
  bool local_;         // an "=" command: its values are put as they are
  bool valueFirst_;    // the command's first word comes from a value
  Scan raw_;
};

// True when the first word of the text makes an expression of the rest (print,
// fprint, wait).
bool cmdIsExpressionCommand(const char* text, const char* end);
