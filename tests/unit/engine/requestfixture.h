// A console with one MQSC request in hand, for the request preparation and the
// reply processing: its echo line, and a connection record that is not
// connected (nothing can be put).
#pragma once
#include <string>
#include <vector>

#include "console/testconsole.h"
#include "engine/filters.h"
#include "startup/console.h"

class RequestFixture {
 public:
  explicit RequestFixture(int platform = 0) : buffer(CSL_ENTRY_SIZE) {
    def.owner = tc.ctx;
    def.requestBuffer = buffer.data();
    def.platform = platform;
    def.hconn = -1;
    def.hconnReply = -1;
  }

  // Hands the command over as request `number`: its echo line and the text.
  CslLine* issue(const std::string& text, uint32_t number = 1, int kind = CSL_KIND_MQSC) {
    tc.ctx->display.currentRequest = static_cast<int32_t>(number);
    def.requestNumber = number;
    def.requestKind = kind;
    std::snprintf(buffer.data(), buffer.size(), "%s", text.c_str());
    echo = cslAddLine(tc.ctx, nullptr, nullptr, text.c_str(), -1, CSL_LT_TYPED,
                      static_cast<int32_t>(number));
    return echo;
  }
  MqtRequest* request() const { return mqtRequestRecord(echo); }
  std::string sent() const { return buffer.data(); }
  // Texts of the lines after the echo line.
  std::vector<std::string> after() const {
    std::vector<std::string> out;
    for (CslLine* l = echo ? echo->next : nullptr; l; l = l->next) out.push_back(l->text);
    return out;
  }

  TestConsole tc;
  std::vector<char> buffer;
  ConnectionDef def{};
  CslLine* echo = nullptr;
};
