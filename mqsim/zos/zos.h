// The command server of a z/OS queue manager for MQSC text: the command arrives
// as a string message, and the replies are one text line per message (format
// MQCMD1 for the CSQN205I line that counts a set, MQCMD2 for the others): the
// command's own CSQ messages, CSQ9022I or CSQ9023E at its end, and, with
// CMDSCOPE, the lines of every queue manager of the queue-sharing group between
// CSQN137I and CSQN122I.
#pragma once
#include <string>
#include <vector>

namespace mqsim {

struct QueueManager;
struct StoredMessage;
class Responder;

// Answers an MQSC text request of a z/OS queue manager.
void AnswerZosText(QueueManager& qm, const StoredMessage& m, Responder& out);

// The lines one queue manager gives for a command, and the RETURN and REASON
// of their CSQN205I line.
struct ZosResult {
  std::vector<std::string> lines;
  unsigned ret = 0, reason = 0;
};

// Runs one command on one queue manager (which takes its own lock).
ZosResult RunZosCommand(QueueManager& qm, const std::string& text);
// The verb and object type of a command as z/OS names them ("DISPLAY QLOCAL").
std::string ZosCommandName(const std::string& text);
// The command prefix shown in the queue manager's messages ("+QZ1").
std::string CommandPrefix(const QueueManager& qm);

}  // namespace mqsim
