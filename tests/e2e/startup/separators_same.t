# Equal separators from the configuration give a warning; output to a pipe
# turns the thousands separator off for the run, so only a terminal run warns.
=== file tamlo.cfg
decsep=comma
thousep=comma
=== args
-f
=== stdout
TAMLO - Version 1.0.0
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== status
64
