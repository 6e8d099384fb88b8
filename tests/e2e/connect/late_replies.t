# Replies that come one by one after the first: what reads a command's outcome
# waits for all of them.  _matches and _responses count every object; a
# presentation setting does not reach back to a command whose replies were
# still coming; the last command's replies are shown before the run ends.
=== args
-x -i {TMP}/commands.tlx
=== env
MQSIM_REPLY_DELAY=200
=== file commands.tlx
=conn qm(QM1)
def ql(APP.A)
def ql(APP.B) maxdepth(10)
def ql(APP.C)
dis ql(APP.*) =where(maxdepth > 100)
print "matched", _matches, "of", _responses
dis ql(APP.*) maxdepth
=set distotals(on)
dis ql(APP.*) maxdepth
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(QM1)
Connected to 'QM1'
[hh:mm:ss] def ql(APP.A)
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] def ql(APP.B) maxdepth(10)
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] def ql(APP.C)
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] dis ql(APP.*) =where(maxdepth > 100)
QUEUE(APP.A) TYPE(QLOCAL) MAXDEPTH(5000)
QUEUE(APP.C) TYPE(QLOCAL) MAXDEPTH(5000)
matched 2 of 3
[hh:mm:ss] dis ql(APP.*) maxdepth
QUEUE(APP.A) TYPE(QLOCAL) MAXDEPTH(5000)
QUEUE(APP.B) TYPE(QLOCAL) MAXDEPTH(10)
QUEUE(APP.C) TYPE(QLOCAL) MAXDEPTH(5000)
[hh:mm:ss] =set distotals(on)
distotals setting changed
[hh:mm:ss] dis ql(APP.*) maxdepth
QUEUE(APP.A) TYPE(QLOCAL) MAXDEPTH(5000)
QUEUE(APP.B) TYPE(QLOCAL) MAXDEPTH(10)
QUEUE(APP.C) TYPE(QLOCAL) MAXDEPTH(5000)
Total display responses - Received:3
Disconnected from 'QM1'
MQSC Command summary - Issued: 6 Success: 6 Fail: 0 
=== stderr
=== status
0
