// Fuzzes the companion configuration reader with arbitrary files: every entry
// must have a name, a channel definition of version 4 to 12 whose length fits
// that version, exit counts of at most five and pointers into the entry itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "auxiliary/companion.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CompanionList list;
  ParseCompanionConfig(std::string_view(reinterpret_cast<const char*>(data), size), &list);
  for (const auto& e : list) {
    Check(!e->name.empty());
    Check(e->cd.Version >= MQCD_VERSION_4 && e->cd.Version <= MQCD_CURRENT_VERSION);
    Check(e->cd.StrucLength >= MQCD_LENGTH_4 && e->cd.StrucLength <= MQCD_CURRENT_LENGTH);
    Check(e->cd.SendExitsDefined >= 0 && e->cd.SendExitsDefined <= COMPANION_MAX_EXITS);
    Check(e->cd.ReceiveExitsDefined >= 0 && e->cd.ReceiveExitsDefined <= COMPANION_MAX_EXITS);
    Check(!e->cd.SendExitPtr || e->cd.SendExitPtr == e->sendExits);
    Check(!e->cd.SSLPeerNamePtr ||
          (e->cd.SSLPeerNamePtr == e->peerName.c_str() &&
           e->cd.SSLPeerNameLength == static_cast<MQLONG>(e->peerName.size())));
    if (e->name.find('\0') == std::string::npos) {
      Check(FindCompanionQm(list, e->name.c_str()) != nullptr);
    }
  }
  return 0;
}
