# A bootstrap file named by TAMLO_BOOTSTRAP must exist; the default one need not.
=== env
TAMLO_BOOTSTRAP={TMP}/boot.tlx
=== args
-f
=== stdout
TAMLO - Version 1.0.0
Can not open bootstrap file '{TMP}/boot.tlx'
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
