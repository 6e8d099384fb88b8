// The state of one MQSC command while it runs, shared by the command handlers.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "mqsc/exec.h"
#include "mqsc/parse.h"
#include "mqsc/record.h"
#include "mqsc/verbs.h"

namespace mqsim {

struct QueueManager;
struct MqObject;

struct Cmd {
  Cmd(QueueManager& q, ReplySink& s, MqscParsed parsed) : qm(q), sink(s), p(std::move(parsed)) {}
  QueueManager& qm;
  ReplySink& sink;
  MqscParsed p;
  const VerbDef* verb = nullptr;
  const ObjTypeDef* obj = nullptr;
  bool hasName = false;
  std::string name;      // object name, converted (generic allowed on DISPLAY)
  size_t first = 2;      // index in p.words of the first item after the object
  MqObject* changed = nullptr;  // the object the command made or changed

  // Replies with the syntax error text, the segment ending at offset `at`.
  void Syntax(size_t at);
  void Fail(MQLONG reason, std::string text);
  void Ok(std::string text);
  // One object of a DISPLAY, with the message line that heads it.
  void Detail(const Record& r, const Selection& sel, std::string_view header) { sink.Detail(r, sel, header); }
  void NotFound(const std::string& what);
};

// The valid-syntax lines of a verb and object type (all object types when null).
std::string ValidSyntax(const VerbDef& verb, const ObjTypeDef* obj);
// The list of verbs shown for an unknown command.
std::string ValidCommands();

void RunDisplay(Cmd& c);
void RunStatus(Cmd& c);
// SET CHLAUTH, SET AUTHREC and SET POLICY; DELETE AUTHREC; DISPLAY of the records.
void RunSet(Cmd& c);
void RunDeleteAuthRec(Cmd& c);
void RunRecordDisplay(Cmd& c);
// DISPLAY CLUSQMGR, QCLUSTER and TCLUSTER.
void RunClusterDisplay(Cmd& c);
// Parses the selection items of a DISPLAY (attribute names, ALL, WHERE); names
// are checked with `valid`, which returns the canonical name or "" when unknown.
// Returns false after replying with a syntax error.
template <class Valid>
bool ParseSelection(Cmd& c, Selection* sel, Valid valid, const char* const* skip);

// Parses the selection items of a DISPLAY whose items named in `filters`, when
// they carry a value, choose the objects rather than name attributes to show.
bool ParseFilteredSelection(Cmd& c, std::initializer_list<const char*> filters, Selection* sel,
                            const std::function<std::string(const std::string&)>& valid);
// The canonical attribute name a DISPLAY of this class accepts, or "".
std::string ValidName(ObjClass cls, const std::string& kw);
// Builds the display record of a stored object (caller holds the queue manager lock).
void ObjectRecord(const QueueManager& qm, const MqObject& o, Record* r);

}  // namespace mqsim

#include "mqsc/cmd_select.h"
