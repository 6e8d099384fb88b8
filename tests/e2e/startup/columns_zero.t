# -c 0 is outside the column range.
=== args
-f -c 0
=== stdout
=== stderr
Please use a COLUMN value between 1 and 50
=== status
132
