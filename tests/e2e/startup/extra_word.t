# A word left after the options is reported with the usage text.
=== args
-f leftover
=== stdout
=== status
132
