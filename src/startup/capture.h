// Capture store ("-D capture:<file>"): request texts with the responses read
// for them, loaded at start-up and written back at exit.
#pragma once
#include "common/list.h"
#include "common/tree.h"

constexpr int CAP_LINE_SIZE = 10000;
constexpr int CAP_MESSAGE_SIZE = 50000;

// One request (tree node, tag "CAPREQ"), keyed by the pointer to its text.
struct CapRequest {
  char* text;             // tag "CAPMSG"
  CSListAnchor responses; // items of tag "CAPRSP", NUL-terminated text after the header
};

// Loads the capture file (a missing file is an empty store); 0 when it cannot
// be read as a capture file.
int CapInit(const char* fileName);
// Writes the store back (through "<file>.tmp", then renamed); 0 on failure.
int CapSave();
// True once CapInit has succeeded.
bool CapActive();
// The store, for inspection: the first request in text order.
const CapRequest* CapFirst();
const CapRequest* CapNext(const CapRequest* request);
// Empties the store and forgets the file.
void CapReset();
