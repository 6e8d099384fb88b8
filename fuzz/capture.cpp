// Fuzzes the capture file reader: the input is a capture file.  Whatever loads
// must be written back and load again as the same store; a file that does not
// load leaves the store empty.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "fuzzcheck.h"
#include "fuzzconsole.h"
#include "startup/capture.h"

namespace {

// The store as text, for comparing two loads.
std::string snapshot() {
  std::string s;
  for (const CapRequest* r = CapFirst(); r; r = CapNext(r)) {
    if (!r->responses.head) continue;  // a request without responses is not written
    s += std::string("Q") + r->text + '\0';
    for (CSListItem* i = r->responses.head; i; i = i->next)
      s += std::string("R") + static_cast<const char*>(CSListData(i)) + '\0';
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  fuzzConsole();  // the private folder
  std::string name = std::string(std::getenv("TAMLOCFG")) + "/capture.txt";
  int blocks = CSGetMemCounters().blocks;
  FILE* f = std::fopen(name.c_str(), "wb");
  CHECK(f && std::fwrite(data, 1, size, f) == size && std::fclose(f) == 0);
  if (CapInit(name.c_str())) {
    std::string first = snapshot();
    CHECK(CapSave() != 0);
    CHECK(CapInit(name.c_str()) != 0);
    CHECK(snapshot() == first);
  } else {
    CHECK(!CapActive() && CapFirst() == nullptr);
  }
  CapReset();
  std::remove(name.c_str());
  if (CSGetMemCounters().blocks != blocks) {
    std::fprintf(stderr, "%d blocks left allocated\n", CSGetMemCounters().blocks - blocks);
    std::abort();
  }
  return 0;
}
