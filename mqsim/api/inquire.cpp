// MQINQ and MQSET on the queue manager object and on queues.
#include <cstdlib>
#include <cstring>

#include "api/handles.h"
#include "qmgr/qmgr.h"
#include "qmgr/selectors.h"
#include "util/text.h"

namespace mqsim {

namespace {

// Any object type other than MQOT_Q_MGR is looked up in the queue selector table.
ObjClass ClassOfHandle(const ObjHandle& h) { return h.objType == MQOT_Q_MGR ? ObjClass::QMgr : ObjClass::Queue; }

MQLONG Inquire(Connection& c, ObjHandle& h, MQLONG count, PMQLONG sels, MQLONG intCount, PMQLONG ints,
               MQLONG charLen, PMQCHAR chars, MQLONG* cc) {
  // The checks run in a fixed order, so a call with several faults reports the first one listed
  // here.
  if (!(h.options & MQOO_INQUIRE)) return MQRC_NOT_OPEN_FOR_INQUIRE;
  if (count < 0 || count > 256 || (count > 0 && !sels)) return MQRC_SELECTOR_COUNT_ERROR;
  if (intCount < 0 || (intCount > 0 && !ints)) return MQRC_INT_ATTR_COUNT_ERROR;
  if (charLen < 0 || (charLen > 0 && !chars)) return MQRC_CHAR_ATTR_LENGTH_ERROR;
  for (MQLONG i = 0; i < count; ++i) {
    // A selector known to either class passes here; a queue-manager selector on a queue handle is
    // caught later as MQRC_SELECTOR_NOT_FOR_TYPE rather than MQRC_SELECTOR_ERROR.
    bool known = FindSelector(ObjClass::Queue, sels[i]) || FindSelector(ObjClass::QMgr, sels[i]);
    if (sels[i] < MQIA_FIRST || sels[i] > MQCA_LAST || !known) return MQRC_SELECTOR_ERROR;
  }
  QueueManager& qm = *c.qm;
  std::lock_guard<std::mutex> l(qm.mu);
  // The queue manager object is found by qm.name and a queue by the name kept on the handle; a
  // queue gone since MQOPEN yields MQRC_Q_DELETED.
  const MqObject* o = h.objType == MQOT_Q_MGR ? qm.store.Find(ObjClass::QMgr, qm.name) : FindQueue(qm, h.objName);
  if (!o) return MQRC_Q_DELETED;
  // rc keeps only the first warning reason; later ones are dropped by the "rc ? rc :" pattern.
  MQLONG rc = MQRC_NONE, ni = 0, nc = 0;
  for (MQLONG i = 0; i < count; ++i) {
    const Selector* s = FindSelector(ClassOfHandle(h), sels[i]);
    MQLONG v = MQIAV_NOT_APPLICABLE;
    std::string text;
    // A selector that does not apply still takes its slot: an integer gets MQIAV_NOT_APPLICABLE
    // and a character field gets the empty text.
    if (!s || !SelectorValue(qm, *o, *s, &v, &text)) rc = rc ? rc : MQRC_SELECTOR_NOT_FOR_TYPE;
    // Selectors up to MQIA_LAST are integers; everything above is a character attribute.
    if (sels[i] <= MQIA_LAST) {
      if (ni < intCount) ints[ni] = v;
      else rc = rc ? rc : MQRC_INT_ATTR_COUNT_TOO_SMALL;
      // ni advances even past intCount, so each later integer keeps its position relative to the
      // selector list.
      ++ni;
    } else {
      // A character selector not found for this class is given 48 characters; e.g. two such
      // selectors with charLen 64 write the first at offset 0, then need 96 > 64 and warn
      // MQRC_CHAR_ATTRS_TOO_SHORT.
      int len = s ? s->charLen : 48;
      if (nc + len <= charLen) ToField(chars + nc, static_cast<size_t>(len), text);
      else rc = rc ? rc : MQRC_CHAR_ATTRS_TOO_SHORT;
      nc += len;
    }
  }
  // A partial result completes with MQCC_WARNING; the early returns above keep the MQCC_FAILED
  // that OnHandle preset.
  if (rc) *cc = MQCC_WARNING;
  return rc;
}

// Only queues can be altered here; a queue manager handle opened for set gets
// MQRC_SELECTOR_NOT_FOR_TYPE.
MQLONG SetAttrs(Connection& c, ObjHandle& h, MQLONG count, PMQLONG sels, MQLONG intCount, PMQLONG ints,
                MQLONG charLen, PMQCHAR chars) {
  if (!(h.options & MQOO_SET)) return MQRC_NOT_OPEN_FOR_SET;
  if (count < 0 || count > 256 || (count > 0 && !sels)) return MQRC_SELECTOR_COUNT_ERROR;
  if (intCount < 0 || (intCount > 0 && !ints)) return MQRC_INT_ATTR_COUNT_ERROR;
  if (charLen < 0 || (charLen > 0 && !chars)) return MQRC_CHAR_ATTR_LENGTH_ERROR;
  QueueManager& qm = *c.qm;
  std::lock_guard<std::mutex> l(qm.mu);
  MqObject* o = h.objType == MQOT_Q ? FindQueue(qm, h.objName) : nullptr;
  if (!o) return MQRC_SELECTOR_NOT_FOR_TYPE;
  // All changes go to a copy, so an error at any selector returns with the stored queue unchanged.
  MqObject copy = *o;
  MQLONG ni = 0, nc = 0;
  for (MQLONG i = 0; i < count; ++i) {
    MQLONG id = sels[i];
    // Only these three integer selectors and MQCA_TRIGGER_DATA are accepted; any other gives
    // MQRC_SELECTOR_ERROR.
    if (id == MQIA_INHIBIT_GET || id == MQIA_INHIBIT_PUT || id == MQIA_TRIGGER_CONTROL) {
      if (ni >= intCount) return MQRC_INT_ATTR_COUNT_TOO_SMALL;
      MQLONG v = ints[ni++];
      // Values other than 0 and 1 are rejected; e.g. MQIA_INHIBIT_GET with 1 sets GET to DISABLED,
      // and MQIA_TRIGGER_CONTROL with 1 sets TRIGGER.
      if (v != 0 && v != 1) return MQRC_INHIBIT_VALUE_ERROR;
      const char* attr = id == MQIA_INHIBIT_GET ? "GET" : id == MQIA_INHIBIT_PUT ? "PUT" : "TRIGGER";
      // The attribute must exist for the class and apply to the queue's subtype, or the selector
      // does not fit this queue type.
      if (FindAttr(copy.def(), attr) < 0 || !AppliesTo(copy.def().attrs[FindAttr(copy.def(), attr)], copy.subtype))
        return MQRC_SELECTOR_NOT_FOR_TYPE;
      copy.Set(attr, id == MQIA_TRIGGER_CONTROL ? (v ? "TRIGGER" : "NOTRIGGER") : (v ? "DISABLED" : "ENABLED"));
    } else if (id == MQCA_TRIGGER_DATA) {
      // Trigger data is read as a fixed 64-character field at offset nc of the caller's buffer.
      if (nc + 64 > charLen) return MQRC_CHAR_ATTR_LENGTH_ERROR;
      copy.Set("TRIGDATA", FromField(chars + nc, 64));
      nc += 64;
    } else {
      return MQRC_SELECTOR_ERROR;
    }
  }
  *o = std::move(copy);
  // The runtime is synchronised and the definitions saved while qm.mu is still held, after the
  // copy replaced the stored object.
  SyncRuntime(*o);
  SaveDefinitions(qm);
  return MQRC_NONE;
}

}  // namespace

}  // namespace mqsim

using namespace mqsim;

// Inquire receives the completion code so it can turn a partial result into MQCC_WARNING.
extern "C" MQSIM_EXPORT void MQINQ(MQHCONN Hconn, MQHOBJ Hobj, MQLONG SelectorCount, PMQLONG pSelectors,
                                   MQLONG IntAttrCount, PMQLONG pIntAttrs, MQLONG CharAttrLength,
                                   PMQCHAR pCharAttrs, PMQLONG pCompCode, PMQLONG pReason) {
  OnHandle(Hconn, Hobj, pCompCode, pReason, [&](Connection& c, ObjHandle& h, MQLONG* cc) {
    return Inquire(c, h, SelectorCount, pSelectors, IntAttrCount, pIntAttrs, CharAttrLength, pCharAttrs, cc);
  });
}

extern "C" MQSIM_EXPORT void MQSET(MQHCONN Hconn, MQHOBJ Hobj, MQLONG SelectorCount, PMQLONG pSelectors,
                                   MQLONG IntAttrCount, PMQLONG pIntAttrs, MQLONG CharAttrLength,
                                   PMQCHAR pCharAttrs, PMQLONG pCompCode, PMQLONG pReason) {
  // SetAttrs never sets a completion code, so any reason other than none completes as MQCC_FAILED.
  OnHandle(Hconn, Hobj, pCompCode, pReason, [&](Connection& c, ObjHandle& h, MQLONG*) {
    return SetAttrs(c, h, SelectorCount, pSelectors, IntAttrCount, pIntAttrs, CharAttrLength, pCharAttrs);
  });
}
