// The decimal and thousands separators in force, used wherever numbers are read
// or written (scripts, filters, formatted replies).  Set from the decsep and
// thousep settings; 0 as thousands separator means none.
#pragma once

extern char prsDecimalSep;
extern char prsThousandsSep;
