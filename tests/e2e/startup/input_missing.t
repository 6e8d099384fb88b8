=== args
-i {TMP}/nothing.tlx
=== stdout
TAMLO - Version 1.0.0
Can not open file '{TMP}/nothing.tlx'
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
