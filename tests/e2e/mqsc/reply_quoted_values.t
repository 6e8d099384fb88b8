# A text whose brackets do not pair up comes back quoted, as runmqsc quotes
# it; filters, sorting, the layout and foreach read it as one value.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.Q1) DESCR('x) MAXDEPTH(99') MAXDEPTH(7)
DEFINE QLOCAL(APP.Q2) DESCR('it''s (a) ''b''') MAXDEPTH(8)
DEFINE QLOCAL(APP.Q3) DESCR('''quoted'' (start') MAXDEPTH(9)
DEFINE QLOCAL(APP.Q4) DESCR('plain (balanced) text') MAXDEPTH(99)
DIS QL(APP.Q*) DESCR MAXDEPTH
DIS QL(APP.Q*) =WHERE(MAXDEPTH = 99)
DIS QL(APP.Q*) =WHERE(DESCR = 'x) MAXDEPTH(99')
DIS QL(APP.Q*) =WHERE(DESCR = "'quoted' (start")
DIS QL(APP.Q*) =WHERE(DESCR LK '*(a)*')
DIS QL(APP.Q*) DESCR =SORT(DESCR)
foreach(DIS QL(APP.Q*) DESCR MAXDEPTH)
  print QUEUE, MAXDEPTH, DESCR
endfor
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.Q1) DESCR('x) MAXDEPTH(99') MAXDEPTH(7)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.Q2) DESCR('it''s (a) ''b''') MAXDEPTH(8)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.Q3) DESCR('''quoted'' (start') MAXDEPTH(9)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.Q4) DESCR('plain (balanced) text') MAXDEPTH(99)
AMQ8006I: IBM MQ queue created.
[12:00:00] DIS QL(APP.Q*) DESCR MAXDEPTH
QUEUE(APP.Q1) TYPE(QLOCAL) DESCR('x) MAXDEPTH(99')      MAXDEPTH(7)
QUEUE(APP.Q2) TYPE(QLOCAL) DESCR(it's (a) 'b')          MAXDEPTH(8)
QUEUE(APP.Q3) TYPE(QLOCAL) DESCR('''quoted'' (start')   MAXDEPTH(9)
QUEUE(APP.Q4) TYPE(QLOCAL) DESCR(plain (balanced) text) MAXDEPTH(99)
[12:00:00] DIS QL(APP.Q*) =WHERE(MAXDEPTH = 99)
QUEUE(APP.Q4) TYPE(QLOCAL) MAXDEPTH(99)
[12:00:00] DIS QL(APP.Q*) =WHERE(DESCR = 'x) MAXDEPTH(99')
QUEUE(APP.Q1) TYPE(QLOCAL) DESCR('x) MAXDEPTH(99')
[12:00:00] DIS QL(APP.Q*) =WHERE(DESCR = "'quoted' (start")
QUEUE(APP.Q3) TYPE(QLOCAL) DESCR('''quoted'' (start')
[12:00:00] DIS QL(APP.Q*) =WHERE(DESCR LK '*(a)*')
QUEUE(APP.Q2) TYPE(QLOCAL) DESCR(it's (a) 'b')
[12:00:00] DIS QL(APP.Q*) DESCR =SORT(DESCR)
QUEUE(APP.Q3) TYPE(QLOCAL) DESCR('''quoted'' (start')
QUEUE(APP.Q2) TYPE(QLOCAL) DESCR(it's (a) 'b')
QUEUE(APP.Q4) TYPE(QLOCAL) DESCR(plain (balanced) text)
QUEUE(APP.Q1) TYPE(QLOCAL) DESCR('x) MAXDEPTH(99')
[12:00:00] DIS QL(APP.Q*) DESCR MAXDEPTH
QUEUE(APP.Q1) TYPE(QLOCAL) DESCR('x) MAXDEPTH(99')      MAXDEPTH(7)
QUEUE(APP.Q2) TYPE(QLOCAL) DESCR(it's (a) 'b')          MAXDEPTH(8)
QUEUE(APP.Q3) TYPE(QLOCAL) DESCR('''quoted'' (start')   MAXDEPTH(9)
QUEUE(APP.Q4) TYPE(QLOCAL) DESCR(plain (balanced) text) MAXDEPTH(99)
APP.Q1 7 x) MAXDEPTH(99
APP.Q2 8 it's (a) 'b'
APP.Q3 9 'quoted' (start
APP.Q4 99 plain (balanced) text
Disconnected from 'QM1'
MQSC Command summary - Issued: 11 Success: 11 Fail: 0 
=== stderr
=== status
0
