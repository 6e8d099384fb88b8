# The message is followed by the usage text (its build line varies).
=== args
-f -z
=== stdout
=== status
132
