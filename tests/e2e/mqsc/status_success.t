# Every command succeeded (a display that finds nothing counts as a success):
# exit status 0.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.ONE)
DIS QL(APP.*)
DIS QL(NOSUCH)
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.ONE)
AMQ8006I: IBM MQ queue created.
[12:00:00] DIS QL(APP.*)
QUEUE(APP.ONE) TYPE(QLOCAL)
[12:00:00] DIS QL(NOSUCH)
AMQ8147E: IBM MQ object NOSUCH not found.
Disconnected from 'QM1'
MQSC Command summary - Issued: 3 Success: 3 Fail: 0 
=== stderr
=== status
0
