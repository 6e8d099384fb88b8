# Name patterns the queue manager cannot evaluate (an asterisk before the end,
# a question mark) go out as the widest generic name, A* for A*B, and the
# console keeps only the objects that match the whole pattern.  A quoted
# pattern keeps its case, an unquoted one is upper-cased.  The answer to Z*Z
# shows the name that went out.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(ABC.XB)
DEFINE QLOCAL(APP.ONE)
DEFINE QLOCAL('app.lower.b')
DEFINE QLOCAL(AXB)
DIS QLOCAL(A*B)
DIS QLOCAL(Z*Z)
DIS QL(A?B)
DIS Q('app*b')
DIS Q(app*b)
DIS QUEUE(A*O?E)
DIS QL(A*) =WHERE(QUEUE LK '*B')
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(ABC.XB)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.ONE)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL('app.lower.b')
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(AXB)
AMQ8006I: IBM MQ queue created.
[12:00:00] DIS QLOCAL(A*B)
QUEUE(ABC.XB) TYPE(QLOCAL)
QUEUE(AXB)    TYPE(QLOCAL)
[12:00:00] DIS QLOCAL(Z*Z)
AMQ8147E: IBM MQ object Z* not found.
[12:00:00] DIS QL(A?B)
QUEUE(AXB) TYPE(QLOCAL)
[12:00:00] DIS Q('app*b')
QUEUE(app.lower.b) TYPE(QLOCAL)
[12:00:00] DIS Q(app*b)
No matching responses received
[12:00:00] DIS QUEUE(A*O?E)
QUEUE(APP.ONE) TYPE(QLOCAL)
[12:00:00] DIS QL(A*) =WHERE(QUEUE LK '*B')
QUEUE(ABC.XB) TYPE(QLOCAL)
QUEUE(AXB)    TYPE(QLOCAL)
Disconnected from 'QM1'
MQSC Command summary - Issued: 11 Success: 11 Fail: 0 
=== stderr
=== status
0
