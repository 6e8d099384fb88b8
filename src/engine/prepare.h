// Preparation of an MQSC request on the request thread: the program's own
// clauses are cut out of the command text into filter records of the request,
// and what is left is sent.
#pragma once
#include <cstdint>

#include "engine/filters.h"

struct ConnectionDef;
struct MqscCommand;
struct MqscField;

// The command text being prepared, changed in place.  Clauses are first
// overwritten with MQT_CUT bytes, so that positions in messages stay those of
// the command as typed, and removed at the end.
struct MqtCommandText {
  char* text;    // NUL-terminated
  int capacity;  // bytes, terminator included
};

constexpr char MQT_CUT = '\x01';

// What one preparation works on.
struct MqtPrepare {
  CslConsole* ctx;
  ConnectionDef* def;
  MqtRequest* request;
  uint32_t number;
  MqtCommandText text;
  const MqscCommand* command;  // of the first clause that needed it
  int identified;              // command looked up (it may be null)
};

// Takes the clauses out of the request's text.  1 to go on (*handled set when
// the request has been taken over), 0 when the request fails (reported).
int mqtCheckMQSCFilters(CslConsole* ctx, ConnectionDef* def, int* handled);

// Steps of the preparation, in their order; each 1 to go on, 0 failed.
int mqtCheckModifiers(MqtPrepare* p);
int mqtCheckFind(MqtPrepare* p);
int mqtCheckWhere(MqtPrepare* p);
int mqtCheckSort(MqtPrepare* p);
int mqtCheckMaxResp(MqtPrepare* p);
int mqtCheckMQSCWildcards(MqtPrepare* p);
// Namelist =ADD and =RMV: 1 to go on (*handled when the DISPLAY NAMELIST that
// starts the change was sent), 0 failed.
int mqtCheckNamelistMod(MqtPrepare* p, int* handled);

// The command of the text's first two words in the scope of the console's
// modes and the connection's command level (null when not recognised); looked
// up once per preparation.
const MqscCommand* mqtPrepareCommand(MqtPrepare* p);
// Overwrites [at, at + length) of the text with MQT_CUT bytes.
void mqtCutClause(MqtCommandText* t, const char* at, int length);
// Removes the MQT_CUT bytes (and a blank left doubled by them).
void mqtCompactText(MqtCommandText* t);
// Adds the attribute to those the command asks for, unless it or ALL stands in
// the text outside brackets or the attribute is not one the command's verb can
// ask for; 0 when the text would not fit.
int mqtAskForAttribute(MqtCommandText* t, const MqscCommand* command, const MqscField* field);
// An error line under the request being prepared; always 0.
int mqtPrepareError(MqtPrepare* p, const char* text);
