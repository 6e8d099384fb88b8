// Attribute tables (being filled).
#include "vocabulary/mqsc_tables.h"

MqscField ChStatusFields[] = {{}};
