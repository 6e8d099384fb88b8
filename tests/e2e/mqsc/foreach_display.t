# foreach over a display walks the objects the command shows: CURDEPTH reads
# as an integer, DESCR always as text (even when it looks like a number), an
# attribute the reply lacks as an empty string; =WHERE, =SORT and =MAXRESP
# decide which objects and in what order.
=== args
-m QM1 -i cmds.tlx
=== env
MQSIM_QMGRS=QM1
MQSIM_OBJECTS=40
=== file cmds.tlx
def ql(APP.ONE) descr('12')
def ql(APP.TWO) descr('second queue')
foreach (DISPLAY QLOCAL(APP.*) CURDEPTH DESCR)
  print _idxEach, QUEUE, CURDEPTH + 1, DESCR + 1, "[" + MAXDEPTH + "]"
endfor
print "objects", _numEach
@total = 0
foreach (DISPLAY QLOCAL(*) =WHERE(CURDEPTH > 5 AND QUEUE NL 'TAMLO.*') =SORTD(CURDEPTH) =MAXRESP(3))
  @total = @total + CURDEPTH
  print QUEUE, CURDEPTH
endfor
print "objects", _numEach, "messages", @total
foreach (DISPLAY QLOCAL(NONE.*))
  print "never", QUEUE
endfor
print "objects", _numEach
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] def ql(APP.ONE) descr('12')
AMQ8006I: IBM MQ queue created.
[12:00:00] def ql(APP.TWO) descr('second queue')
AMQ8006I: IBM MQ queue created.
[12:00:00] DISPLAY QLOCAL(APP.*) CURDEPTH DESCR
QUEUE(APP.ONE) TYPE(QLOCAL) CURDEPTH(0) DESCR(12)
QUEUE(APP.TWO) TYPE(QLOCAL) CURDEPTH(0) DESCR(second queue)
1 APP.ONE 1 3 []
2 APP.TWO 1 13 []
objects 2
[12:00:00] DISPLAY QLOCAL(*) =WHERE(CURDEPTH > 5 AND QUEUE NL 'TAMLO.*') =SORTD(
CURDEPTH) =MAXRESP(3)
QUEUE(OPS.BATCH.000012)      TYPE(QLOCAL) CURDEPTH(12)
QUEUE(IT.AUDIT.000024)       TYPE(QLOCAL) CURDEPTH(11)
QUEUE(SALES.PAYMENTS.000008) TYPE(QLOCAL) CURDEPTH(8)
Only 3 of 5 shown as requested
OPS.BATCH.000012 12
IT.AUDIT.000024 11
SALES.PAYMENTS.000008 8
objects 3 messages 31
[12:00:00] DISPLAY QLOCAL(NONE.*)
AMQ8147E: IBM MQ object NONE.* not found.
objects 0
Disconnected from 'QM1'
MQSC Command summary - Issued: 5 Success: 5 Fail: 0 
=== stderr
=== status
0
