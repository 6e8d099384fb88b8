// Fuzzes the download-page reader with arbitrary pages: whatever it reads must
// be a well-formed version and date, and the texts kept from them must fit the
// configuration file's fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "auxiliary/versioncompare.h"
#include "auxiliary/versionpage.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view page(reinterpret_cast<const char*>(data), size);
  PageVersion p;
  int result = ParseVersionPage(page, "TAMLO", &p);
  Check(result == PAGE_OK || result == PAGE_NO_MARKER || result == PAGE_NO_VERSION);
  if (result != PAGE_OK) return 0;
  Check(p.version.parsed == 1 && p.version.version >= 0 && p.version.release >= 0 &&
        p.version.modification >= 0);
  if (p.build.parsed) {
    Check(p.build.month >= 0 && p.build.month < 12 && p.build.day >= 1 && p.build.day <= 31);
  }
  VersionCompare c{};
  SetProgramIdentity(&c, "9.4.2", "Aug 30 2025");
  c.latest = p.version;
  c.latestBuild = p.build;
  int report = 0;
  SetCompareText(&c, &report);
  char text[21];
  FormatBuildDateText(p.build, text, sizeof text);
  Check(std::strlen(text) < sizeof text);
  FormatVersionText(p.version, text, sizeof text);
  return 0;
}
