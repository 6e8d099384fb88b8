// Block statements: if/else/endif, while/endwhile, foreach and foritem with
// endfor, and the checks on block terminators.
#include <cstring>

#include "script/parser.h"
#include "script/reader.h"
#include "script/scan.h"
#include "script/scriptexpr.h"
#include "startup/console.h"

namespace {

// Only spaces and tabs are skipped, and p never passes end.
const char* skipBlanks(const char* p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t')) p++;
  return p;
}

// The bracketed header after a keyword: 1 with its brackets, 0 without "(",
// -1 without the closing ")".
int findHeader(const char* text, int length, const CmdKeyword* keyword, const char** open,
               const char** close) {
  const char* end = text + length;
  // The keyword's own length is skipped, so text must begin with it. For "if (a)", p lands on "("
  // at offset 3 and the result is 1, with open at offset 3 and close at offset 5.
  const char* p = skipBlanks(text + std::strlen(keyword->name), end);
  if (p >= end || *p != '(') return 0;
  *open = p;
  *close = prsFindNextChar(p + 1, end, ')');
  // With -1, *open is set but *close is null.
  return *close ? 1 : -1;
}

// The end keyword each block waits for.
const char* endWord(int kind) {
  switch (kind) {
    case CMD_IF: return "endif";
    case CMD_WHILE: return "endwhile";
    case CMD_FUNC: return "endfunc";
    // foreach, foritem and any other kind wait for endfor.
    default: return "endfor";
  }
}

int endKind(int kind) {
  switch (kind) {
    case CMD_IF: return CMD_ENDIF;
    case CMD_WHILE: return CMD_ENDWHILE;
    case CMD_FUNC: return CMD_ENDFUNC;
    default: return CMD_ENDFOR;
  }
}

void endMissing(CslConsole* ctx, ScriptCommand* opener) {
  // The message is added only when no parse error has been recorded yet. The opener is flagged and
  // the block is marked unfinished in either case.
  if (!ctx->script.parseError)
    cmdAddError(ctx, "'%s' not found before end of file", endWord(opener->kind));
  opener->flags |= CMD_F_INERROR;
  ctx->script.unfinishedBlock = 1;
}

void link(ScriptCommand* a, ScriptCommand* b) {
  a->partner.statement = b;
  b->partner.statement = a;
}

// Reads the block of opener and links its end; a terminator that belongs to an
// enclosing block (endfunc) is handed on in *statement.
int finishBlock(CslConsole* ctx, ScriptCommand* opener, ScriptCommand** statement) {
  *statement = opener;
  // cmdReadBlock returns the terminator that ended the block, or null at the end of input or on
  // too deep nesting.
  ScriptCommand* term = cmdReadBlock(ctx, opener);
  // For if/else/endif the links form a ring and are not mutual: if points to else, else to endif,
  // and endif back to if. Setting the if's partner here is also what makes a second else in the
  // same if fail terminatorFits.
  if (term && opener->kind == CMD_IF && term->kind == CMD_ELSE) {
    opener->partner.statement = term;
    ScriptCommand* end = cmdReadBlock(ctx, opener);
    if (end && end->kind == CMD_ENDIF) {
      term->partner.statement = end;
      end->partner.statement = opener;
      return 1;
    }
    // A wrong terminator after else goes on to the error paths below as term.
    term = end;
  } else if (term && term->kind == endKind(opener->kind)) {
    link(opener, term);
    return 1;
  }
  if (!term) {
    endMissing(ctx, opener);
    return 1;
  }
  // The wrong terminator, for example endfunc inside a while, is handed back as the statement, so
  // the enclosing block read sees it as its own terminator.
  cmdAddError(ctx, "Found '%s' where '%s' was expected", term->text, endWord(opener->kind));
  opener->flags |= CMD_F_INERROR;
  *statement = term;
  return 1;
}

// The checks of a foreach or foritem header; true when it is usable.
bool checkForHeader(CslConsole* ctx, const CmdKeyword* keyword, int found, const char* open,
                    const char* close) {
  bool each = keyword->kind == CMD_FOREACH;
  // found follows findHeader: 0 means no "(" and -1 means no ")". Only the messages differ between
  // foreach and foritem.
  if (found == 0) {
    if (each) cmdAddError(ctx, "Expected '(' to follow foreach statement");
    else cmdAddError(ctx, "Expected '(' to follow foritem statement");
    return false;
  }
  if (found < 0) {
    if (each) cmdAddError(ctx, "Closing bracket missing from foreach statement");
    else cmdAddError(ctx, "Closing bracket missing from foritem statement");
    return false;
  }
  // Only foreach is limited to a single command between its brackets. A command end found inside
  // them is an error.
  if (each && prsFindCommandEnd(open + 1, close)) {
    cmdAddError(ctx, "Only one command is allowed in a foreach statement");
    return false;
  }
  return true;
}

// The terminator the open block waits for, or null for none.
const char* expectedTerminator(int open) {
  // With no open block, or a function as the innermost block, the result is null and the mismatch
  // error below is skipped.
  switch (open) {
    case CMD_IF: return "endif";
    case CMD_WHILE: return "endwhile";
    case CMD_FOREACH:
    case CMD_FORITEM: return "endfor";
    default: return nullptr;
  }
}

// Whether a terminator fits the innermost open block; reports it when not.
bool terminatorFits(CslConsole* ctx, int kind, const char* word, int wordLength) {
  ScriptCommand* block = cmdInnermostBlock(ctx);
  // At top level there is no block and open is 0.
  int open = block ? block->kind : 0;
  // Inside another block the terminator is the wrong one, not out of place.
  const char* expected = expectedTerminator(open);
  // else fits only an if that has no partner yet, that is, one with no else read so far.
  bool fits = (kind == CMD_ELSE && open == CMD_IF && !block->partner.statement) ||
              (kind == CMD_ENDIF && open == CMD_IF) || (kind == CMD_ENDWHILE && open == CMD_WHILE) ||
              (kind == CMD_ENDFOR && (open == CMD_FOREACH || open == CMD_FORITEM));
  // endfunc is let through even inside an open if, while or for block. While a function is being
  // defined it is accepted below, and finishBlock then reports the mismatch and hands it on.
  if (!fits && expected && kind != CMD_ENDFUNC) {
    const char* found = kind == CMD_ELSE ? "else" : kind == CMD_ENDIF ? "endif"
                        : kind == CMD_ENDWHILE ? "endwhile" : "endfor";
    cmdAddError(ctx, "Found '%s' where '%s' was expected", found, expected);
    return false;
  }
  switch (kind) {
    case CMD_ELSE:
      if (open == CMD_IF && !block->partner.statement) return true;
      if (open == CMD_IF) cmdAddError(ctx, "Found 'else' where 'endif' was expected");
      else cmdAddError(ctx, "'else' not expected outside of an if statement");
      break;
    case CMD_ENDIF:
      if (open == CMD_IF) return true;
      cmdAddError(ctx, "'endif' not expected outside of an if statement");
      break;
    case CMD_ENDWHILE:
      if (open == CMD_WHILE) return true;
      cmdAddError(ctx, "'endwhile' not expected outside of a while loop");
      break;
    case CMD_ENDFOR:
      if (open == CMD_FOREACH || open == CMD_FORITEM) return true;
      cmdAddError(ctx, "'endfor' not expected outside of a for loop");
      break;
    default:  // CMD_ENDFUNC
      if (ctx->script.defining) return true;
      cmdAddError(ctx, "'endfunc' not expected outside of a function");
      break;
  }
  // At top level, else, endif and endfor get a second line that names the token; endwhile does
  // not.
  if (!block && (kind == CMD_ELSE || kind == CMD_ENDIF || kind == CMD_ENDFOR))
    cmdAddError(ctx, "Unexpected token '%.*s' found.", wordLength, word);
  return false;
}

// Adds the block statement with its bracketed header; found as findHeader says.
ScriptCommand* addHeader(CslConsole* ctx, const CmdKeyword* keyword, const char* text, int length,
                         const char** open, const char** close, int* found) {
  *found = findHeader(text, length, keyword, open, close);
  // The statement text ends at ")" when a header was found. For "if (a) echo x", close is at
  // offset 5 and the length is 6; otherwise the whole text is used.
  int headerLength = *found > 0 ? static_cast<int>(*close + 1 - text) : length;
  return cmdAddCommand(ctx, keyword->kind, text, headerLength);
}

}  // namespace

int cmdParseIfWhile(CslConsole* ctx, const CmdKeyword* keyword, int, const char* text, int length,
                    ScriptCommand** statement) {
  const char* open = nullptr;
  const char* close = nullptr;
  int found = 0;
  ScriptCommand* s = addHeader(ctx, keyword, text, length, &open, &close, &found);
  *statement = s;
  // s is null only when allocation failed, which cmdAddCommand has already reported.
  if (!s) return 1;
  if (found == 0) {
    cmdAddError(ctx, "Expected '(' after '%s'", keyword->name);
    s->flags |= CMD_F_INERROR;
  } else if (found < 0) {
    cmdAddError(ctx, "')' missing after '%s'", keyword->name);
    s->flags |= CMD_F_INERROR;
  } else {
    // The expression lies strictly between the brackets. For "if (a)" the offset is 4 and the
    // length is 5 - 3 - 1 = 1.
    int offset = static_cast<int>(open + 1 - text);
    s->expression = cmdParseStatementExpression(ctx, s, offset, static_cast<int>(close - open - 1),
                                                CMD_EXP_STATEMENT);
    // Text after ")" is handed back to be read as the next command.
    cmdHandBack(ctx, close + 1);
  }
  // The block is read even after a header error, so its terminator still pairs with this opener.
  return finishBlock(ctx, s, statement);
}

int cmdParseForLoop(CslConsole* ctx, const CmdKeyword* keyword, int, const char* text, int length,
                    ScriptCommand** statement) {
  const char* open = nullptr;
  const char* close = nullptr;
  int found = 0;
  ScriptCommand* s = addHeader(ctx, keyword, text, length, &open, &close, &found);
  *statement = s;
  if (!s) return 1;
  if (!checkForHeader(ctx, keyword, found, open, close)) s->flags |= CMD_F_INERROR;
  // The header of a for loop is only checked here, not parsed into an expression.
  if (found > 0) cmdHandBack(ctx, close + 1);
  return finishBlock(ctx, s, statement);
}

int cmdParseTerminator(CslConsole* ctx, const CmdKeyword* keyword, int, const char* text,
                       int length, ScriptCommand** statement) {
  int wordLength = static_cast<int>(std::strlen(keyword->name));
  const char* end = text + length;
  const char* after = skipBlanks(text + wordLength, end);
  int kind = keyword->kind;
  // After else, endif or endfor, further text on the line is handed back as a new command. After
  // endwhile or endfunc it is an error.
  bool handsBack = kind == CMD_ELSE || kind == CMD_ENDIF || kind == CMD_ENDFOR;
  if (after < end && !handsBack) {
    cmdAddError(ctx, "Unexpected text '%.*s' following '%s'.", static_cast<int>(end - after),
                after, keyword->name);
  } else if (after < end) {
    cmdHandBack(ctx, after);
  }
  *statement = nullptr;
  // A rejected terminator adds no statement and leaves *statement null, so cmdReadCommands does
  // not end a block on it.
  if (!terminatorFits(ctx, kind, text, wordLength)) return 1;
  *statement = cmdAddCommand(ctx, kind, text, wordLength);
  return 1;
}
