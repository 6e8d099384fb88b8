# Synonyms defined in a command file can be used, with parameters, further
# down the same file although the file is parsed before any of it runs; a
# <@_Parm[n]> in the synonym's command is substituted when the synonym runs,
# not when =syn defines it.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.Q1)
DEFINE QLOCAL(APP.Q2) MAXDEPTH(7)
=syn(dq) cmd(DIS QL(<@_Parm[1]>) CURDEPTH)
=syn(dqm) cmd(DIS QL(<@_Parm[1]>) <@_Parm[2]>)
dq(APP.Q1)
dqm(APP.Q2, MAXDEPTH)
dq(APP.Q2) MAXDEPTH
=syn(dq)
DIS QL(APP.Q1) CURDEPTH
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.Q1)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.Q2) MAXDEPTH(7)
AMQ8006I: IBM MQ queue created.
[12:00:00] =syn(dq) cmd(DIS QL(<@_Parm[1]>) CURDEPTH)
[12:00:00] =syn(dqm) cmd(DIS QL(<@_Parm[1]>) <@_Parm[2]>)
[12:00:00] DIS QL(APP.Q1) CURDEPTH
QUEUE(APP.Q1) TYPE(QLOCAL) CURDEPTH(0)
[12:00:00] DIS QL(APP.Q2) MAXDEPTH
QUEUE(APP.Q2) TYPE(QLOCAL) MAXDEPTH(7)
[12:00:00] DIS QL(APP.Q2) CURDEPTH MAXDEPTH
QUEUE(APP.Q2) TYPE(QLOCAL) CURDEPTH(0) MAXDEPTH(7)
[12:00:00] =syn(dq)
[12:00:00] DIS QL(APP.Q1) CURDEPTH
QUEUE(APP.Q1) TYPE(QLOCAL) CURDEPTH(0)
Disconnected from 'QM1'
MQSC Command summary - Issued: 6 Success: 6 Fail: 0 
=== stderr
=== status
0
