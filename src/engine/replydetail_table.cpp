// The object-description messages: one object per message, filtered, sorted
// and laid out by the formatter.
#include "engine/replydetail_table.h"

// Matched through mqtMessageIs, which compares only the first 7 characters of an entry and then
// wants a colon at the 8th or 9th character of the text, so an entry's trailing ':' or 'I' is not
// itself compared. The null entry ends the walk.
const char* const DistDetailMessages[] = {
    "AMQ8409:", "AMQ8414:", "AMQ8566:", "AMQ8441:", "AMQ8550:", "AMQ8417:", "AMQ8408:",
    "AMQ8450:", "AMQ8276:", "AMQ8629:", "AMQ8632:", "AMQ8630:", "AMQ8631:", "AMQ8705:",
    "AMQ8096:", "AMQ8099:", "AMQ8633:", "AMQ8754:", "AMQ8723:", "AMQ8407:", "AMQ8861:",
    "AMQ8864:", "AMQ8865:", "AMQ8866:", "AMQ8932:", "AMQ8878:", "AMQ9086:", "KSTA700I",
    nullptr,
};

// Matched through mqtZOSMessage on all 8 characters; mqtIsDetail searches this list only for texts
// beginning with 'C'.
const char* const ZOSDetailMessages[] = {
    "CSQM400I", "CSQM401I", "CSQM402I", "CSQM403I", "CSQM406I", "CSQM407I", "CSQM408I",
    "CSQM409I", "CSQM410I", "CSQM411I", "CSQM412I", "CSQM413I", "CSQM415I", "CSQM416I",
    "CSQM417I", "CSQM418I", "CSQM420I", "CSQM421I", "CSQM422I", "CSQM423I", "CSQM425I",
    "CSQM427I", "CSQM428I", "CSQM430I", "CSQM431I", "CSQM437I", "CSQM438I", "CSQM439I",
    "CSQM440I", "CSQM441I", "CSQM442I", "CSQM443I", "CSQM444I", "CSQM445I", "CSQM446I",
    "CSQM451I", "CSQM453I", "CSQM454I", nullptr,
};

// A match here marks the request both failed and not-found in mqtProcessEscapeText; "AMQ8405:" is
// tested separately there and marks failed only.
const char* const NotFoundMessages[] = {
    "AMQ8147:", "AMQ8565:", "AMQ8933:", "AMQ8459:", "AMQ8884:", "AMQ8461:",
    "AMQ9082:", "AMQ8464:", "AMQ8472:", "AMQ8420:", "KSTA502I", nullptr,
};
