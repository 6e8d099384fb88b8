# =MAXRESP and defmaxresp limit what a display shows: without distotals a
# line says how many were shown of how many matched; with distotals the totals
# line says it (received, matched and shown).  DISPLAY QMGR has no totals line.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.A) MAXDEPTH(100000)
DEFINE QLOCAL(APP.B)
DEFINE QLOCAL(APP.C) MAXDEPTH(100000)
DIS QL(APP.*) =MAXRESP(2)
DIS QL(APP.*) =MAXRESP(3)
=set defmaxresp(1)
DIS QL(APP.*)
=set defmaxresp(unlimited) distotals(on)
DIS QL(APP.*)
DIS QL(APP.*) =MAXRESP(1)
DIS QL(APP.*) =WHERE(MAXDEPTH > 5000) =MAXRESP(1)
DIS QMGR QMNAME
DIS QL(NOTHING.*)
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.A) MAXDEPTH(100000)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.B)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.C) MAXDEPTH(100000)
AMQ8006I: IBM MQ queue created.
[12:00:00] DIS QL(APP.*) =MAXRESP(2)
QUEUE(APP.A) TYPE(QLOCAL)
QUEUE(APP.B) TYPE(QLOCAL)
Only 2 of 3 shown as requested
[12:00:00] DIS QL(APP.*) =MAXRESP(3)
QUEUE(APP.A) TYPE(QLOCAL)
QUEUE(APP.B) TYPE(QLOCAL)
QUEUE(APP.C) TYPE(QLOCAL)
[12:00:00] =set defmaxresp(1)
defmaxresp setting changed
[12:00:00] DIS QL(APP.*)
QUEUE(APP.A) TYPE(QLOCAL)
Only 1 of 3 shown as requested
[12:00:00] =set defmaxresp(unlimited) distotals(on)
defmaxresp setting changed
distotals setting changed
[12:00:00] DIS QL(APP.*)
QUEUE(APP.A) TYPE(QLOCAL)
QUEUE(APP.B) TYPE(QLOCAL)
QUEUE(APP.C) TYPE(QLOCAL)
Total display responses - Received:3
[12:00:00] DIS QL(APP.*) =MAXRESP(1)
QUEUE(APP.A) TYPE(QLOCAL)
Total display responses - Received:3 Shown:1/3
[12:00:00] DIS QL(APP.*) =WHERE(MAXDEPTH > 5000) =MAXRESP(1)
QUEUE(APP.A) TYPE(QLOCAL) MAXDEPTH(100000)
Total display responses - Received:3 Matched:2/3 Shown:1/2
[12:00:00] DIS QMGR QMNAME
QMNAME(QM1)
[12:00:00] DIS QL(NOTHING.*)
AMQ8147E: IBM MQ object NOTHING.* not found.
Disconnected from 'QM1'
MQSC Command summary - Issued: 11 Success: 11 Fail: 0 
=== stderr
=== status
0
