// Names the tokenizer must know: the system variables of scripts and the
// indicator attributes (values with a short-term and a long-term part).
#pragma once

// Null-terminated tables.
extern const char* const SystemVariables[];
extern const char* const IndicatorAttributes[];

// 1 when the counted name (case-insensitive) is in the table.
int expIsSystemVariable(const char* name, int length);
int expIsIndicator(const char* name, int length);
