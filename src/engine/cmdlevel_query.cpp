// The command-level queries: of the queue manager's command server during the
// connect, and of the event processor when Pylo mode is first chosen.
#include <cstdint>

#include "engine/adminmsg.h"
#include "engine/cmdserver.h"
#include "engine/report.h"
#include "startup/console.h"
#include "startup/options.h"
#include "startup/startup.h"
#include "vocabulary/cmdlevel.h"
#include "vocabulary/companion.h"

namespace {

// Pylo levels from which the event processor offers the capabilities 61, 62, 75.
constexpr int32_t kPyloLevel61 = 920;
constexpr int32_t kPyloLevel62 = 921;
constexpr int32_t kPyloLevel75 = 940;

bool debugLevels() { return (cslDebugOpt & DBG_S) != 0; }

// Reads the header of a command-level answer; false when the walk of its
// parameters should not start (the answer has been dealt with).
bool openAnswer(CslConsole* ctx, uint32_t request, MQPCFCursor* c, const MQMD* md,
                const MQBYTE* data, MQLONG length, const char* failedText, MQLONG* control) {
  MQLONG command, cc, reason;
  MQPCFQueryHeader(c, md->CodedCharSetId, data, length, &command, &cc, &reason);
  if (cc != MQCC_OK) {
    mqtError(ctx, request, "Command processing RC(%ld) %s", static_cast<long>(reason),
             mqtReasonText(reason));
    *control = MQCFC_LAST;
    return false;
  }
  const auto* header = reinterpret_cast<const MQCFH*>(data);
  *control = header->Control;
  if (header->CompCode == MQCC_FAILED) {
    if (debugLevels()) mqtInfo(ctx, request, failedText, static_cast<int>(header->Reason));
    return false;
  }
  return true;
}

// Calls visit(parameter, value) for every integer parameter of the answer.
template <class Visit>
void walkIntegers(MQPCFCursor* c, Visit visit) {
  for (;;) {
    MQLONG type, parameter, length, count, cc, reason;
    void* value;
    MQPCFQueryParm(c, &type, &parameter, &value, &length, &count, &cc, &reason);
    if (cc != MQCC_OK) return;
    if (type == MQCFT_INTEGER) visit(parameter, *static_cast<MQLONG*>(value));
  }
}

// The capabilities that depend on the event processor's level.
void setPyloFlags(ConnectionDef* def) {
  unsigned char* flags = def->cmdLevelFlags;
  PCFRmvCmdLevel(flags, 61);
  PCFRmvCmdLevel(flags, 62);
  if (def->pyloLevel > kPyloLevel61) PCFAddCmdLevel(flags, 61);
  if (def->pyloLevel > kPyloLevel62) PCFAddCmdLevel(flags, 62);
  if (def->pyloLevel > kPyloLevel75) PCFAddCmdLevel(flags, 75);
}

}  // namespace

int mqtQueryCommandLevel(CslConsole* ctx, ConnectionDef* def, int headerVersion) {
  def->commandLevel = 0;
  // A queue manager known to run on z/OS stays one unless the answer says otherwise.
  def->platform = def->parms.zos ? MQPL_ZOS : 0;
  MqtAdminMsg m;
  const MQLONG attrs[] = {MQIA_COMMAND_LEVEL, MQIA_PLATFORM};
  if (!mqtStartAdmin(&m, ctx, def, mqtRequestOf(def), MQCMD_INQUIRE_Q_MGR, MQCFT_COMMAND_XR,
                     headerVersion) ||
      !mqtAddAdminParm(&m, MQCFT_INTEGER_LIST, MQIACF_Q_MGR_ATTRS, attrs, 0, 2)) {
    return 0;
  }
  return mqtSendAdmin(&m, 0, mqtCommandLevelReply, nullptr, def->parms.waitTime);
}

int mqtQueryPyloLevel(CslConsole* ctx, ConnectionDef* def) {
  MqtAdminMsg m;
  const MQLONG attrs[] = {KST_ATTR_COMMAND_LEVEL};
  if (!mqtStartAdmin(&m, ctx, def, mqtRequestOf(def), KST_CMD_DISPLAY_EV, MQCFT_COMMAND_XR,
                     MQCFH_VERSION_1) ||
      !mqtAddAdminParm(&m, MQCFT_INTEGER_LIST, KST_ATTR_EV_ATTRS, attrs, 0, 1)) {
    return 0;
  }
  return mqtSendAdmin(&m, 1, mqtPYLOCommandLevelReply, nullptr, 0);
}

int mqtCommandLevelReply(CslConsole* ctx, ConnectionDef* def, void*, uint32_t request, MQMD* md,
                         MQBYTE* data, MQLONG length) {
  MQPCFCursor c;
  MQLONG control;
  if (!openAnswer(ctx, request, &c, md, data, length, "Query Command Level failed RC(%d)",
                  &control)) {
    return 1;
  }
  def->tervinLevel = 0;
  walkIntegers(&c, [def](MQLONG parameter, MQLONG value) {
    if (parameter == MQIA_COMMAND_LEVEL) def->commandLevel = value;
    if (parameter == MQIA_PLATFORM) def->platform = value;
    if (parameter == KST_ATTR_TERVIN_CMDLEVEL) def->tervinLevel = value;
    if (parameter == KST_ATTR_TERVIN_FEATURES) def->tervinFeatures = value;
  });
  if (debugLevels()) {
    mqtInfo(ctx, request, "Query Command Level worked CMDLVL(%d)", static_cast<int>(def->commandLevel));
  }
  return control & MQCFC_LAST;
}

int mqtPYLOCommandLevelReply(CslConsole* ctx, ConnectionDef* def, void*, uint32_t request,
                             MQMD* md, MQBYTE* data, MQLONG length) {
  MQPCFCursor c;
  MQLONG control;
  if (!openAnswer(ctx, request, &c, md, data, length, "Query PYLO Command Level failed RC(%d)",
                  &control)) {
    return 1;
  }
  walkIntegers(&c, [def](MQLONG parameter, MQLONG value) {
    if (parameter == KST_ATTR_COMMAND_LEVEL) def->pyloLevel = value;
  });
  if (debugLevels()) {
    mqtInfo(ctx, request, "Query PYLO Command Level worked CMDLVL(%d)",
            static_cast<int>(def->pyloLevel));
  }
  setPyloFlags(def);
  return control & MQCFC_LAST;
}
