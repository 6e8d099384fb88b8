// Saving and loading a queue manager's definitions as MQSC commands
// (objects.mqsc in its folder) and its identity (qm.ini).
#pragma once
#include <string>

namespace mqsim {
struct QueueManager;

// The MQSC text of every saved definition (caller holds qm.mu).
std::string DefinitionsText(const QueueManager& qm);
// Runs the commands of a definitions text; problems are reported on stderr
// with the file name and line, and loading goes on (caller holds qm.mu).
void LoadDefinitions(QueueManager& qm, const std::string& text, const std::string& fileName);
// Writes text to path through a new file and a rename; false on failure.
bool WriteFileAtomic(const std::string& path, const std::string& text);
bool ReadFile(const std::string& path, std::string* text);
}  // namespace mqsim
