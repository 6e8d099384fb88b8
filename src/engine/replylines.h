// The lines replies add under their request: raw reply lines, and the marker
// that shows a request whose replies are still coming (full-screen mode).
#pragma once
#include <cstdint>

#include "engine/filters.h"

// Adds text as a raw reply line after the request's newest line (not the
// marker), with the line flags (MQT_LF_*); the request gets has-lines.  Null
// when storage is short.  Call under the screen lock.
CslLine* mqtAddReplyLine(MqtRequest* r, const char* text, int length, uint32_t lineFlags);
// The request's newest line that is not its marker (the echo line when it has
// no other), or null.
CslLine* mqtRequestLastLine(MqtRequest* r);
// Full-screen mode: adds the incomplete-responses marker once per request.
void mqtShowMarker(MqtRequest* r);
// Sets the marker's text from the objects received so far.
void cslSetIncompleteText(MqtRequest* r);
// Deletes the marker line, if the request has one.
void mqtDeleteMarker(MqtRequest* r);
// Called when the request record goes: its marker no longer points back.
void mqtForgetMarker(MqtRequest* r);
