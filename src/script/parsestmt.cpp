// The grammar and checks of the statements that are not blocks: expressions and
// assignments, calls, var, label and goto, break, continue, leave, return, the
// built-in functions used as statements, and "=import".
#include <cstring>

#include "common/memory.h"
#include "script/executor.h"
#include "script/funcdef.h"
#include "script/lexer.h"
#include "script/parser.h"
#include "script/reader.h"
#include "script/scan.h"
#include "script/scriptexpr.h"
#include "startup/console.h"
#include "startup/synonyms.h"

namespace {

inline bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

const char* skipBlanks(const char* p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t')) p++;
  return p;
}

// The text after the statement's keyword, without surrounding blanks.
const char* afterKeyword(const CmdKeyword* keyword, const char* text, int length, int* restLength) {
  // The text is taken to begin with the keyword itself, so the rest starts right after the
  // keyword's length. For example "return x" with keyword "return" leaves " x", which is trimmed
  // to "x" with *restLength 1.
  const char* rest = text + std::strlen(keyword->name);
  return prsTrim(rest, text + length, restLength);
}

// Trailing text after a statement that takes none: reported, true when present.
bool trailingText(CslConsole* ctx, const CmdKeyword* keyword, const char* text, int length) {
  int restLength = 0;
  const char* rest = afterKeyword(keyword, text, length, &restLength);
  if (restLength == 0) return false;
  cmdAddError(ctx, "Unexpected text '%.*s' following '%s'.", restLength, rest, keyword->name);
  return true;
}

// Whether the statements being parsed sit inside a loop of the same function.
bool insideLoop(CslConsole* ctx) {
  // The walk starts from the open block's statement, or from outerParent when this read context
  // has no open block. It climbs parent links and stops at CMD_FUNC, so a loop that encloses a
  // function definition does not count for statements in its body.
  ReadContext* rc = ctx->script.context;
  const ScriptCommand* p = rc->block ? rc->block->statement : rc->outerParent;
  for (; p && p->kind != CMD_FUNC; p = p->parent)
    if (cmdIsLoop(p->kind)) return true;
  return false;
}

// Parses the parameters of a call, chained through their link fields.
void parseArguments(CslConsole* ctx, ScriptCommand* s, const char* open, const char* close,
                    const char* text) {
  // An empty or all-blank bracket, as in "f()" or "f( )", gives no arguments and leaves
  // s->expression null.
  int blank = 0;
  prsTrim(open + 1, close, &blank);
  if (blank == 0) return;
  // tail always points at the last link field, so arguments are chained in source order.
  ExpContext** tail = &s->expression;
  int count = 0;
  for (const char* element = open + 1;;) {
    const char* comma = prsFindNextListElem(element, close);
    const char* stop = comma ? comma : close;
    // The offset counts from the start of the statement text; cmdParseStatementExpression adds the
    // line offset for error positions.
    int offset = static_cast<int>(element - text);
    ExpContext* e = cmdParseStatementExpression(ctx, s, offset, static_cast<int>(stop - element),
                                                CMD_EXP_ARGUMENT);
    // At the first argument that fails, parsing stops. Arguments already parsed stay chained, and
    // the statement has already been marked in error.
    if (!e) return;
    *tail = e;
    tail = &e->link;
    count++;
    if (!comma) break;
    element = comma + 1;
  }
  // Only more arguments than declared is rejected here; fewer pass. For example, a function with 2
  // parameters called as f(1,2,3) gives count 3 > 2 and "only takes 2 parameters".
  FunctionDef* def = s->partner.function;
  int declared = cmdFunctionParamCount(def);
  if (count <= declared) return;
  if (declared == 0) cmdAddError(ctx, "Function '%s' does not take any parameters.", def->name);
  else if (declared == 1) cmdAddError(ctx, "Function '%s' takes only 1 parameter.", def->name);
  else cmdAddError(ctx, "Function '%s' only takes %d parameters.", def->name, declared);
  s->flags |= CMD_F_INERROR;
}

// name [ ( parameters ) ]: a call of a user-defined function.
int parseCall(CslConsole* ctx, FunctionDef* def, const char* text, int length,
              ScriptCommand** statement) {
  const char* end = text + length;
  // The text begins with the function name that cmdParseOther matched, so the parameters start
  // after its length.
  const char* p = skipBlanks(text + std::strlen(def->name), end);
  const char* close = nullptr;
  // A bare name with nothing after it (p == end) is a call without arguments; any other character
  // than "(" is an error.
  if (p < end && *p != '(') {
    cmdAddError(ctx, "Expected a '(' at start of parameters following '%s' function name.", def->name);
    return 1;
  }
  // The close is the ')' that prsFindNextChar finds after the '('; text after it is rejected
  // below.
  if (p < end && !(close = prsFindNextChar(p + 1, end, ')'))) {
    cmdAddError(ctx, "Missing close bracket ')' at the end of parmaeter list for function '%s'.",
                def->name);
    return 1;
  }
  const char* after = close ? skipBlanks(close + 1, end) : end;
  if (after < end) {
    cmdAddError(ctx, "Unexpected text '%.*s' following the call of function '%s'.",
                static_cast<int>(end - after), after, def->name);
    return 1;
  }
  // The CALL statement is stored only after the syntax checks pass; an earlier failure leaves only
  // the ERROR statement.
  ScriptCommand* s = cmdAddCommand(ctx, CMD_CALL, text, length);
  *statement = s;
  if (!s) return 1;
  s->partner.function = def;
  // Both bracket positions are turned into the same offsets within s->text, the text the arguments
  // are parsed from.
  if (close) parseArguments(ctx, s, s->text + (p - text), s->text + (close - text), s->text);
  return 1;
}

// An expression statement, or an assignment when the first token is a variable
// (with subscripts) followed by "=".
int parseExpression(CslConsole* ctx, const char* text, int length, ScriptCommand** statement) {
  const char* end = text + length;
  const char* cursor = text;
  const char* token = nullptr;
  int tokenLength = 0;
  getlexd(&cursor, end, 0, &token, &tokenLength);
  const char* equals = nullptr;
  // Only text starting with '@' or '_' can be an assignment target; any other text is an
  // expression statement.
  if (token[0] == '@' || token[0] == '_') {
    const char* p = skipBlanks(cursor, end);
    // One subscript is allowed, from '[' to the first ']', as in "@a[1] = 2".
    if (p < end && *p == '[') {
      const char* close = prsFindNextChar(p + 1, end, ']');
      if (!close) {
        cmdAddError(ctx, "Missing ']' on expression");
        return 1;
      }
      p = skipBlanks(close + 1, end);
    }
    // A single "=" marks an assignment; "@a == 1" has "=" followed by "=", so it stays an
    // expression.
    if (p < end && *p == '=' && (p + 1 >= end || p[1] != '=')) equals = p;
  }
  ScriptCommand* s = cmdAddCommand(ctx, equals ? CMD_ASSIGNMENT : CMD_EXPRESSION, text, length);
  *statement = s;
  if (!s) return 1;
  if (!equals) {
    s->expression = cmdParseStatementExpression(ctx, s, 0, length, CMD_EXP_STATEMENT);
    return 1;
  }
  // In "@a[1] = 2" (length 9) the "=" is at offset 6. The target is parsed from offset 0 with
  // length 6, and the value from offset 7 with length 2.
  int targetLength = static_cast<int>(equals - text);
  s->partner.target = cmdParseStatementExpression(ctx, s, 0, targetLength, CMD_EXP_STATEMENT);
  // The value is parsed only when the target parsed, so a bad target yields a single error.
  if (s->partner.target)
    s->expression = cmdParseStatementExpression(ctx, s, targetLength + 1, length - targetLength - 1,
                                                CMD_EXP_STATEMENT);
  return 1;
}

}  // namespace

// The length must be below CMD_NAME_SIZE and the first character a letter. So "a.b_2" is valid,
// while "2a", "_x" and the empty name are not.
int cmdValidName(const char* name, int length) {
  if (length < 1 || length >= CMD_NAME_SIZE || !isLetter(name[0])) return 0;
  for (int i = 1; i < length; i++)
    if (!isLetter(name[i]) && !isDigit(name[i]) && name[i] != '_' && name[i] != '.') return 0;
  return 1;
}

int cmdNameAfterKeyword(const CmdKeyword* keyword, const char* text, int length, const char** name,
                        int* nameLength, const char** after) {
  *after = text + std::strlen(keyword->name);
  // A zero result from getlexd means a token was read into *name; *after is left behind it either
  // way.
  return getlexd(after, text + length, 0, name, nameLength) == 0 ? 1 : 0;
}

const char* cmdStatementName(const ScriptCommand* s, int* length) {
  const char* cursor = s->text;
  const char* end = s->text + s->length;
  const char* token = nullptr;
  // The first token is the keyword. *length only serves as scratch here until prsTrim sets it to
  // the length of the trimmed rest.
  getlexd(&cursor, end, 0, &token, length);  // the keyword
  return prsTrim(cursor, end, length);
}

ExpContext* cmdParseStatementExpression(CslConsole* ctx, ScriptCommand* s, int offset, int length,
                                        uint32_t flags) {
  char* error = nullptr;
  // A parse error is shown under the whole line, so its position counts from
  // the line; at run time the statement alone is shown.
  const ReadContext* rc = ctx->script.context;
  // Without a read context the position counts from the statement alone.
  int inLine = rc ? rc->pieceOffset : 0;
  ExpContext* e = cmdParseExpression(ctx, s->text + offset, length, offset + inLine, flags, &error);
  if (e) {
    // positionBase lets run-time errors place positions within the statement rather than the line.
    e->positionBase = offset;
    return e;
  }
  // The statement stays stored but flagged, so it does not run.
  s->flags |= CMD_F_INERROR;
  if (error) {
    cmdAddError(ctx, "%s", error);
    // The parser's message is formatted into the ERROR statement before its buffer is freed.
    CSFreeMem(error);
  } else {
    cmdAddError(ctx, "Error parsing expression '%.*s' expression", length, s->text + offset);
  }
  return nullptr;
}

int cmdParseImport(CslConsole* ctx, const CmdKeyword*, int, const char* text, int length,
                   ScriptCommand** statement) {
  ScriptCommand* s = cmdAddCommand(ctx, CMD_COMMAND, text, length);
  *statement = s;
  // Without variables the file can be read now, so that its functions are known
  // to the statements that follow.  A command set (whose context ends with its
  // parse) runs its "=import" when it runs, and so does a command with a
  // substitution, whose values exist only then.
  bool readsFile = ctx->script.context && ctx->script.context->read != cmdDummyRead;
  // A '@' or '<' anywhere in the text, even inside quotes, defers the import to run time.
  bool fixed = !std::memchr(text, '@', static_cast<size_t>(length)) &&
               !std::memchr(text, '<', static_cast<size_t>(length));
  if (s && readsFile && fixed) {
    cmdIssueStatement(ctx, s);
    // The flag records that this import was already issued while parsing.
    s->flags |= CMD_F_IMPORTED;
  }
  return 1;
}

int cmdParseFunctionStmt(CslConsole* ctx, const CmdKeyword* keyword, int, const char* text,
                         int length, ScriptCommand** statement) {
  ScriptCommand* s = cmdAddCommand(ctx, keyword->kind, text, length);
  *statement = s;
  // The whole text, keyword included, is one expression, so the built-in function is evaluated as
  // a call.
  if (s) s->expression = cmdParseStatementExpression(ctx, s, 0, length, CMD_EXP_STATEMENT);
  return 1;
}

int cmdParseLabelGoto(CslConsole* ctx, const CmdKeyword* keyword, int, const char* text, int length,
                      ScriptCommand** statement) {
  *statement = nullptr;
  bool label = keyword->kind == CMD_LABEL;
  if (!cmdParsingFunction(ctx)) {
    if (label) cmdAddError(ctx, "Labels can only be used inside functions.");
    else cmdAddError(ctx, "Goto statements can only be used inside functions.");
    return 1;
  }
  const char* end = text + length;
  const char* cursor = nullptr;
  const char* name = nullptr;
  int nameLength = 0;
  // A missing name, as in a bare "goto", is reported here.
  if (!cmdNameAfterKeyword(keyword, text, length, &name, &nameLength, &cursor)) {
    cmdAddError(ctx, "Expected label name after '%s' keyword.", keyword->name);
    return 1;
  }
  if (!cmdValidName(name, nameLength)) {
    cmdAddError(ctx, "Label '%.*s is not a valid label identifier.", nameLength, name);
    return 1;
  }
  int restLength = 0;
  // Anything after the name is rejected; for example "goto end now" leaves "now".
  const char* rest = prsTrim(cursor, end, &restLength);
  if (restLength > 0) {
    cmdAddError(ctx, "Unexpected text '%.*s' following label.", restLength, rest);
    return 1;
  }
  *statement = cmdAddCommand(ctx, keyword->kind, text, length);
  return 1;
}

int cmdParseLoopControl(CslConsole* ctx, const CmdKeyword* keyword, int, const char* text,
                        int length, ScriptCommand** statement) {
  *statement = nullptr;
  // The trailing-text check comes first, so "break now" reports the text even outside a loop.
  if (trailingText(ctx, keyword, text, length)) return 1;
  // Only CMD_BREAK is checked for an enclosing loop, and only CMD_LEAVE against being in a
  // function; any other kind given this parser is added unchecked.
  if (keyword->kind == CMD_BREAK && !insideLoop(ctx)) {
    cmdAddError(ctx, "'break' issued while not in loop");
    return 1;
  }
  if (keyword->kind == CMD_LEAVE && cmdParsingFunction(ctx)) {
    cmdAddError(ctx, "You can not use 'leave' from within a function, please use 'return'.");
    return 1;
  }
  *statement = cmdAddCommand(ctx, keyword->kind, text, length);
  return 1;
}

int cmdParseReturn(CslConsole* ctx, const CmdKeyword* keyword, int, const char* text, int length,
                   ScriptCommand** statement) {
  *statement = nullptr;
  if (!cmdParsingFunction(ctx)) {
    cmdAddError(ctx, "Return statements can only be used inside functions.");
    return 1;
  }
  ScriptCommand* s = cmdAddCommand(ctx, CMD_RETURN, text, length);
  *statement = s;
  int restLength = 0;
  const char* rest = afterKeyword(keyword, text, length, &restLength);
  // A bare "return" keeps a null expression; a value is parsed from the offset where the trimmed
  // rest begins.
  if (s && restLength > 0)
    s->expression = cmdParseStatementExpression(ctx, s, static_cast<int>(rest - text), restLength,
                                                CMD_EXP_STATEMENT);
  return 1;
}

int cmdParseVar(CslConsole* ctx, const CmdKeyword* keyword, int, const char* text, int length,
                ScriptCommand** statement) {
  *statement = nullptr;
  int listLength = 0;
  const char* list = afterKeyword(keyword, text, length, &listLength);
  if (listLength == 0) {
    cmdAddError(ctx, "Empty parameter list in var statement.");
    return 1;
  }
  const char* end = list + listLength;
  for (const char* element = list;;) {
    // Names are split at every plain comma. "var a, b" gives "a" and "b", while "var a," leaves an
    // empty last name that fails cmdValidName.
    const char* comma = static_cast<const char*>(std::memchr(element, ',', static_cast<size_t>(end - element)));
    int nameLength = 0;
    const char* name = prsTrim(element, comma ? comma : end, &nameLength);
    if (!cmdValidName(name, nameLength)) {
      cmdAddError(ctx, "Invalid variable name '%.*s'.", nameLength, name);
      return 1;
    }
    if (!comma) break;
    element = comma + 1;
  }
  *statement = cmdAddCommand(ctx, CMD_VAR, text, length);
  return 1;
}

int cmdParseOther(CslConsole* ctx, const char* text, int length, ScriptCommand** statement) {
  *statement = nullptr;
  char first = text[0];
  // Text starting with '@', '_' or '"' always goes to the expression parser, never to a function
  // or command.
  if (first == '@' || first == '_' || first == '"') return parseExpression(ctx, text, length, statement);
  const char* end = text + length;
  const char* cursor = text;
  const char* name = nullptr;
  const char* next = nullptr;
  int nameLength = 0, nextLength = 0;
  getlexd(&cursor, end, 0, &name, &nameLength);
  getlexd(&cursor, end, 0, &next, &nextLength);
  // The second token decides the call form: a lone "(" after the name, or no second token at all.
  bool bracket = next && nextLength == 1 && *next == '(';
  // For example "f" and "f(1)" are tried as calls of a defined function, while "f 1" falls through
  // to a command.
  if (nameLength < CMD_NAME_SIZE && (bracket || !next)) {
    if (FunctionDef* def = cmdFindFunction(ctx, name, nameLength))
      return parseCall(ctx, def, text, length, statement);
  }
  // A name with brackets that is no function, keyword or synonym (whose
  // parameters come in brackets) is a call of a function not defined yet.
  if (bracket && !cmdIsLanguageText(name, nameLength) && !cslFindSynonym(ctx, name, nameLength) &&
      !cslSynonymDefinedAhead(ctx, name, nameLength)) {
    cmdAddError(ctx, "Unrecognised function '%.*s' used.", nameLength, name);
    return 1;
  }
  *statement = cmdAddCommand(ctx, CMD_COMMAND, text, length);
  return 1;
}
