// Attribute tables (being filled).
#include "vocabulary/mqsc_tables.h"

MqscField ChlAuthFields[] = {{}};
MqscField AuthInfoFields[] = {{}};
MqscField AuthRecFields[] = {{}};
MqscField AuthServFields[] = {{}};
MqscField EntAuthFields[] = {{}};
MqscField PolicyFields[] = {{}};
MqscField SecurityFields[] = {{}};
MqscField CertFields[] = {{}};
