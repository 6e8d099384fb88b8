// Running MQSC commands against a simulated queue manager.  Every outcome is one
// or more replies, each an AMQ text with the completion and reason codes that the
// command server puts in the PCF response header.
#pragma once
#include <string>
#include <string_view>

#include "mqi/reasons.h"
#include "mqi/types.h"
#include "mqsc/record.h"

namespace mqsim {

struct QueueManager;
struct MqObject;

class ReplySink {
 public:
  virtual ~ReplySink() = default;
  virtual void Reply(MQLONG compCode, MQLONG reason, std::string text) = 0;
  // One object of a DISPLAY: by default its runmqsc text.
  virtual void Detail(const Record& r, const Selection& sel, std::string_view header) {
    Reply(MQCC_OK, MQRC_NONE, Render(r, sel, header));
  }
};

// Runs one command.  *pcfCommand receives the PCF command code of its verb and
// object (MQCMD_INQUIRE_Q for DISPLAY QUEUE ...), for the reply headers.
void RunMqsc(QueueManager& qm, std::string_view text, ReplySink& sink, MQLONG* pcfCommand);

// Runs a command from a saved definitions file: no replies, false on failure;
// *changed gets the object the command made or changed (null when none).
bool RunMqscQuiet(QueueManager& qm, std::string_view text, std::string* error, MqObject** changed = nullptr);

}  // namespace mqsim
