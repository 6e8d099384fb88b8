# A run without any MQ command reports the default summary and status 64.
=== args
-f
=== stdout
TAMLO - Version 1.0.0
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
