// The capture store and its file: "<Request>" and "<Response>" lines open a
// message, "<End>" ends the file; every other line belongs to the message.
#include "startup/capture.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/memory.h"

namespace {

struct Store {
  CSTreeNode* root = nullptr;
  std::string fileName;
  std::string tmpName;
  bool active = false;
};

Store gStore;

enum class Kind { None, Request, Response };

// One message being collected from the file.
struct Collector {
  char* buffer;
  size_t used = 0;
  bool overflow = false;  // longer than the buffer: dropped
  Kind kind = Kind::None;
  CapRequest* latest = nullptr;
};

CapRequest* findOrAddRequest(const char* text, size_t length) {
  if (void* node = CSTreeFind(gStore.root, text, CS_KEY_STRPTR)) {
    return CSTreeData<CapRequest>(node);
  }
  auto* copy = static_cast<char*>(CSGetMem(length + 1, "CAPMSG"));
  if (!copy) return nullptr;
  std::memcpy(copy, text, length + 1);
  struct {
    CSTreeNode header;
    CapRequest request;
  } record{};
  record.request.text = copy;
  void* node = CSTreeAdd(&gStore.root, "CAPREQ", 0, &record, sizeof record, CS_KEY_STRPTR);
  if (!node) {
    CSFreeMem(copy);
    return nullptr;
  }
  return CSTreeData<CapRequest>(node);
}

void addResponse(CapRequest* request, const char* text, size_t length) {
  size_t total = sizeof(CSListItem) + length + 1;
  auto* item = static_cast<char*>(CSGetMem(total, "CAPRSP"));
  if (!item) return;
  std::memcpy(item + sizeof(CSListItem), text, length + 1);
  if (!CSListAdd(&request->responses, "CAPRSP", CS_LIST_TAKE_OVER, item, total)) CSFreeMem(item);
}

// Stores the message collected so far: only text that ends with a newline,
// without it; empty and over-long messages are dropped.
void storeMessage(Collector& c) {
  bool usable = !c.overflow && c.used > 1 && c.buffer[c.used - 1] == '\n';
  if (usable) {
    c.buffer[--c.used] = '\0';
    if (c.kind == Kind::Request) {
      c.latest = findOrAddRequest(c.buffer, c.used);
    } else if (c.kind == Kind::Response && c.latest) {
      addResponse(c.latest, c.buffer, c.used);
    }
  } else if (c.kind == Kind::Request) {
    c.latest = nullptr;  // its responses have no request to belong to
  }
  c.used = 0;
  c.overflow = false;
}

void append(Collector& c, const char* line, size_t length) {
  if (c.overflow || c.used + length + 1 > CAP_MESSAGE_SIZE) {
    c.overflow = true;
    return;
  }
  std::memcpy(c.buffer + c.used, line, length);
  c.used += length;
  c.buffer[c.used] = '\0';
}

bool isMarker(const std::string& line, const char* marker) {
  return line == marker || line == std::string(marker) + "\n" || line == std::string(marker) + "\r\n";
}

// Reads one line with its newline (at most CAP_LINE_SIZE - 1 characters, the
// rest of a longer line follows as the next piece); false at the end.  A NUL
// byte, which no message holds, marks the line damaged.
bool readPiece(FILE* f, std::string& line, bool* damaged) {
  line.clear();
  int c = 0;
  while (line.size() + 1 < static_cast<size_t>(CAP_LINE_SIZE) && (c = std::getc(f)) != EOF) {
    if (c == '\0') *damaged = true;
    line += static_cast<char>(c);
    if (c == '\n') break;
  }
  return !line.empty();
}

// Reads the whole file; false when "<End>" is missing.  A message with a
// damaged line is dropped.
bool readFile(FILE* f, Collector& c) {
  bool lineStart = true;
  std::string line;
  bool damaged = false;
  while (readPiece(f, line, &damaged)) {
    if (lineStart && isMarker(line, "<End>")) {
      storeMessage(c);
      return true;
    }
    if (lineStart && isMarker(line, "<Request>")) {
      storeMessage(c);
      c.kind = Kind::Request;
    } else if (lineStart && isMarker(line, "<Response>")) {
      storeMessage(c);
      c.kind = Kind::Response;
    } else {
      append(c, line.data(), line.size());
    }
    if (damaged) c.overflow = true;
    damaged = false;
    lineStart = line.back() == '\n';
  }
  return false;
}

void freeRequest(void* node, void*) {
  auto* request = CSTreeData<CapRequest>(node);
  CSListDelete(&request->responses, nullptr, nullptr);
  CSFreeMem(request->text);
}

bool writeStore(FILE* f) {
  for (const CapRequest* r = CapFirst(); r; r = CapNext(r)) {
    if (!r->responses.head) continue;
    std::fprintf(f, "<Request>\n%s\n", r->text);
    for (CSListItem* i = r->responses.head; i; i = i->next) {
      std::fprintf(f, "<Response>\n%s\n", CSListData(i));
    }
  }
  std::fprintf(f, "<End>\n");
  bool ok = std::fflush(f) == 0 && !std::ferror(f) && fsync(fileno(f)) == 0;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int CapInit(const char* fileName) {
  CapReset();
  gStore.fileName = fileName ? fileName : "";
  gStore.tmpName = gStore.fileName + ".tmp";
  FILE* f = std::fopen(gStore.fileName.c_str(), "r");
  if (!f) {
    gStore.active = true;
    return 1;
  }
  Collector c{static_cast<char*>(CSGetMem(CAP_MESSAGE_SIZE, "CAPMSG"))};
  bool ok = c.buffer && readFile(f, c);
  std::fclose(f);
  CSFreeMem(c.buffer);
  if (!ok) {
    CapReset();
    return 0;
  }
  gStore.active = true;
  return 1;
}

int CapSave() {
  if (!gStore.active) return 0;
  FILE* f = std::fopen(gStore.tmpName.c_str(), "w");
  if (!f) return 0;
  if (!writeStore(f)) {
    std::remove(gStore.tmpName.c_str());
    return 0;
  }
  return std::rename(gStore.tmpName.c_str(), gStore.fileName.c_str()) == 0;
}

bool CapActive() { return gStore.active; }

const CapRequest* CapFirst() {
  void* node = CSTreeFirst(gStore.root);
  return node ? CSTreeData<CapRequest>(node) : nullptr;
}

const CapRequest* CapNext(const CapRequest* request) {
  auto* node = const_cast<char*>(reinterpret_cast<const char*>(request)) - sizeof(CSTreeNode);
  void* next = CSTreeNext(node);
  return next ? CSTreeData<CapRequest>(next) : nullptr;
}

void CapReset() {
  CSTreeDelete(&gStore.root, freeRequest, nullptr);
  gStore.active = false;
  gStore.fileName.clear();
  gStore.tmpName.clear();
}
