=== args
-T e!trace.log
=== stdout
=== stderr
Trace file should be of type .trc
=== status
132
