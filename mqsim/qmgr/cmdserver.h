// The command server of a queue manager: a thread that takes PCF commands from
// SYSTEM.ADMIN.COMMAND.QUEUE and answers on the reply-to queue.
#pragma once
#include <functional>
#include <string>

#include "pcf/pcf.h"
#include "qmgr/responder.h"

namespace mqsim {

struct QueueManager;

void StartCommandServer(QueueManager& qm);

// How a server answers one request taken from its queue; false ends the server.
using AnswerFn = std::function<bool(QueueManager&, const StoredMessage&, Responder&)>;
// Starts a thread that takes every request from a local queue of the queue
// manager and answers it on its reply-to queue, until the queue manager stops or
// an answer ends it.  `applName` is the program name the server shows
// (connections, put context).  False when the queue is missing.
bool StartServer(QueueManager& qm, const std::string& queue, const char* applName, AnswerFn answer);

// Runs a PCF command other than the escape command.
void RunPcfCommand(QueueManager& qm, const PcfRequest& req, Responder& out);

}  // namespace mqsim
