# A file-mode run without -S leaves the configuration as it was.
=== file tamlo.cfg
* kept as written
prompt="my prompt"
history=500
=== args
-f
=== stdout
TAMLO - Version 1.0.0
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== expect-file tamlo.cfg
* kept as written
prompt="my prompt"
history=500
=== stderr
=== status
64
