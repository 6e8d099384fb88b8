// Attribute tables (being filled).
#include "vocabulary/mqsc_tables.h"

MqscField TopicFields[] = {{}};
MqscField TopicStrFields[] = {{}};
MqscField TpStatusFields[] = {{}};
MqscField SubFields[] = {{}};
MqscField SbStatusFields[] = {{}};
MqscField PubSubFields[] = {{}};
MqscField TClusterFields[] = {{}};
