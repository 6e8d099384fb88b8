// Attribute tables (being filled).
#include "vocabulary/mqsc_tables.h"

MqscField QueueFields[] = {{}};
MqscField QStatusFields[] = {{}};
MqscField QStatsFields[] = {{}};
MqscField QClusterFields[] = {{}};
