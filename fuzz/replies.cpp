// Fuzz target for the reply processing of MQSC commands: a request is prepared
// from one of a few commands (with filters, sorting, modifiers, wildcards), and
// the input, cut into messages, is handed to its reply function as replies
// from a distributed queue manager (PCF) or from z/OS (MQSC text).  The request
// is then completed and formatted.  Everything a run adds must go again when
// its lines are deleted: a block left over stops the fuzzer.
//
// Input: byte 0 chooses the command, the platform, the message format, a
// script request (filters on arrival), full-screen mode and the namelist
// reply function; the rest is cut into messages at each "\xff\xfe".
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/memory.h"
#include "fuzzconsole.h"
#include "console/linestore.h"
#include "engine/complete.h"
#include "engine/filters.h"
#include "engine/prepare.h"
#include "engine/replyfns.h"
#include "engine/session.h"
#include "mqi/mqi.h"
#include "startup/console.h"
#include "startup/startup.h"

namespace {

const char* const kCommands[] = {
    "dis ql(*) curdepth =where(curdepth > 1 | descr lk 'a*') =sortd(curdepth) =maxresp(3)",
    "dis q(A*B) -ALL +CURDEPTH,#DEPTH =find(x)",
    "reset qstats(Q1)",
    "DIS QL(*) CMDSCOPE(*) =WHERE(QSGQM = 'QZ1') =SORT(QUEUE)",
    "dis nl(*) =where(names ct 'a')",
    "dis qs(*) =where(qtime.long > 5) =sort(qtime)",
    "alter nl(N1) =add(a,b)",
    "dis qmgr",
};
constexpr int kCommandCount = sizeof kCommands / sizeof kCommands[0];

// The messages of the input, each followed by a NUL as the reply thread gives it.
std::vector<std::vector<MQBYTE>> messages(const uint8_t* data, size_t size) {
  std::vector<std::vector<MQBYTE>> out(1);
  for (size_t i = 0; i < size; i++) {
    if (i + 1 < size && data[i] == 0xff && data[i + 1] == 0xfe) {
      out.emplace_back();
      i++;
      continue;
    }
    out.back().push_back(data[i]);
  }
  for (auto& m : out) m.push_back(0);
  return out;
}

const char* formatOf(int choice) {
  static const char* const formats[] = {MQFMT_ADMIN, MQFMT_PCF, MQFMT_COMMAND_1, MQFMT_COMMAND_2};
  return formats[choice & 3];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  CslConsole* ctx = fuzzConsole();
  int blocks = CSGetMemCounters().blocks;
  uint8_t choice = data[0];
  std::vector<char> buffer(CSL_ENTRY_SIZE);
  ConnectionDef def{};
  def.owner = ctx;
  def.requestBuffer = buffer.data();
  def.hconn = -1;
  def.hconnReply = -1;
  def.platform = (choice & 0x10) ? MQPL_ZOS : MQPL_UNIX;
  def.requestKind = (choice & 0x20) ? CSL_KIND_SCRIPT_MQSC : CSL_KIND_MQSC;
  if (choice & 0x40) {
    ctx->display.flags &= ~CSL_DF_LINEMODE;
  } else {
    ctx->display.flags |= CSL_DF_LINEMODE;
  }
  uint32_t number = ctx->dispatch.issued.fetch_add(1) + 1;
  ctx->display.currentRequest = static_cast<int32_t>(number);
  def.requestNumber = number;
  const char* command = kCommands[choice % kCommandCount];
  std::snprintf(buffer.data(), buffer.size(), "%s", command);
  cslAddLine(ctx, nullptr, nullptr, command, -1, CSL_LT_TYPED, static_cast<int32_t>(number));
  int handled = 0;
  mqtCheckMQSCFilters(ctx, &def, &handled);
  MqtReplyFn fn = (choice & 0x80) ? mqtNamelistDefinition : mqtReplyMQSC;
  int format = 0;
  for (std::vector<MQBYTE>& m : messages(data + 1, size - 1)) {
    MQMD md = MQMD_DEFAULT;
    std::memcpy(md.Format, formatOf((choice >> 2) + format++), sizeof md.Format);
    if (fn(ctx, &def, nullptr, number, &md, m.data(), static_cast<MQLONG>(m.size() - 1))) break;
  }
  if (MqtRequest* r = mqtFindRequest(ctx, number)) mqtRequestComplete(ctx, &def, r);
  cslEmptySection(ctx, CSL_SCN_OUTPUT);
  mqtEndSession(&def);  // a put that was tried made the connection's session
  if (CSGetMemCounters().blocks != blocks) {
    std::fprintf(stderr, "blocks left: %d\n", CSGetMemCounters().blocks - blocks);
    std::abort();
  }
  return 0;
}
