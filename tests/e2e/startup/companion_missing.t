# A companion configuration file that can not be opened ends the run at once.
=== args
-g nothere.cfg
=== stdin
=echo
=== stdout
=== stderr
Vask Configuration file 'nothere.cfg' can not be opened.
=== status
132
