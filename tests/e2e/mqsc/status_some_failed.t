# Some commands failed and some succeeded: exit status 65.  With
# "=count emptydsp(fail)" a display that finds nothing is a failure.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.ONE)
DEFINE QLOCAL(APP.ONE)
=count emptydsp(fail)
DIS QL(NOSUCH)
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.ONE)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.ONE)
AMQ8150E: IBM MQ object already exists.
[12:00:00] =count emptydsp(fail)
[12:00:00] DIS QL(NOSUCH)
AMQ8147E: IBM MQ object NOSUCH not found.
Disconnected from 'QM1'
MQSC Command summary - Issued: 3 Success: 1 Fail: 2 
=== stderr
=== status
65
