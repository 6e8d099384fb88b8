# PRO, MQSC's abbreviation of PROCESS, takes client-side wildcards like
# the full keyword.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE PROCESS(APP.PRC1)
DEFINE PROCESS(APP.PRX2)
DIS PRO(APP.PR?1)
DIS PROCESS(A*2)
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE PROCESS(APP.PRC1)
AMQ8010I: IBM MQ process created.
[12:00:00] DEFINE PROCESS(APP.PRX2)
AMQ8010I: IBM MQ process created.
[12:00:00] DIS PRO(APP.PR?1)
PROCESS(APP.PRC1)
[12:00:00] DIS PROCESS(A*2)
PROCESS(APP.PRX2)
Disconnected from 'QM1'
MQSC Command summary - Issued: 4 Success: 4 Fail: 0 
=== stderr
=== status
0
