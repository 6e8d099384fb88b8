# The table name "!" stands for the channel of the MQSERVER variable: shown,
# never changed.
=== args
-n -t !
=== env
MQSERVER=APP.SVRCONN/TCP/localhost(1414)
=== stdin
DIS CHL(*) CONNAME TRPTYPE
DEFINE CHANNEL(X) CONNAME(y)
=== stdout
TAMLO - Version 1.0.0
[14:17:22] DIS CHL(*) CONNAME TRPTYPE
CHANNEL(APP.SVRCONN) CHLTYPE(CLNTCONN) CONNAME(localhost(1414)) TRPTYPE(TCP)
[14:17:22] DEFINE CHANNEL(X) CONNAME(y)
The channel of the MQSERVER environment variable can not be changed
MQSC Command summary - Issued: 2 Success: 1 Fail: 1 
=== stderr
=== status
65
