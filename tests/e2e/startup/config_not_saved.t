# A file-mode run without -S leaves the configuration as it was.
=== file tamlo.cfg
* kept as written
prompt="my prompt"
history=500
=== args
-f
=== expect-file tamlo.cfg
* kept as written
prompt="my prompt"
history=500
=== status
64
