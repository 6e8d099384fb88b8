# Every command failed (objects that do not exist, a clause the console
# refuses): exit status 131.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
ALTER QLOCAL(NOSUCH) DESCR(x)
DELETE QALIAS(NOSUCH)
DIS QL(*) =SORT(QUEUE) =SORT(TYPE)
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] ALTER QLOCAL(NOSUCH) DESCR(x)
AMQ8147E: IBM MQ object NOSUCH not found.
[12:00:00] DELETE QALIAS(NOSUCH)
AMQ8147E: IBM MQ object NOSUCH not found.
[12:00:00] DIS QL(*) =SORT(QUEUE) =SORT(TYPE)
You can only have one =SORT() or =SORTD() clause
Disconnected from 'QM1'
MQSC Command summary - Issued: 3 Success: 0 Fail: 3 
=== stderr
=== status
131
