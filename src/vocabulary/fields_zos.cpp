// Attribute tables (being filled).
#include "vocabulary/mqsc_tables.h"

MqscField StgClassFields[] = {{}};
MqscField CfStructFields[] = {{}};
MqscField CfStatusFields[] = {{}};
MqscField BuffPoolFields[] = {{}};
MqscField PsidFields[] = {{}};
MqscField SmdsFields[] = {{}};
MqscField SmdsConnFields[] = {{}};
MqscField LogFields[] = {{}};
MqscField ArchiveFields[] = {{}};
MqscField MaxSmsgsFields[] = {{}};
MqscField UsageFields[] = {{}};
MqscField GroupFields[] = {{}};
MqscField ThreadFields[] = {{}};
MqscField SystemFields[] = {{}};
