# With =echo resp(no) the replies of commands are kept but not shown.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.Q1)
=echo resp(no)
DIS QL(APP.Q1) CURDEPTH
DIS QL(NOSUCH)
=echo resp(yes)
DIS QL(APP.Q1) CURDEPTH
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.Q1)
AMQ8006I: IBM MQ queue created.
[12:00:00] =echo resp(no)
[12:00:00] DIS QL(APP.Q1) CURDEPTH
[12:00:00] DIS QL(NOSUCH)
[12:00:00] =echo resp(yes)
[12:00:00] DIS QL(APP.Q1) CURDEPTH
QUEUE(APP.Q1) TYPE(QLOCAL) CURDEPTH(0)
Disconnected from 'QM1'
MQSC Command summary - Issued: 4 Success: 4 Fail: 0 
=== stderr
=== status
0
