// The client-table commands: DEFINE, ALTER, DELETE, DISPLAY (and MOVE) of
// CHANNEL and AUTHINFO against the current channel table, answering with
// reply texts in the message style of a queue manager.
#pragma once
#include <string>
#include <vector>

#include "channeltables/channeltable.h"
#include "channeltables/clientparse.h"

struct CslConsole;

// What one command works on and answers.
struct ClientRequest {
  CslConsole* ctx;
  ChannelTableKind kind;
  std::string table;                 // table name ("*" the default table)
  const ClientCommandText* command;
  std::vector<std::string> replies;  // one text per object or message
  void reply(const std::string& text) { replies.push_back(text); }
};

// Each runs one command; 0 when it succeeded, else non-zero with its messages
// in the replies.
int CmdDefineChannel(ClientRequest* r);
int CmdAlterChannel(ClientRequest* r);
int CmdDeleteChannel(ClientRequest* r);
int CmdDisplayChannel(ClientRequest* r);
int CmdMoveChannel(ClientRequest* r);
int CmdDefineAuthinfo(ClientRequest* r);
int CmdAlterAuthinfo(ClientRequest* r);
int CmdDeleteAuthinfo(ClientRequest* r);
int CmdDisplayAuthinfo(ClientRequest* r);

// A syntax error: the message, then "AMQ8427: Valid syntax for the MQSC
// command:" and the syntax of the command; returns 1.
int chlSyntaxError(ClientRequest* r, const std::string& message, const ClientAttr* table, ClientVerb verb);
// One object in MQSC reply form: the message line, then keyword(value) items
// in the two-column layout of runmqsc.
std::string OutputObject(const std::string& messageLine,
                         const std::vector<std::pair<std::string, std::string>>& items);
// The attributes a DISPLAY shows: the name and type, then ALL or those asked for.
bool chlDisplayed(const ClientAttr* attr, const ParsedAttrs& asked, bool jsonTable);
// Opens the request's table (update or read); null after replying the error.
std::unique_ptr<ChannelTable> chlOpenTable(ClientRequest* r, bool update, int* rc);
