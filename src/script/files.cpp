// The table of files opened by scripts.  Identifiers are never reused, so a
// script holding the identifier of a closed file cannot reach a newer one.
#include "script/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/memory.h"

namespace {

CslFile* gFiles = nullptr;
int32_t gNextId = CSL_FIRST_FILE_ID;

// Files still open when the program ends keep the text of their last print.
void closeAtExit() { cslCloseAllFiles(); }

// Grows a buffer of *size bytes (tag "PRTA") to hold needed bytes: doubling from
// first, never beyond the limit.  0 when memory is short or needed is too big.
int grow(char** text, int32_t* size, int64_t needed, int32_t keep) {
  if (needed <= *size) return 1;
  if (needed > CSL_TEXT_LIMIT + 1) return 0;
  int64_t newSize = *size ? *size : CSL_PRINT_BUFFER_SIZE;
  while (newSize < needed) newSize *= 2;
  if (newSize > CSL_TEXT_LIMIT + 1) newSize = CSL_TEXT_LIMIT + 1;
  char* bigger = static_cast<char*>(CSGetMem(static_cast<size_t>(newSize), "PRTA"));
  if (!bigger) return 0;
  if (keep) std::memcpy(bigger, *text, static_cast<size_t>(keep));
  CSFreeMem(*text);
  *text = bigger;
  *size = static_cast<int32_t>(newSize);
  return 1;
}

void release(CslFile* file) {
  CslPrintBuffer& p = file->print;
  if (p.fill) {
    std::fwrite(p.text, 1, static_cast<size_t>(p.fill), file->stream);
  }
  std::fclose(file->stream);
  cslPrintBufferFree(&p);
  CSFreeMem(file->line);
  CSFreeMem(file);
}

}  // namespace

int cslPrintBufferReserve(CslPrintBuffer* buffer, int64_t extra) {
  return grow(&buffer->text, &buffer->size, buffer->fill + extra + 1, buffer->fill);
}

void cslPrintBufferFree(CslPrintBuffer* buffer) {
  CSFreeMemInd(buffer->text);
  buffer->size = buffer->fill = buffer->scanned = 0;
}

int32_t cslOpenFile(const char* name, const char* mode) {
  if (gNextId == INT32_MAX) {
    errno = EMFILE;
    return -1;
  }
  size_t length = std::strlen(name);
  CslFile* file = static_cast<CslFile*>(CSGetMem(sizeof(CslFile) + length, "FIL"));
  if (!file) {
    errno = ENOMEM;
    return -1;
  }
  std::memset(file, 0, sizeof(CslFile));
  std::memcpy(file->name, name, length + 1);
  file->stream = std::fopen(name, mode);
  if (!file->stream) {
    int saved = errno;
    CSFreeMem(file);
    errno = saved;
    return -1;
  }
  static const bool registered = std::atexit(closeAtExit) == 0;
  (void)registered;
  file->id = gNextId++;
  file->next = gFiles;
  gFiles = file;
  return file->id;
}

CslFile* cslFindFile(int64_t id) {
  for (CslFile* f = gFiles; f; f = f->next)
    if (f->id == id) return f;
  return nullptr;
}

int cslCloseFile(int64_t id) {
  for (CslFile** link = &gFiles; *link; link = &(*link)->next) {
    if ((*link)->id != id) continue;
    CslFile* file = *link;
    *link = file->next;
    release(file);
    return 1;
  }
  return 0;
}

void cslCloseAllFiles() {
  while (gFiles) cslCloseFile(gFiles->id);
}

int cslReadLine(CslFile* file, int64_t* length) {
  FILE* f = file->stream;
  int64_t n = 0;
  bool tooLong = false;
  int c;
  flockfile(f);
  while ((c = getc_unlocked(f)) != EOF && c != '\n') {
    if (tooLong || (tooLong = n >= CSL_TEXT_LIMIT)) continue;  // skip the rest of the line
    if (n + 1 >= file->lineSize && !grow(&file->line, &file->lineSize, n + 2, static_cast<int32_t>(n))) {
      funlockfile(f);
      return -1;
    }
    file->line[n++] = static_cast<char>(c);
  }
  bool failed = c == EOF && std::ferror(f);
  funlockfile(f);
  if (failed) return -1;
  if (tooLong) return -2;
  if (c == EOF && n == 0) return 0;
  if (!file->line && !grow(&file->line, &file->lineSize, 1, 0)) return -1;
  file->line[n] = '\0';
  file->lineFill = static_cast<int32_t>(n);
  *length = n;
  return 1;
}
