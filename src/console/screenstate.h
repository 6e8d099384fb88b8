// Screen state kept by the store for the painter: the repaint region and the
// separator string.
#pragma once

struct CslConsole;

constexpr int CSL_INV_ROW0 = 0;
constexpr int CSL_INV_ALL = 1;
constexpr int CSL_INV_NOTICES = 2;
constexpr int CSL_INV_CMDLINE = 3;

// Marks rows for repaint; regions accumulate until painted.
void cslInvalidate(CslConsole* ctx, int what);
// Builds the separator string from the separator setting and the width.
void cslCreateSeparator(CslConsole* ctx);
// Frees the separator string.
void cslFreeSeparator(CslConsole* ctx);
