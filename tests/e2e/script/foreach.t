# foreach runs its body once per response of a DISPLAY command: attribute names
# read the response's values (CURDEPTH as a number, DESCR always as text, an
# attribute not in the response as an empty string).
=== args
-m QM1 -i cmds.tlx
=== env
MQSIM_QMGRS=QM1
=== file cmds.tlx
def ql(APP.ONE) descr('12')
def ql(APP.TWO) descr('second queue')
foreach (dis ql(APP.*) curdepth descr)
  print _idxEach, QUEUE, CURDEPTH + 1, DESCR + 1, "[" + MAXDEPTH + "]"
endfor
print "responses", _numEach
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] def ql(APP.ONE) descr('12')
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] def ql(APP.TWO) descr('second queue')
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] dis ql(APP.*) curdepth descr
QUEUE(APP.ONE) TYPE(QLOCAL) CURDEPTH(0) DESCR(12)
QUEUE(APP.TWO) TYPE(QLOCAL) CURDEPTH(0) DESCR(second queue)
1 APP.ONE 1 3 []
2 APP.TWO 1 13 []
responses 2
Disconnected from 'QM1'
MQSC Command summary - Issued: 3 Success: 3 Fail: 0 
=== stderr
=== status
0
