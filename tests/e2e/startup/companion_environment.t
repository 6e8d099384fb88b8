# "-g $" takes the companion configuration file from BRUNECFG; a directory
# alone means its "brune.cfg".
=== args
-x -g $
=== env
BRUNECFG={TMP}/vask/
=== stdin
=echo
=== stdout
=== stderr
Vask Configuration file '{TMP}/vask/brune.cfg' can not be opened.
=== status
132
