// Attribute tables (being filled).
#include "vocabulary/mqsc_tables.h"

MqscField TraceFields[] = {{}};
MqscField ChinitFields[] = {{}};
MqscField CmdServFields[] = {{}};
MqscField TpipeFields[] = {{}};
