# =WHERE filters the objects of a display: two clauses must both hold, a
# filter that matches nothing says so, attributes the queue manager does not
# send by default are asked for, and =FIND looks for text anywhere in the
# object.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.A) DESCR('first queue') MAXDEPTH(100000)
DEFINE QLOCAL(APP.B) DESCR('second queue') MAXDEPTH(100000)
DEFINE QLOCAL(APP.C) DESCR('second queue')
DIS QL(APP.*) =WHERE(MAXDEPTH > 5000)
DIS QL(APP.*) =WHERE(MAXDEPTH > 5000) =WHERE(DESCR EQ 'second queue')
DIS QL(APP.*) =WHERE(MAXDEPTH > 100000)
DIS QL(APP.*) DESCR =FIND(FIRST)
DIS QL(APP.*) DESCR =FIND('FIRST')
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.A) DESCR('first queue') MAXDEPTH(100000)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.B) DESCR('second queue') MAXDEPTH(100000)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.C) DESCR('second queue')
AMQ8006I: IBM MQ queue created.
[12:00:00] DIS QL(APP.*) =WHERE(MAXDEPTH > 5000)
QUEUE(APP.A) TYPE(QLOCAL) MAXDEPTH(100000)
QUEUE(APP.B) TYPE(QLOCAL) MAXDEPTH(100000)
[12:00:00] DIS QL(APP.*) =WHERE(MAXDEPTH > 5000) =WHERE(DESCR EQ 'second queue')
QUEUE(APP.B) TYPE(QLOCAL) DESCR(second queue) MAXDEPTH(100000)
[12:00:00] DIS QL(APP.*) =WHERE(MAXDEPTH > 100000)
No matching responses received
[12:00:00] DIS QL(APP.*) DESCR =FIND(FIRST)
QUEUE(APP.A) TYPE(QLOCAL) DESCR(first queue)
[12:00:00] DIS QL(APP.*) DESCR =FIND('FIRST')
No matching responses received
Disconnected from 'QM1'
MQSC Command summary - Issued: 8 Success: 8 Fail: 0 
=== stderr
=== status
0
