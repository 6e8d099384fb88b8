# An unknown option is reported, followed by the usage text, on standard error.
=== args
-f -z
=== stdout
=== stderr-contains
Unrecognised parameter '-z'
Usage: TAMLO <Optional flags as below>
        [-c  <Number of columns>]
        [-!  Debug Mode]
=== status
132
