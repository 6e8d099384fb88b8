# -c 51 is outside the column range; nothing runs.
=== args
-c 51
=== stdin
dis qmgr
=== stdout
=== stderr
Please use a COLUMN value between 1 and 50
=== status
132
