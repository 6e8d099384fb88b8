# Equal decimal and thousands separators give a warning.  Output to a pipe turns
# the thousands separator off for the run, so the configuration's equal pair
# gives none at start-up; setting it equal again with =set warns, and setting it
# apart again does not.
=== file tamlo.cfg
decsep=comma
thousep=comma
=== args
-x
=== stdin
=set thousep(comma)
=set thousep(none)
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =set thousep(comma)
thousep setting changed
WARNING * Decimal and Thousands separators are the same
[hh:mm:ss] =set thousep(none)
thousep setting changed
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
