// Refreshing an object-name cache: one PCF name inquiry with the generic name
// "*"; the names of its replies replace the names held.
#include <cstring>
#include <ctime>

#include "common/text.h"
#include "common/tree.h"
#include "engine/adminmsg.h"
#include "engine/names.h"
#include "engine/report.h"
#include "startup/console.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

// A node of the name tree: the name, NUL-padded, is its key.
struct NameNode {
  CSTreeNode header;
  char name[MQ_OBJECT_NAME_LENGTH + 1];
};
constexpr int kNameKey = MQ_OBJECT_NAME_LENGTH;

void addName(MqtNamesRequest* names, const char* value, MQLONG length) {
  NameNode node{};
  int n = StripLen(value, length < kNameKey ? length : kNameKey);
  if (n == 0) return;
  std::memcpy(node.name, value, static_cast<size_t>(n));
  CSTreeAdd(&names->names, "OBJNAME", 0, &node, sizeof node, kNameKey);
}

// Adds the names one parameter carries: a string, or each string of a list.
void addParameter(MqtNamesRequest* names, MQLONG type, const char* value, MQLONG length,
                  MQLONG count) {
  if (type == MQCFT_STRING) addName(names, value, length);
  if (type != MQCFT_STRING_LIST || count <= 0) return;
  MQLONG each = length / count;
  for (MQLONG i = 0; i < count; i++) addName(names, value + i * each, each);
}

// A reply of a newer request replaces what the cache held.
bool takeReply(MqtNamesRequest* names, uint32_t request) {
  if (request < names->request) return false;
  if (request > names->request) {
    mqtFreeNames(names);
    names->request = request;
    names->filled = time(nullptr);
    if (names->cache) names->cache->filled = names->filled;
    if (names->cache) names->cache->stale = 0;
  }
  return true;
}

}  // namespace

void mqtFreeNames(MqtNamesRequest* names) { CSTreeDelete(&names->names, nullptr, nullptr); }

int mqtCmdRefreshNames(CslConsole* ctx, ConnectionDef* def, MqtNamesRequest* names) {
  MQLONG type, version;
  mqtConfirmFlowHeader(def, &type, &version);
  MqtAdminMsg m;
  if (!mqtStartAdmin(&m, ctx, def, mqtRequestOf(def), names->command, type, version) ||
      !mqtAddAdminParm(&m, MQCFT_STRING, names->nameParm, "*", -1, 0)) {
    return 0;
  }
  return mqtSendAdmin(&m, ctx->local.pyloMode, mqtReplyNames, names, 0);
}

int mqtReplyNames(CslConsole* ctx, ConnectionDef*, void* context, uint32_t request, MQMD* md,
                  MQBYTE* data, MQLONG length) {
  auto* names = static_cast<MqtNamesRequest*>(context);
  if (!names) return 1;
  CSMutexGuard guard(&ctx->locks.console);
  if (!takeReply(names, request)) return 0;
  MQPCFCursor c;
  MQLONG command, cc, reason;
  MQPCFQueryHeader(&c, md->CodedCharSetId, data, length, &command, &cc, &reason);
  if (cc != MQCC_OK) {
    mqtError(ctx, request, "Command processing RC(%ld) %s", static_cast<long>(reason),
             mqtReasonText(reason));
    return 0;
  }
  for (;;) {
    MQLONG type, parameter, valueLength, count;
    void* value;
    MQPCFQueryParm(&c, &type, &parameter, &value, &valueLength, &count, &cc, &reason);
    if (cc != MQCC_OK) break;
    if (parameter == names->listParm) {
      addParameter(names, type, static_cast<const char*>(value), valueLength, count);
    }
  }
  return reinterpret_cast<const MQCFH*>(data)->Control & MQCFC_LAST;
}
