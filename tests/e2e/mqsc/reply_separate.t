# The responses of a display one message each: the same lines as when they are
# packed (reply_packed.t).
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.ONE) DESCR('one')
DEFINE QLOCAL(APP.TWO)
DEFINE QALIAS(APP.ALIAS) TARGET(APP.ONE)
=set distotals(on)
DIS Q(APP.*) DESCR
DIS Q(APP.*) =WHERE(TYPE EQ QLOCAL)
DIS QMGR QMNAME
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.ONE) DESCR('one')
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.TWO)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QALIAS(APP.ALIAS) TARGET(APP.ONE)
AMQ8006I: IBM MQ queue created.
[12:00:00] =set distotals(on)
distotals setting changed
[12:00:00] DIS Q(APP.*) DESCR
QUEUE(APP.ALIAS) TYPE(QALIAS) DESCR( )
QUEUE(APP.ONE)   TYPE(QLOCAL) DESCR(one)
QUEUE(APP.TWO)   TYPE(QLOCAL) DESCR( )
Total display responses - Received:3
[12:00:00] DIS Q(APP.*) =WHERE(TYPE EQ QLOCAL)
QUEUE(APP.ONE) TYPE(QLOCAL)
QUEUE(APP.TWO) TYPE(QLOCAL)
Total display responses - Received:3 Matched:2/3
[12:00:00] DIS QMGR QMNAME
QMNAME(QM1)
Disconnected from 'QM1'
MQSC Command summary - Issued: 6 Success: 6 Fail: 0 
=== stderr
=== status
0
