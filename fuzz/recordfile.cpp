// Fuzzes the binary channel table reader with arbitrary files: opening,
// iterating every channel, reading the CRL and OCSP records must end in a
// result, never a crash or a hang; a file that opens for update must still open
// after a channel has been written into it and deleted again, with its
// channels unchanged.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "channeltables/authrecords.h"
#include "channeltables/channelfile.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The file the inputs are written to: in memory, named through /proc.
const std::string& TablePath() {
  static std::string path = [] {
    int fd = memfd_create("fuzz-table", 0);
    Check(fd >= 0);
    return "/proc/self/fd/" + std::to_string(fd);
  }();
  return path;
}

void WriteInput(const uint8_t* data, size_t size) {
  FILE* f = std::fopen(TablePath().c_str(), "w");
  Check(f != nullptr);
  if (size) Check(std::fwrite(data, 1, size, f) == size);
  std::fclose(f);
}

// Every channel name in order; false when the iteration ended on an error.
bool Names(bool update, std::vector<std::string>* names) {
  ChannelFile h;
  std::string error;
  if (chlOpenChannelDef(false, update ? CHL_OPEN_UPDATE : CHL_OPEN_READ, TablePath(), &h, &error)) return false;
  ChannelEntry e;
  int rc = chlGetFirstChannelDef(&h, &e, &error);
  for (int guard = 0; rc == 0 && guard < 100000; guard++) {
    names->push_back(chlEntryName(e));
    rc = chlGetNextChannelDef(&h, &e, &error);
  }
  CrlRecord crl;
  OcspRecord ocsp;
  rflReadCRLL(h.file, &crl, &error);
  rflReadOCSP(h.file, &ocsp, &error);
  chlCloseChannelDef(&h);
  return rc == CHL_END;
}

// Writes and deletes a channel; the table must read as before.
void WriteAndDelete(const std::vector<std::string>& before) {
  ChannelFile h;
  std::string error;
  if (chlOpenChannelDef(false, CHL_OPEN_UPDATE, TablePath(), &h, &error)) return;
  ChannelEntry e = chlDefaultEntry();
  chlSetField(e.def.cd.ChannelName, CHL_NAME_LENGTH, "FUZZ.PROBE");
  bool written = chlWriteChannelDef(&h, &e, &error) == 0;
  if (written) Check(chlReadChannelDef(&h, "FUZZ.PROBE", &e, &error) == 0 && chlDeleteChannelDef(&h, &error) == 0);
  chlCloseChannelDef(&h);
  chlReleaseChannelFiles();
  std::vector<std::string> after;
  Check(Names(false, &after));
  Check(after == before);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  chlReleaseChannelFiles();
  WriteInput(data, size);
  std::vector<std::string> names;
  bool whole = Names(false, &names);
  chlReleaseChannelFiles();
  bool hasProbe = false;
  for (const std::string& n : names) hasProbe = hasProbe || n == "FUZZ.PROBE";
  if (whole && !hasProbe) WriteAndDelete(names);
  chlReleaseChannelFiles();
  return 0;
}
