// MQGET: selection by message and correlation identifier, browse cursor, waits
// that end with a message, the wait interval or the end of the connection, and
// truncation as IBM MQ reports it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "api/handles.h"
#include "api/objects.h"
#include "api/uow.h"
#include "util/text.h"

namespace mqsim {

namespace {

const MQLONG kBrowse = MQGMO_BROWSE_FIRST | MQGMO_BROWSE_NEXT | MQGMO_BROWSE_MSG_UNDER_CURSOR;

bool AllZero(const MQBYTE* p) {
  for (int i = 0; i < 24; ++i)
    if (p[i]) return false;
  return true;
}

struct Selector {
  bool byMsgId = false, byCorrelId = false;
  MQBYTE msgId[24], correlId[24];
  bool Matches(const StoredMessage& m) const {
    return (!byMsgId || memcmp(m.md.MsgId, msgId, 24) == 0) &&
           (!byCorrelId || memcmp(m.md.CorrelId, correlId, 24) == 0);
  }
};

MQLONG CheckGet(const MQMD* md, const MQGMO* gmo, MQLONG length, const void* buffer, PMQLONG dataLength) {
  if (!md || memcmp(md->StrucId, "MD  ", 4) != 0 || md->Version < MQMD_VERSION_1 || md->Version > MQMD_VERSION_2)
    return MQRC_MD_ERROR;
  if (!gmo || memcmp(gmo->StrucId, "GMO ", 4) != 0 || gmo->Version < 1 || gmo->Version > 4) return MQRC_GMO_ERROR;
  if (length < 0) return MQRC_BUFFER_LENGTH_ERROR;
  if (length > 0 && !buffer) return MQRC_BUFFER_ERROR;
  if (!dataLength) return MQRC_DATA_LENGTH_ERROR;
  if ((gmo->Options & MQGMO_SYNCPOINT) && (gmo->Options & MQGMO_NO_SYNCPOINT)) return MQRC_OPTIONS_ERROR;
  if ((gmo->Options & MQGMO_WAIT) && gmo->WaitInterval < 0 && gmo->WaitInterval != MQWI_UNLIMITED)
    return MQRC_WAIT_INTERVAL_ERROR;
  return MQRC_NONE;
}

// The message to return, or msgs.end(); expired messages are removed on the way.
std::deque<StoredMessage>::iterator Find(QueueRuntime& rt, const ObjHandle& h, MQLONG options,
                                         const Selector& sel) {
  auto now = std::chrono::steady_clock::now();
  for (auto it = rt.msgs.begin(); it != rt.msgs.end();) {
    if (it->expiresAt != std::chrono::steady_clock::time_point{} && it->expiresAt <= now && !it->uow) {
      it = rt.msgs.erase(it);
      continue;
    }
    bool candidate = !it->uow && sel.Matches(*it);
    if (options & (MQGMO_MSG_UNDER_CURSOR | MQGMO_BROWSE_MSG_UNDER_CURSOR)) candidate = it->seq == h.browseSeq;
    else if ((options & MQGMO_BROWSE_NEXT) && h.browseSeq) candidate = candidate && it->seq > h.browseSeq;
    if (candidate) return it;
    ++it;
  }
  return rt.msgs.end();
}


Selector SelectorOf(const MQMD* md, const MQGMO* gmo) {
  Selector sel;
  MQLONG match = gmo->Version >= 2 ? gmo->MatchOptions : MQMO_MATCH_MSG_ID | MQMO_MATCH_CORREL_ID;
  sel.byMsgId = (match & MQMO_MATCH_MSG_ID) && !AllZero(md->MsgId);
  sel.byCorrelId = (match & MQMO_MATCH_CORREL_ID) && !AllZero(md->CorrelId);
  memcpy(sel.msgId, md->MsgId, 24);
  memcpy(sel.correlId, md->CorrelId, 24);
  return sel;
}

// Waits (lock held on entry and exit) until a message matches, the wait interval
// ends, the connection ends (MQDISC on another thread) or breaks, or the queue
// manager stops.
MQLONG WaitForMessage(Connection& c, ObjHandle& h, const MQGMO* gmo, const Selector& sel,
                      std::unique_lock<std::mutex>& l) {
  QueueRuntime& rt = *h.rt;
  {
    std::lock_guard<std::mutex> wl(c.waitMu);
    c.waitingOn = h.rt;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(gmo->WaitInterval);
  while (Find(rt, h, gmo->Options, sel) == rt.msgs.end() && !c.ending && !c.broken && !c.qm->stopping) {
    if (gmo->WaitInterval == MQWI_UNLIMITED) rt.cv.wait(l);
    else if (rt.cv.wait_until(l, deadline) == std::cv_status::timeout) break;
  }
  {
    std::lock_guard<std::mutex> wl(c.waitMu);
    c.waitingOn.reset();
  }
  if (c.ending) return MQRC_HCONN_ERROR;
  if (c.broken) return c.broken;
  if (c.qm->stopping) return MQRC_CONNECTION_BROKEN;
  return MQRC_NONE;
}

// MQSIM_REPLY_STAMPS: the monotonic clock time (nanoseconds) at which a client
// got the last message of a PCF reply set is appended to that file, so that a
// benchmark can time what the client does after its last reply.
void StampReplySetEnd(const StoredMessage& m) {
  static const char* const path = getenv("MQSIM_REPLY_STAMPS");
  if (!path || memcmp(m.md.Format, MQFMT_ADMIN, 8) != 0 || m.data.size() < sizeof(MQCFH)) return;
  MQCFH h;
  memcpy(&h, m.data.data(), sizeof h);
  if (!(h.Control & MQCFC_LAST)) return;
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  if (FILE* f = fopen(path, "a")) {
    fprintf(f, "%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    fclose(f);
  }
}

// Hands the message to the caller: descriptor, data (truncated as allowed),
// and removal from the queue (into the unit of work under syncpoint) unless browsing.
MQLONG Deliver(Connection& c, ObjHandle& h, std::deque<StoredMessage>::iterator it, MQMD* md, MQGMO* gmo,
               MQLONG length, void* buffer, PMQLONG dataLength, MQLONG* cc) {
  QueueRuntime& rt = *h.rt;
  MQLONG o = gmo->Options;
  MQLONG size = static_cast<MQLONG>(it->data.size());
  *dataLength = size;
  memcpy(md, &it->md, md->Version >= MQMD_VERSION_2 ? sizeof(MQMD) : MQMD_LENGTH_1);
  md->Version = md->Version >= MQMD_VERSION_2 ? MQMD_VERSION_2 : MQMD_VERSION_1;
  ToField(gmo->ResolvedQName, sizeof gmo->ResolvedQName, h.qName);
  bool truncated = size > length;
  if (truncated && !(o & MQGMO_ACCEPT_TRUNCATED_MSG)) return *cc = MQCC_WARNING, MQRC_TRUNCATED_MSG_FAILED;
  MQLONG copied = truncated ? length : size;
  if (copied > 0) memcpy(buffer, it->data.data(), static_cast<size_t>(copied));
  if (gmo->Version >= 3) gmo->ReturnedLength = copied;
  if (o & kBrowse) {
    h.browseSeq = it->seq;
  } else {
    StampReplySetEnd(*it);
    if (o & MQGMO_SYNCPOINT) {
      ++rt.uncommitted;
      c.uowGets.push_back({h.rt, std::move(*it)});
      c.inUow = true;
    }
    rt.msgs.erase(it);
    ++rt.deqCount;
    NowStamps(&rt.lastGetDate, &rt.lastGetTime);
  }
  if (truncated) return *cc = MQCC_WARNING, MQRC_TRUNCATED_MSG_ACCEPTED;
  return MQRC_NONE;
}

MQLONG Get(Connection& c, ObjHandle& h, MQMD* md, MQGMO* gmo, MQLONG length, void* buffer, PMQLONG dataLength,
           MQLONG* cc) {
  if (MQLONG rc = CheckGet(md, gmo, length, buffer, dataLength)) return rc;
  MQLONG o = gmo->Options;
  bool browse = o & kBrowse;
  bool underCursor = o & (MQGMO_MSG_UNDER_CURSOR | MQGMO_BROWSE_MSG_UNDER_CURSOR);
  if (!h.rt) return browse ? MQRC_NOT_OPEN_FOR_BROWSE : MQRC_NOT_OPEN_FOR_INPUT;
  if (browse && !(h.options & MQOO_BROWSE)) return MQRC_NOT_OPEN_FOR_BROWSE;
  if (!browse && !OpenForInput(h)) return MQRC_NOT_OPEN_FOR_INPUT;
  if (!browse && (h.rt->getInhibited || h.aliasGetInhibited)) return MQRC_GET_INHIBITED;
  Selector sel = SelectorOf(md, gmo);
  if (o & MQGMO_BROWSE_FIRST) h.browseSeq = 0;
  QueueRuntime& rt = *h.rt;
  std::unique_lock<std::mutex> l(rt.mu);
  auto it = Find(rt, h, o, sel);
  if (it == rt.msgs.end() && (o & MQGMO_WAIT) && !underCursor) {
    if (MQLONG rc = WaitForMessage(c, h, gmo, sel, l)) return rc;
    it = Find(rt, h, o, sel);
  }
  if (it == rt.msgs.end()) return underCursor ? MQRC_NO_MSG_UNDER_CURSOR : MQRC_NO_MSG_AVAILABLE;
  return Deliver(c, h, it, md, gmo, length, buffer, dataLength, cc);
}

}  // namespace

}  // namespace mqsim

using namespace mqsim;

extern "C" MQSIM_EXPORT void MQGET(MQHCONN Hconn, MQHOBJ Hobj, PMQVOID pMsgDesc, PMQVOID pGetMsgOpts,
                                   MQLONG BufferLength, PMQVOID pBuffer, PMQLONG pDataLength, PMQLONG pCompCode,
                                   PMQLONG pReason) {
  OnHandle(Hconn, Hobj, pCompCode, pReason, [&](Connection& c, ObjHandle& h, MQLONG* cc) {
    return Get(c, h, static_cast<MQMD*>(pMsgDesc), static_cast<MQGMO*>(pGetMsgOpts), BufferLength, pBuffer,
               pDataLength, cc);
  });
}
