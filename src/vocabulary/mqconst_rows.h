// Row and table helpers for the constant tables: a row takes the value of an
// src/mqi constant and its name as written, so that the two cannot disagree.
#pragma once
#include "vocabulary/mqconst.h"

#define ROW(constant, description) {constant, #constant, description, nullptr}
#define PROW(constant, description, table) {constant, #constant, description, &table}
#define TABLE(rows, family) {rows, static_cast<int>(sizeof(rows) / sizeof(rows[0])), family}
