// Look-ups over the MQSC tables: the command of a typed verb and object type, the
// attribute of a keyword (abbreviations allowed), the candidates that value
// cycling walks through (verbs, object types, attributes, values), and the
// attribute self-check of replies.  All look-ups are linear walks in table order.
#pragma once
#include <cstdint>
#include <ctime>

#include "vocabulary/mqsc.h"

// Modes of the console that decide which commands can be typed.
constexpr unsigned MQSC_MODE_CLIENT = 1;  // client channel table mode
constexpr unsigned MQSC_MODE_PYLO = 2;    // commands go to the event processor

// What the look-ups may offer: the console's mode and the capability flags of the
// current connection (null: everything is available).
struct MqscScope {
  unsigned mode;                  // MQSC_MODE_* bits
  const unsigned char* cmdLevel;  // PCF_CMDLEVEL_COUNT flags, or null
};

// Room for a look-up message, terminator included (MakeErrorText cuts to fit).
constexpr int MQSC_ERROR_SIZE = 100;

// Flags of mqscFindField.
constexpr int MQSC_FIND_EXACT = 1;       // the whole name, no abbreviation
constexpr int MQSC_FIND_NO_CLAUSES = 2;  // skip WHERE, ALL and qualifier keywords

// Flags of mqscFindAttr.
constexpr int MQSC_ATTR_WHERE = 1;  // the attribute is wanted inside a WHERE clause

// Directions of the completion look-ups.
constexpr int MQSC_DIR_PREVIOUS = -1;
constexpr int MQSC_DIR_EXACT = 0;
constexpr int MQSC_DIR_NEXT = 1;

// Computes the text lengths of every command and the name length of every
// attribute (the keyword without a leading "~"), marks the commands whose table
// has attributes with units, and does the same for the MQMD table.  The tables are
// prepared by the first call only; trace writes the progress lines to standard
// error (debug letter "d").
void InitialiseCommandFields(int trace);

// The command with exactly this verb and object type (case-sensitive; a null
// object type finds a local command), or null.
const MqscCommand* mqscGetCommand(const char* verb, const char* objType);

// The command a typed line starts with: the first word is the verb or its
// abbreviation, the second the object type or its abbreviation (not looked at for
// local commands), both without regard to case.  Commands of another mode are
// skipped; where the same words fit several entries, the first one the command
// level allows wins.  Lengths < 0: NUL-terminated.
const MqscCommand* mqscGetCommandByName(const MqscScope* scope, const char* first,
                                        int firstLength, const char* second,
                                        int secondLength);

// The attribute of a keyword in the command's table; see mqscFindFieldDirect.
MqscField* mqscFindField(const MqscCommand* command, const char* name, int length, int flags,
                         int* ambiguous);

// The attribute of a keyword in an attribute table (length < 0: NUL-terminated).
// Without MQSC_FIND_EXACT the keyword may be an abbreviation: a full match is taken
// at once; otherwise, when ambiguous is given, the only abbreviation match, or
// null with *ambiguous set when several match; without it the last match.
MqscField* mqscFindFieldDirect(MqscField* table, const char* name, int length, int flags,
                               int* ambiguous);

// Completion look-ups.  Each takes the word now on the command line (current), the
// remembered prefix (MatchPrefix rules) and a direction: MQSC_DIR_NEXT and
// MQSC_DIR_PREVIOUS give the candidate after or before current, wrapping around;
// MQSC_DIR_EXACT checks that current itself is a candidate.  Null with the reason
// in error (MQSC_ERROR_SIZE bytes) when nothing fits.  Lengths < 0: NUL-terminated.

// A command verb; the entry returned is the first command with that verb.
const MqscCommand* mqscFindCommand(const MqscScope* scope, const char* current,
                                   int currentLength, const char* prefix, int prefixLength,
                                   int direction, char* error);

// An object type of the verb typed as the first word (verb or abbreviation).
const MqscCommand* mqscFindObjtype(const MqscScope* scope, const char* verb, int verbLength,
                                   const char* current, int currentLength, const char* prefix,
                                   int prefixLength, int direction, char* error);

// Decides whether the caller can use an attribute (for example one not yet written).
typedef int (*MqscAttrFilter)(void* context, const MqscField* field);

// An attribute of the command that applies to its verb and object class (in a
// WHERE clause also one marked "W"), is not hidden, is allowed by the command
// level and passes the filter (null: all).  *takesValue (when given) tells whether
// the attribute takes a bracketed value for this verb.
MqscField* mqscFindAttr(const MqscScope* scope, const MqscCommand* command, int flags,
                        const char* current, int currentLength, const char* prefix,
                        int prefixLength, int direction, MqscAttrFilter filter,
                        void* filterContext, int* takesValue, char* error);

// The named value of the attribute whose keyword is the text (without regard to
// case, a leading "!" of the keyword ignored), or null.
const MqscValue* mqscNamedValue(const MqscField* field, const char* text, int length);

// A value of the attribute that is not hidden, is allowed by the command level and,
// for values that depend on the object, applies to the command's object.
const MqscValue* mqscFindAttrValue(const MqscScope* scope, const MqscCommand* command,
                                   const MqscField* field, const char* current,
                                   int currentLength, const char* prefix, int prefixLength,
                                   int direction, char* error);

// 1 when a name fits a completion prefix: an empty prefix fits every name, "#text"
// names that contain text, any other prefix names that start with it; case is
// ignored.  patternLength < 0: NUL-terminated.
int MatchPrefix(const char* pattern, int patternLength, const char* name);

// Formats message (one "%s") with text into buffer (size bytes); the text is cut to
// 77 characters less the message length and then followed by "...".
void MakeErrorText(char* buffer, int size, const char* message, const char* text, int length);

// The attribute self-check of replies: 1 when the command's table does not know
// the reply attribute (its keyword, up to a "(" if any), with the line
// "  Unhandled attribute %.*s" in message (size bytes); 0 when it is known or is
// one the check never reports.
int mqscCheckUnhandled(const MqscCommand* command, const char* attr, int length, char* message,
                       int size);

// One object-name cache of a connection, as far as the vocabulary needs it: the
// engine keeps a list of them per connection and refreshes a cache whose stale
// flag is set (or whose names are older than the maximum age).
struct MqscObjectCache {
  MqscObjectCache* next;
  const MqscObjectDesc* object;  // the kind of object whose names are held
  time_t filled;                 // when the names were last refreshed
  int32_t stale;                 // 1: refresh before the next use
};

// Marks the caches of one kind of object ("queue", "channel" ...; null: every
// kind) in a connection's list as stale.
void mqscInvalidateObjectCache(MqscObjectCache* caches, const char* kind);
