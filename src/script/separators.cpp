// Separator globals; the defaults match the settings' defaults (dot, comma).
#include "script/separators.h"

char prsDecimalSep = '.';
char prsThousandsSep = ',';
