// The event processor's server: the command-level query (command 9000 asking for
// parameter 39304), the name inquiries of its objects (9001-9005), and MQSC text
// in escape commands: DISPLAY of its objects, STOP EV (which ends it without an
// answer).  Replies are PCF escape responses with KSTA texts.
#include "pylo/pylo.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "mqsc/exec.h"
#include "mqsc/selection.h"
#include "pcf/pcf.h"
#include "pylo/objects.h"
#include "qmgr/cmdserver.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// Command queue of the event processor; StartEventProcessor defines it when it is missing, and the
// server thread takes every request from it.
const char kQueue[] = "KESTA.PYLO.COMMAND.QUEUE";
// RunPcf answers command 9000 itself; 39100 is the integer-list parameter naming the attributes
// asked for, and 39304 is the only attribute ever written back, carrying the processor level.
constexpr MQLONG kCmdDisplayEv = 9000, kAttrEvAttrs = 39100, kAttrCommandLevel = 39304;

// The state every request reads: the level given at start and the objects made for it. A
// shared_ptr captured by the answer callback keeps it alive for the server thread.
struct EventProcessor {
  long level = 0;
  std::vector<PyloObject> objects;
};

// Appends one escape response with MQSC escape type and the given text, cc and rc going into its
// header; every text answer of this file goes through here.
void Text(Responder& out, MQLONG cc, MQLONG rc, const std::string& text) {
  PcfWriter& w = out.Next(MQCMD_ESCAPE, cc, rc);
  w.Int(MQIACF_ESCAPE_TYPE, MQET_MQSC);
  w.Str(MQCACF_ESCAPE_TEXT, text);
}

// Quotes the command as parsed (p.text); used for unknown kinds, kinds above the level, bad names
// and bad selection items.
void SyntaxError(Responder& out, const std::string& command) {
  Text(out, MQCC_FAILED, MQRCCF_COMMAND_FAILED, "KSTA601E: Syntax error in command '" + command + "'.");
}

// The display record of an object: its name (and the queue manager of an event
// queue) as key items, then its attributes.
void ObjectRecord(const PyloObject& o, Record* r) {
  // The record is reused for each object, so it is cleared first.
  r->Clear();
  // The name key is labelled with the kind's word, so an event queue shows as EVQ(name).
  if (!o.name.empty()) r->Add(o.kind->word, o.name).key = true;
  for (const auto& [k, v] : o.attrs) {
    long long n = 0;
    // The third argument tells whether the value also parses as an integer; the parsed number
    // itself is discarded.
    Field& f = r->Add(k, v, ParseInt(v, &n));
    // For the processor itself every attribute is a key; for an event queue QMGR is one too, next
    // to its name.
    f.key = o.name.empty() || (k == "QMGR" && std::string_view(o.kind->word) == "EVQ");
  }
}

// DISPLAY kind(generic) [QMGR(name)] [ALL] [attribute ...] [WHERE(...)].
void Display(const EventProcessor& ep, const PyloKind& kind, const MqscParsed& p, Responder& out) {
  // The second word is the kind; its parenthesised value is the object name.
  const MqscItem& ow = p.words[1];
  bool named = std::string_view(kind.word) != "EV";  // the processor itself has no name
  std::string name, qmgr;
  // Named kinds need a value and EV must have none, so DISPLAY EV(X) and DISPLAY EVQ are both
  // syntax errors, as is a value MqscValue rejects.
  if (named != ow.hasValue || (named && !MqscValue(ow.raw, &name))) return SyntaxError(out, p.text);
  // sample ends as the last object of this kind; its attribute names are the keywords valid
  // accepts.
  const PyloObject* sample = nullptr;
  for (const PyloObject& o : ep.objects)
    if (o.kind == &kind) sample = &o;
  // Returns the canonical keyword for the kind's own word or a sample attribute; an empty string
  // rejects the keyword.
  auto valid = [&](const std::string& kw) -> std::string {
    if (kw == kind.word) return kw;
    for (const auto& [k, v] : sample->attrs)
      if (k == kw) return k;
    return "";
  };
  // QMGR(...) is read here rather than by ParseItems; with several, the last one wins.
  for (const MqscItem& it : p.words)
    if (it.keyword == "QMGR" && it.hasValue) MqscValue(it.raw, &qmgr);
  Selection sel;
  // The skip list ends with a null entry; QMGR is skipped because it was read above.
  const char* skip[] = {"QMGR", nullptr};
  if (ParseItems(p.words, 2, &sel, valid, skip).kind != SelectionError::None) return SyntaxError(out, p.text);
  // EV always shows all attributes, as does a specific name with no attributes listed; a generic
  // name keeps sel.all as ParseItems left it.
  if (!named || (!IsGeneric(name) && sel.names.empty())) sel.all = true;
  std::string header = std::string("KSTA700I: Display ") + kind.what + " details.";
  Record rec;
  int shown = 0;
  for (const PyloObject& o : ep.objects) {
    // For EV the name test is not applied; every other object must match the generic name.
    if (o.kind != &kind || (named && !GenericMatch(name, o.name))) continue;
    if (!qmgr.empty()) {
      bool match = false;
      // An object passes when any QMGR attribute matches the filter generically; objects without
      // QMGR drop out whenever a filter is given.
      for (const auto& [k, v] : o.attrs) match = match || (k == "QMGR" && GenericMatch(qmgr, v));
      if (!match) continue;
    }
    ObjectRecord(o, &rec);
    // WHERE is tested on the full record, which holds every attribute whichever ones are selected
    // for display.
    if (!Passes(rec, sel.where)) continue;
    Text(out, MQCC_OK, MQRC_NONE, Render(rec, sel, header));
    ++shown;
  }
  // Nothing shown, whether nothing matched or all was filtered out, gives one KSTA502I failure;
  // for EV the name part is left out.
  if (!shown)
    Text(out, MQCC_FAILED, MQRC_UNKNOWN_OBJECT_NAME,
         std::string("KSTA502I: ") + kind.word + (named ? "(" + name + ")" : "") + " not found.");
}

// MQSC text; false after STOP EV.
bool RunText(const EventProcessor& ep, const std::string& text, Responder& out) {
  MqscParsed p = MqscSplit(Trim(text));
  // Fewer than two words or a failed parse leaves no kind, which is a syntax error.
  const PyloKind* kind = p.ok && p.words.size() >= 2 ? FindPyloKind(p.words[1].keyword) : nullptr;
  // minLevel is exclusive: a kind with minLevel 3 exists only from level 4 up, and below that it
  // fails as an unknown word would.
  if (!kind || kind->minLevel >= ep.level) {
    SyntaxError(out, p.text);
  } else if (p.words[0].keyword == "STOP" && std::string_view(kind->word) == "EV" && p.words.size() == 2) {
    // No Finish is sent; the false result makes the server loop end this processor's thread.
    return false;  // the processor ends; it does not answer
  } else if (p.words[0].keyword == "DISPLAY" || p.words[0].keyword == "DIS") {
    // DISPLAY and DIS both come here; any other verb, and STOP with extra words, gets KSTA620E.
    Display(ep, *kind, p, out);
  } else {
    Text(out, MQCC_FAILED, MQRCCF_COMMAND_FAILED,
         "KSTA620E: Command '" + p.words[0].keyword + " " + kind->word + "' is not available here.");
  }
  // Closes the reply after the text responses written above.
  out.Finish(MQCMD_ESCAPE);
  return true;
}

// The names of one kind of object that match the generic name of the request.
void Names(const EventProcessor& ep, const PyloKind& kind, const PcfRequest& req, Responder& out) {
  const PcfParam* p = req.Find(kind.nameParam);
  // Without a string name parameter the pattern is "*", listing every object of the kind.
  std::string pattern = p && p->type == MQCFT_STRING ? p->str : "*";
  int n = 0;
  for (const PyloObject& o : ep.objects) {
    if (o.kind != &kind || !GenericMatch(pattern, o.name)) continue;
    // Each match gets its own response carrying the name.
    out.Next(req.hdr.Command, MQCC_OK, MQRC_NONE).Str(kind.nameParam, o.name, MQ_OBJECT_NAME_LENGTH);
    ++n;
  }
  // No match gives one failure response with MQRC_UNKNOWN_OBJECT_NAME rather than an empty list.
  if (!n) out.Next(req.hdr.Command, MQCC_FAILED, MQRC_UNKNOWN_OBJECT_NAME);
  out.Finish(req.hdr.Command);
}

void RunPcf(const EventProcessor& ep, const PcfRequest& req, Responder& out) {
  MQLONG cmd = req.hdr.Command;
  if (cmd == kCmdDisplayEv) {
    const PcfParam* attrs = req.Find(kAttrEvAttrs);
    PcfWriter& w = out.Next(cmd, MQCC_OK, MQRC_NONE);
    // Without an integer list the level is returned; with one it is written once per entry asking
    // for it or for all, so {39304, MQIACF_ALL} writes it twice and other entries are ignored.
    if (!attrs || attrs->type != MQCFT_INTEGER_LIST) w.Int(kAttrCommandLevel, static_cast<MQLONG>(ep.level));
    else
      for (MQLONG a : attrs->ints)
        if (a == kAttrCommandLevel || a == MQIACF_ALL) w.Int(kAttrCommandLevel, static_cast<MQLONG>(ep.level));
    return out.Finish(cmd);
  }
  int n = 0;
  const PyloKind* kinds = PyloKinds(&n);
  // A kind hidden by the level is treated as unknown, so its list command also gets
  // MQRCCF_CFH_COMMAND_ERROR.
  for (int i = 0; i < n; ++i)
    if (kinds[i].listCommand == cmd && kinds[i].minLevel < ep.level) return Names(ep, kinds[i], req, out);
  out.Next(cmd, MQCC_FAILED, MQRCCF_CFH_COMMAND_ERROR);
  out.Finish(cmd);
}

bool Answer(const EventProcessor& ep, const StoredMessage& m, Responder& out) {
  PcfRequest req;
  // A message not in admin format is failed with MQRC_FORMAT_ERROR without parsing, so req keeps
  // its defaults in the reply header.
  MQLONG rc = memcmp(m.md.Format, MQFMT_ADMIN, 8) == 0 ? ParsePcf(m.data.data(), m.data.size(), &req)
                                                      : MQRC_FORMAT_ERROR;
  // The reply follows the request version only when it lies between 1 and 3.
  if (req.hdr.Version >= MQCFH_VERSION_1 && req.hdr.Version <= MQCFH_VERSION_3) out.SetVersion(req.hdr.Version);
  if (rc != MQRC_NONE) {
    out.Next(req.hdr.Command, MQCC_FAILED, rc);
    out.Finish(req.hdr.Command);
    return true;
  }
  const PcfParam* text = req.Find(MQCACF_ESCAPE_TEXT);
  // The escape type parameter is not checked here; STOP EV is the only path that returns false.
  if (req.hdr.Command == MQCMD_ESCAPE && text) return RunText(ep, text->str, out);
  if (req.hdr.Command == MQCMD_ESCAPE) {
    out.Next(MQCMD_ESCAPE, MQCC_FAILED, MQRCCF_PARM_COUNT_TOO_SMALL);
    out.Finish(MQCMD_ESCAPE);
    return true;
  }
  RunPcf(ep, req, out);
  return true;
}

}  // namespace

void StartEventProcessor(QueueManager& qm) {
  long level = qm.settings.pyloLevel;
  // A level of 0 or less means no event processor is started.
  if (level <= 0) return;
  {
    // qm.mu is released before StartServer, which takes it itself.
    std::lock_guard<std::mutex> lock(qm.mu);
    if (!FindQueue(qm, kQueue)) {
      std::string error;
      std::string define = std::string("DEFINE QLOCAL(") + kQueue + ") DESCR('Kesta event processor commands')";
      // A failed definition is only reported; StartServer then returns false for the missing queue
      // and no server runs.
      if (!RunMqscQuiet(qm, define, &error))
        fprintf(stderr, "mqsim: %s: %s\n", kQueue, error.c_str());
    }
  }
  auto ep = std::make_shared<EventProcessor>();
  ep->level = level;
  // The objects are made once here; nothing in this file updates them afterwards.
  ep->objects = MakePyloObjects(qm, level);
  StartServer(qm, kQueue, "pylo", [ep](QueueManager&, const StoredMessage& m, Responder& out) {
    return Answer(*ep, m, out);
  });
}

}  // namespace mqsim
