// Value tables that the queue and the queue manager attribute tables share; rows
// that only one of them offers say so by their object applicability.
#pragma once
#include "vocabulary/mqsc.h"

extern const MqscValue ValsClwlUseQ[];  // QMGR (queues) ANY LOCAL
extern const MqscValue ValsImgRcovQ[];  // QMGR (queues) YES NO
extern const MqscValue ValsDistL[];     // YES NO
