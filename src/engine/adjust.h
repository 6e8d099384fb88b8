// Value conversion of reply attributes for display: UTC date-times in local
// time, integers in units, thousands separators.
#pragma once

struct CslConsole;
struct MqtPiece;

// Rewrites the shown value of an attribute piece by its field description and
// the units, thousep and decsep settings; pieces without a description are left
// alone.
void AdjustPiece(CslConsole* ctx, MqtPiece* piece);
