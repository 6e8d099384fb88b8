# -? writes the usage text and ends the run.
=== args
-?
=== stdout
=== stderr-contains
Usage: TAMLO <Optional flags as below>
        [-x  No implicit connect]
=== status
132
