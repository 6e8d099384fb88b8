=== args
-w -1
=== stdout
=== stderr
Please use non negative width value.
=== status
132
