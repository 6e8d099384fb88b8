=== args
-?
=== stdout
=== status
132
