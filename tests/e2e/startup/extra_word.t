# A word left after the options is reported with the usage text.
=== args
-f leftover
=== stdout
=== stderr-contains
Unrecognised parameter 'leftover'
Usage: TAMLO <Optional flags as below>
=== status
132
