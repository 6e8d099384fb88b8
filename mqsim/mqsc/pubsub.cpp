// DISPLAY PUBSUB (the publish/subscribe engine), SBSTATUS (subscriptions) and
// TPSTATUS (the topic tree: nodes, their subscribers and publishers).
#include <set>

#include "mqsc/messages.h"
#include "mqsc/status_util.h"
#include "qmgr/qmgr.h"
#include "util/text.h"

namespace mqsim {

namespace {

// The attributes the DISPLAY PUBSUB selection and WHERE accept.
const Names kPubSubNames = {"QMNAME", "TYPE", "STATUS", "SUBCOUNT", "TPCOUNT"};
const Names kSbStatusNames = {"SUB",     "SUBID",    "ACTCONN", "DURABLE",  "LMSGDATE", "LMSGTIME", "MCASTREL",
                              "NUMMSGS", "RESMDATE", "RESMTIME", "SUBTYPE", "SUBUSER",  "TOPICSTR"};
// Attributes a topic node takes from its administrative topic object.
const char* const kNodeAttrs[] = {"CAPEXPRY", "CLROUTE", "CLUSTER", "COMMINFO", "DEFPRESP", "DEFPRTY",
                                  "DEFPSIST", "DURSUB",  "MCAST",   "MDURMDL",  "MNDURMDL", "NPMSGDLV",
                                  "PMSGDLV",  "PUB",     "PUBSCOPE", "SUB",     "SUBSCOPE", "USEDLQ"};
// The names used for TPSTATUS TYPE(TOPIC). TYPE(SUB) and TYPE(PUB) use kTpSubNames below.
const Names kTpTopicNames = {"TOPICSTR", "ADMIN",   "CAPEXPRY", "CLROUTE",  "CLUSTER", "COMMINFO", "DEFPRESP",
                             "DEFPRTY",  "DEFPSIST", "DURSUB",  "MCAST",    "MDURMDL", "MNDURMDL", "NPMSGDLV",
                             "PMSGDLV",  "PUB",     "PUBCOUNT", "PUBSCOPE", "RETAINED", "SUB",    "SUBCOUNT",
                             "SUBSCOPE", "USEDLQ"};
const Names kTpSubNames = {"TOPICSTR", "SUBID",    "SUBUSER", "RESMDATE", "RESMTIME", "LMSGDATE",
                           "LMSGTIME", "ACTCONN", "DURABLE", "SUBTYPE",  "NUMMSGS"};
// The ACTCONN value shown for every subscription.
const char kNoConnection[] = "000000000000000000000000000000000000000000000000";

// Topic strings match level by level: "#" any number of levels, "+" one level.
bool TopicMatch(std::string_view pattern, std::string_view topic) {
  // A "#" is only a wildcard when it is the whole remaining pattern; it matches the root "" too.
  if (pattern == "#") return true;
  size_t p = pattern.find('/'), t = topic.find('/');
  std::string_view ph = pattern.substr(0, p), th = topic.substr(0, t);
  if (ph != "+" && ph != th) return false;
  if (p == std::string_view::npos || t == std::string_view::npos)
    return p == t || (t == std::string_view::npos && pattern.substr(p + 1) == "#");
  // "a/+/c" against "a/b/c" recurses to "+/c" against "b/c", then to "c" against "c", which
  // matches.
  return TopicMatch(pattern.substr(p + 1), topic.substr(t + 1));
}

// Every node of the topic tree: the root, the topic strings of topic objects and
// subscriptions, and the nodes above them.
std::set<std::string> TopicNodes(const QueueManager& qm) {
  // The root "" is always a node. For "a/b/c" add inserts "a", "a/b" and "a/b/c". The set removes
  // duplicates and orders the nodes, root first.
  std::set<std::string> nodes{""};
  auto add = [&nodes](const std::string& t) {
    for (size_t s = t.find('/'); s != std::string::npos; s = t.find('/', s + 1)) nodes.insert(t.substr(0, s));
    nodes.insert(t);
  };
  for (const auto& [n, t] : qm.store.All(ObjClass::Topic)) add(t->Get("TOPICSTR"));
  for (const auto& [n, s] : qm.store.All(ObjClass::Sub)) add(s->Get("TOPICSTR"));
  return nodes;
}

// The topic object that administers a node, or null.
const MqObject* AdminTopic(const QueueManager& qm, const std::string& node) {
  // With several topic objects on one topic string, the first in store order is taken.
  for (const auto& [n, t] : qm.store.All(ObjClass::Topic))
    if (t->Get("TOPICSTR") == node) return t.get();
  return nullptr;
}

void NodeRecord(const QueueManager& qm, const std::string& node, Record* r) {
  const MqObject* admin = AdminTopic(qm, node);
  const MqObject* base = qm.store.Find(ObjClass::Topic, "SYSTEM.BASE.TOPIC");
  int subs = 0;
  // Counts only subscriptions whose topic string equals the node exactly; wildcard subscriptions
  // are not counted under the nodes they cover.
  for (const auto& [n, s] : qm.store.All(ObjClass::Sub)) subs += s->Get("TOPICSTR") == node;
  r->Clear();
  // Field values are string_views, so text made on the spot is kept in the record's deque, which
  // keeps earlier strings in place as more are added.
  AddKey(*r, "TOPICSTR", r->Own(node));
  // ADMIN is empty for a node that no topic object administers.
  r->Add("ADMIN", admin ? std::string_view(admin->name) : "");
  for (const char* a : kNodeAttrs) {
    // ASPARENT values resolve to those of the base topic.
    std::string_view v = admin ? std::string_view(admin->Get(a)) : "ASPARENT";
    // ASPARENT is resolved in a single step, to SYSTEM.BASE.TOPIC rather than to the parent node.
    // If that object is absent, the value stays ASPARENT.
    if (v == "ASPARENT" && base) v = base->Get(a);
    // A non-empty, all-digit value is compared as a number in WHERE; anything else is compared as
    // text.
    r->Add(a, v, v.find_first_not_of("0123456789") == std::string_view::npos && !v.empty());
  }
  // No publishers are tracked, so PUBCOUNT is always 0 and RETAINED is always NO.
  r->Add("PUBCOUNT", "0", true);
  r->Add("RETAINED", "NO");
  r->Add("SUBCOUNT", r->Own(std::to_string(subs)), true);
}

void SubRecord(const MqObject& s, Record* r) {
  r->Clear();
  AddKey(*r, "TOPICSTR", s.Get("TOPICSTR"));
  AddKey(*r, "SUBID", s.Get("SUBID"));
  r->Add("SUBUSER", s.Get("SUBUSER"));
  // The resume date and time are taken from the subscription's creation stamp.
  r->Add("RESMDATE", s.Get("CRDATE"));
  r->Add("RESMTIME", s.Get("CRTIME"));
  r->Add("LMSGDATE", "");
  r->Add("LMSGTIME", "");
  r->Add("ACTCONN", kNoConnection);
  r->Add("DURABLE", s.Get("DURABLE"));
  r->Add("SUBTYPE", s.Get("SUBTYPE"));
  r->Add("NUMMSGS", "0", true);
}

}  // namespace

void RunPubSub(Cmd& c) {
  std::string type;
  if (!Option(c, "TYPE", {"ALL", "LOCAL", "PARENT", "CHILD"}, &type, "ALL")) return;
  Selection sel;
  if (!Parse(c, &sel, kPubSubNames, {"TYPE", "CMDSCOPE"})) return;
  Record r;
  AddKey(r, "QMNAME", c.qm.name);
  AddKey(r, "TYPE", "LOCAL");
  r.Add("STATUS", "ACTIVE");
  // TPCOUNT counts the root too. One topic object on "a/b" and no subscriptions gives the nodes
  // "", "a" and "a/b", so 3.
  r.Add("SUBCOUNT", r.Own(std::to_string(c.qm.store.All(ObjClass::Sub).size())), true);
  r.Add("TPCOUNT", r.Own(std::to_string(TopicNodes(c.qm).size())), true);
  // This queue manager has no hierarchy: only its own engine is shown.
  if ((type != "ALL" && type != "LOCAL") || !Passes(r, sel.where)) return c.Fail(MQRCCF_NONE_FOUND, kMsgNoHandles);
  c.Detail(r, sel, kMsgPubSub);
}

void RunSbStatus(Cmd& c) {
  Selection sel;
  if (!Parse(c, &sel, kSbStatusNames, {"SUBID", "DURABLE", "SUBTYPE", "CMDSCOPE"})) return;
  std::string subId;
  // If SUBID is given more than once, the last value that converts wins.
  for (size_t i = c.first; i < c.p.words.size(); ++i)
    if (c.p.words[i].keyword == "SUBID" && c.p.words[i].hasValue) MqscValue(c.p.words[i].raw, &subId);
  // Without a subscription name or a SUBID there is nothing to look up, and the syntax error
  // covers the whole command.
  if (!c.hasName && subId.empty()) return c.Syntax(c.p.text.size());
  Record r;
  int shown = 0;
  // Without a name every subscription is visited, and the SUBID test below narrows them down.
  c.qm.store.ForEachMatch(ObjClass::Sub, c.hasName ? c.name : "*", [&](const MqObject& s) {
    if (!subId.empty() && s.Get("SUBID") != subId) return true;
    r.Clear();
    AddKey(r, "SUB", s.name);
    AddKey(r, "SUBID", s.Get("SUBID"));
    r.Add("ACTCONN", kNoConnection);
    r.Add("DURABLE", s.Get("DURABLE"));
    r.Add("LMSGDATE", "");
    r.Add("LMSGTIME", "");
    r.Add("MCASTREL", " , ");
    r.Add("NUMMSGS", "0", true);
    r.Add("RESMDATE", s.Get("CRDATE"));
    r.Add("RESMTIME", s.Get("CRTIME"));
    r.Add("SUBTYPE", s.Get("SUBTYPE"));
    r.Add("SUBUSER", s.Get("SUBUSER"));
    r.Add("TOPICSTR", s.Get("TOPICSTR"));
    // The comma operator counts a subscription only when it passes the filter and has been shown.
    if (Passes(r, sel.where)) c.Detail(r, sel, kMsgSbStatus), ++shown;
    return true;
  });
  // The not-found text names the subscription if one was given, otherwise the SUBID.
  if (!shown) c.NotFound(c.hasName ? c.name : subId);
}

void RunTpStatus(Cmd& c) {
  std::string type;
  if (!Option(c, "TYPE", {"TOPIC", "SUB", "PUB"}, &type, "TOPIC")) return;
  Selection sel;
  if (!Parse(c, &sel, type == "TOPIC" ? kTpTopicNames : kTpSubNames, {"TYPE", "CMDSCOPE"})) return;
  // TYPE(PUB) is answered only after the selection is parsed, so a syntax error is still reported
  // first.
  if (type == "PUB") return c.Fail(MQRCCF_NONE_FOUND, kMsgNoHandles);  // nobody publishes here
  // A node without an administrative object is shown all the same (every value resolved).
  if (!sel.all && sel.names.empty()) sel.all = true;
  Record r;
  int shown = 0;
  for (const std::string& node : TopicNodes(c.qm)) {
    // The command's name is the topic pattern: "#" takes every node including the root.
    if (!TopicMatch(c.name, node)) continue;
    if (type == "TOPIC") {
      NodeRecord(c.qm, node, &r);
      if (Passes(r, sel.where)) c.Detail(r, sel, kMsgTpStatus), ++shown;
      continue;
    }
    // Subscribers are grouped under the node equal to their topic string, so they come out in the
    // sorted node order.
    for (const auto& [n, s] : c.qm.store.All(ObjClass::Sub)) {
      if (s->Get("TOPICSTR") != node) continue;
      SubRecord(*s, &r);
      if (Passes(r, sel.where)) c.Detail(r, sel, kMsgTpStatus), ++shown;
    }
  }
  // An empty topic name is shown as '' in the not-found message.
  if (!shown) c.NotFound(c.name.empty() ? std::string("''") : c.name);
}

}  // namespace mqsim
