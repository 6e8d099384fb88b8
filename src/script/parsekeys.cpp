// The statement keywords of the script language and the words that make a
// command a language statement (for echo and for the unknown-function check).
#include <cstring>

#include "common/text.h"
#include "script/lexer.h"
#include "script/parser.h"
#include "script/reader.h"

// cmdFindKeyword searches this table from the front until the null name. Whole words must match,
// so "sort" never matches "sortd". All entries of kind CMD_FUNCTIONSTMT share one parser.
// "=import" is found only because cmdParseCommand keeps "=" inside the first word.
const CmdKeyword CmdKeywords[] = {
    {"=import", CMD_COMMAND, cmdParseImport},
    {"if", CMD_IF, cmdParseIfWhile},
    {"var", CMD_VAR, cmdParseVar},
    {"else", CMD_ELSE, cmdParseTerminator},
    {"endif", CMD_ENDIF, cmdParseTerminator},
    {"sort", CMD_FUNCTIONSTMT, cmdParseFunctionStmt},
    {"sortd", CMD_FUNCTIONSTMT, cmdParseFunctionStmt},
    {"eval", CMD_FUNCTIONSTMT, cmdParseFunctionStmt},
    {"numsubs", CMD_FUNCTIONSTMT, cmdParseFunctionStmt},
    {"seedrand", CMD_FUNCTIONSTMT, cmdParseFunctionStmt},
    {"fclose", CMD_FUNCTIONSTMT, cmdParseFunctionStmt},
    {"system", CMD_FUNCTIONSTMT, cmdParseFunctionStmt},
    {"exists", CMD_FUNCTIONSTMT, cmdParseFunctionStmt},
    {"minsub", CMD_FUNCTIONSTMT, cmdParseFunctionStmt},
    {"maxsub", CMD_FUNCTIONSTMT, cmdParseFunctionStmt},
    {"random", CMD_FUNCTIONSTMT, cmdParseFunctionStmt},
    {"delvar", CMD_FUNCTIONSTMT, cmdParseFunctionStmt},
    {"func", CMD_FUNC, cmdParseFunc},
    {"goto", CMD_GOTO, cmdParseLabelGoto},
    {"label", CMD_LABEL, cmdParseLabelGoto},
    {"while", CMD_WHILE, cmdParseIfWhile},
    {"endwhile", CMD_ENDWHILE, cmdParseTerminator},
    {"break", CMD_BREAK, cmdParseLoopControl},
    {"continue", CMD_CONTINUE, cmdParseLoopControl},
    {"leave", CMD_LEAVE, cmdParseLoopControl},
    {"endfor", CMD_ENDFOR, cmdParseTerminator},
    {"return", CMD_RETURN, cmdParseReturn},
    {"foreach", CMD_FOREACH, cmdParseForLoop},
    {"foritem", CMD_FORITEM, cmdParseForLoop},
    {"endfunc", CMD_ENDFUNC, cmdParseTerminator},
    {nullptr, 0, nullptr},
};

namespace {

// This list differs from CmdKeywords: it adds wait, print and fprint and leaves out =import. The
// null entry ends it.
const char* const kLanguageWords[] = {
    "if",     "var",    "else",   "wait",    "sort",    "goto",    "func",     "eval",
    "while",  "endif",  "print",  "break",   "leave",   "sortd",   "label",    "endfor",
    "fprint", "fclose", "system", "delvar",  "exists",  "minsub",  "maxsub",   "return",
    "random", "foreach", "numsubs", "foritem", "endfunc", "endwhile", "continue", "seedrand",
    nullptr,
};

bool sameWord(const char* word, const char* token, int length) {
  // Lengths must agree and letters are compared without case. "IF" matches "if", but "iff" and "i"
  // do not.
  return static_cast<int>(std::strlen(word)) == length &&
         memicmp(word, token, static_cast<size_t>(length)) == 0;
}

}  // namespace

const CmdKeyword* cmdFindKeyword(const char* token, int length) {
  // token is null when the command had no first word.
  if (!token) return nullptr;
  for (const CmdKeyword* k = CmdKeywords; k->name; k++)
    if (sameWord(k->name, token, length)) return k;
  return nullptr;
}

int cmdIsLanguageConstruct(const char* text) {
  // text must be NUL-terminated, since its length comes from strlen.
  return cmdIsLanguageText(text, static_cast<int>(std::strlen(text)));
}

int cmdIsLanguageText(const char* text, int textLength) {
  const char* cursor = text;
  const char* token = nullptr;
  int length = 0;
  // A nonzero result from getlexd means no first word was found, which counts as not a language
  // statement.
  if (getlexd(&cursor, text + textLength, 0, &token, &length) != 0) return 0;
  // Words beginning with "@" or "_" count as language text without any lookup, "@" being the
  // prefix of stored parameter names.
  if (token[0] == '@' || token[0] == '_') return 1;
  for (const char* const* w = kLanguageWords; *w; w++)
    if (sameWord(*w, token, length)) return 1;
  return 0;
}
