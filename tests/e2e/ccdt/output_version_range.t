# A version number beyond the latest MQCD version is refused.
=== args
-n -V s13
=== stdout
=== stderr
The supported range MQCD Versions is between 0 and 12 (inclusive)
=== status
132
