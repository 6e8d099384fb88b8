// Raw reply lines under their request, and the incomplete-responses marker.
#include "engine/replylines.h"

#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "console/screenstate.h"
#include "startup/console.h"

namespace {

// The marker line is created holding this many blanks; cslSetIncompleteText writes into it in
// place and never goes past this length.
constexpr int kMarkerRoom = 100;  // characters the marker's text may grow to

bool isMarker(const CslLine* line) { return (line->type & CSL_LT_INCOMPLETE) != 0; }

// The marker's attachment points back to its request while both exist.
void releaseMarker(void* object) {
  // Called through the marker's attachment; after mqtForgetMarker has cleared the object, nothing
  // is touched.
  if (auto* r = static_cast<MqtRequest*>(object)) r->marker = nullptr;
}

CslAttachment* markerAttachment(CslLine* marker) {
  for (CslAttachment* a = marker->attachments; a; a = a->next) {
    if (a->kind == MQT_ATT_MARKER) return a;
  }
  return nullptr;
}

}  // namespace

CslLine* mqtRequestLastLine(MqtRequest* r) {
  auto group = static_cast<int32_t>(r->number);
  // Runs from the newest line back to the echo line. The marker is skipped, so new lines are
  // anchored to the last real line rather than to the marker, and the echo line is returned when
  // the request has nothing else. The result is null if the echo line is not found in the section.
  for (CslLine* line = r->ctx->display.sections[CSL_SCN_OUTPUT].newest; line; line = line->prev) {
    if (line == r->line) return line;
    if (line->group == group && !isMarker(line)) return line;
  }
  return nullptr;
}

CslLine* mqtAddReplyLine(MqtRequest* r, const char* text, int length, uint32_t lineFlags) {
  CslConsole* ctx = r->ctx;
  CslLine* after = mqtRequestLastLine(r);
  CslLine* line = cslAddLine(ctx, r->line, after, text, length, MQT_LT_RAW, static_cast<int32_t>(r->number));
  if (!line) return nullptr;
  line->flags |= lineFlags;
  r->flags |= MQT_RF_HAS_LINES;
  return line;
}

void mqtShowMarker(MqtRequest* r) {
  CslConsole* ctx = r->ctx;
  // Shown at most once per request, never in line mode, and not after a progress message, since
  // progress lines take its place.
  if ((r->flags & (MQT_RF_PROGRESS | MQT_RF_MARKER_SHOWN)) || cslLineMode(ctx)) return;
  // The flag is set before the add, so a marker that failed to be added is not tried again.
  r->flags |= MQT_RF_MARKER_SHOWN;
  char room[kMarkerRoom + 1];
  std::memset(room, ' ', kMarkerRoom);
  room[kMarkerRoom] = '\0';
  CslLine* marker = cslAddLine(ctx, r->line, mqtRequestLastLine(r), room, kMarkerRoom,
                               CSL_LT_INCOMPLETE, static_cast<int32_t>(r->number));
  if (!marker) return;
  // If the attachment cannot be allocated, the marker line is removed again and r->marker stays
  // unset.
  void* block = CSGetMem(sizeof(CslAttachment), "MQSCMARK");
  if (!block) {
    cslDeleteLine(ctx, CSL_SCN_OUTPUT, marker, 1);
    return;
  }
  auto* a = static_cast<CslAttachment*>(block);
  *a = CslAttachment{marker->attachments, MQT_ATT_MARKER, r, releaseMarker};
  marker->attachments = a;
  r->marker = marker;
  cslSetIncompleteText(r);
}

void cslSetIncompleteText(MqtRequest* r) {
  CslLine* marker = r->marker;
  if (!marker) return;
  char text[kMarkerRoom + 1];
  // Example: received 0 gives "<Responses incomplete>" and received 3 gives "<Responses incomplete
  // (received:3)>"; snprintf's count is capped at kMarkerRoom so the copy stays within the room
  // the marker was created with.
  int n = r->received ? std::snprintf(text, sizeof text, "<Responses incomplete (received:%u)>", r->received)
                      : std::snprintf(text, sizeof text, "<Responses incomplete>");
  n = n < kMarkerRoom ? n : kMarkerRoom;
  std::memcpy(marker->text, text, static_cast<size_t>(n));
  marker->text[n] = '\0';
  marker->length = n;
  cslRenumberLines(r->ctx, CSL_SCN_OUTPUT, marker, 0);
  cslInvalidate(r->ctx, CSL_INV_ALL);
}

void mqtDeleteMarker(MqtRequest* r) {
  if (CslLine* marker = r->marker) cslDeleteLine(r->ctx, CSL_SCN_OUTPUT, marker, 1);
  // Cleared even when there was no marker, so a later call finds nothing to delete.
  r->marker = nullptr;
}

void mqtForgetMarker(MqtRequest* r) {
  if (!r->marker) return;
  // The attachment's object is cleared so that releaseMarker, when the line later goes, does not
  // write into this request record.
  if (CslAttachment* a = markerAttachment(r->marker)) a->object = nullptr;
  r->marker = nullptr;
}
