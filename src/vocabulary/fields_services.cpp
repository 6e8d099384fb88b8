// Attribute tables (being filled).
#include "vocabulary/mqsc_tables.h"

MqscField ListenerFields[] = {{}};
MqscField LsStatusFields[] = {{}};
MqscField ServiceFields[] = {{}};
MqscField SvStatusFields[] = {{}};
