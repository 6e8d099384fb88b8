// Message identifiers of replies: which texts describe one object (detail
// lines), and the identifier test itself.
#pragma once

// 1 when the first 7 characters of text equal those of id and a ":" follows at
// the 8th or 9th character ("AMQ8405:" also matches "AMQ8405I: ...").
int MQMessage(const char* text, const char* id);
// MQMessage over a counted text.
int mqtMessageIs(const char* text, int length, const char* id);
// 1 when the text starts with the given z/OS message identifier (8 characters,
// e.g. "CSQ9022I").
int mqtZOSMessage(const char* text, int length, const char* id);
// 1 for an object-description message of a distributed queue manager, of z/OS
// or of the event processor.
int mqtIsDetail(const char* text, int length);
// mqtIsDetail, or a text starting "TYPE(HAN" or "QSTATS(".
int mqtCheckAttrLine(const char* text, int length);
