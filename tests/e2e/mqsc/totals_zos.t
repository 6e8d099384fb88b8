# A z/OS display sent to every queue manager of the queue-sharing group
# completes only at CSQN122I.  Each object shows its queue manager (QSGQM);
# with distotals each queue manager's share gets a subtotal line and the
# command a totals line; sorted objects no longer stand in their queue
# manager's share, so they have no subtotals.  The completion lines are hidden
# when the command succeeds and shown when it fails.
=== args
-m QZ1 -f
=== env
MQSIM_QMGRS=QZ1 QZ2
MQSIM_ZOS=QZ1 QZ2
MQSIM_QSG=QZ1=QSGA QZ2=QSGA
=== stdin
DEFINE QLOCAL(APP.A)
DEFINE QLOCAL(APP.B)
DEFINE QLOCAL(APP.C) CMDSCOPE(QZ2)
DIS QL(APP.*) CMDSCOPE(*)
=set distotals(on)
DIS QL(APP.*) CMDSCOPE(*) CURDEPTH
DIS QL(APP.*) CMDSCOPE(*) =WHERE(QUEUE EQ 'APP.B')
DIS QL(APP.*) =SORTD(QUEUE)
DIS QL(APP.*) CMDSCOPE(*) =SORTD(QUEUE)
DIS QL(APP.*) NOSUCH
=== stdout
TAMLO - Version 1.0.0
Connected to 'QZ1'
[12:00:00] DEFINE QLOCAL(APP.A)
CSQ9022I +QZ1 CSQMMSGP ' DEFINE QLOCAL' NORMAL COMPLETION
[12:00:00] DEFINE QLOCAL(APP.B)
CSQ9022I +QZ1 CSQMMSGP ' DEFINE QLOCAL' NORMAL COMPLETION
[12:00:00] DEFINE QLOCAL(APP.C) CMDSCOPE(QZ2)
CSQ9022I +QZ2 CSQMMSGP ' DEFINE QLOCAL' NORMAL COMPLETION
[12:00:00] DIS QL(APP.*) CMDSCOPE(*)
QSGQM(QZ1) QUEUE(APP.A) TYPE(QLOCAL) QSGDISP(QMGR)
QSGQM(QZ1) QUEUE(APP.B) TYPE(QLOCAL) QSGDISP(QMGR)
QSGQM(QZ2) QUEUE(APP.C) TYPE(QLOCAL) QSGDISP(QMGR)
[12:00:00] =set distotals(on)
distotals setting changed
[12:00:00] DIS QL(APP.*) CMDSCOPE(*) CURDEPTH
QSGQM(QZ1) QUEUE(APP.A) TYPE(QLOCAL) QSGDISP(QMGR) CURDEPTH(0)
QSGQM(QZ1) QUEUE(APP.B) TYPE(QLOCAL) QSGDISP(QMGR) CURDEPTH(0)
Subtotal display responses - Received:2
QSGQM(QZ2) QUEUE(APP.C) TYPE(QLOCAL) QSGDISP(QMGR) CURDEPTH(0)
Subtotal display responses - Received:1
Total display responses - Received:3
[12:00:00] DIS QL(APP.*) CMDSCOPE(*) =WHERE(QUEUE EQ 'APP.B')
QSGQM(QZ1) QUEUE(APP.B) TYPE(QLOCAL) QSGDISP(QMGR)
Subtotal display responses - Received:2 Matched:1/2
Subtotal display responses - Received:1 Matched:0/1
Total display responses - Received:3 Matched:1/3
[12:00:00] DIS QL(APP.*) =SORTD(QUEUE)
QUEUE(APP.B) TYPE(QLOCAL) QSGDISP(QMGR)
QUEUE(APP.A) TYPE(QLOCAL) QSGDISP(QMGR)
Total display responses - Received:2
[12:00:00] DIS QL(APP.*) CMDSCOPE(*) =SORTD(QUEUE)
QSGQM(QZ2) QUEUE(APP.C) TYPE(QLOCAL) QSGDISP(QMGR)
QSGQM(QZ1) QUEUE(APP.B) TYPE(QLOCAL) QSGDISP(QMGR)
QSGQM(QZ1) QUEUE(APP.A) TYPE(QLOCAL) QSGDISP(QMGR)
Total display responses - Received:3
[12:00:00] DIS QL(APP.*) NOSUCH
CSQ9001E +QZ1 'NOSUCH' is not valid
CSQ9023E +QZ1 CSQ9SCND 'DIS QL' ABNORMAL COMPLETION
Disconnected from 'QZ1'
MQSC Command summary - Issued: 9 Success: 8 Fail: 1 
=== stderr
=== status
65
