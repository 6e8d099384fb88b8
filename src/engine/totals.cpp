// The totals line of a display command, and the subtotal line of one queue
// manager's share of a z/OS command sent to several queue managers.
#include <cstdio>

#include "engine/format.h"

void mqtAddCommandTotals(MqtFormat* f, CslLine** last, int subtotal) {
  if (f->request->flags & MQT_RF_NO_TOTALS) return;
  uint32_t received = subtotal ? f->groupReceived : f->received;
  uint32_t matched = subtotal ? f->groupMatched : f->matchedTotal;
  char text[160];
  int n = std::snprintf(text, sizeof text, "%s display responses - Received:%u",
                        subtotal ? "Subtotal" : "Total", received);
  if (matched != received) {
    n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), " Matched:%u/%u", matched, received);
  }
  if (!subtotal && f->shown < matched) {
    n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), " Shown:%u/%u", f->shown, matched);
  }
  mqtOutputUnformatted(f, last, MQT_LT_TOTAL, text, n);
}
