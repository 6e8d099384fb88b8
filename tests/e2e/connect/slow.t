# A slow command server: the first command times out waiting; the next one
# waits for it for the response wait time more and, with no reply yet, is
# refused and counted as failed; the late reply still appears and counts, and
# once it has come commands are taken again.
=== args
-x -i {TMP}/commands.tlx
=== env
MQSIM_REPLY_DELAY=3000
=== file commands.tlx
=set respwait(1)
=conn qm(QM1)
dis qmgr qmname
dis qmgr qmname
wait(4)
=set respwait(10)
dis qmgr qmname
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =set respwait(1)
respwait setting changed
[hh:mm:ss] =conn qm(QM1)
Connected to 'QM1'
[hh:mm:ss] dis qmgr qmname
Timed out waiting for response
QMNAME(QM1)
[hh:mm:ss] dis qmgr qmname
Previous command has not completed yet
[hh:mm:ss] =set respwait(10)
respwait setting changed
[hh:mm:ss] dis qmgr qmname
QMNAME(QM1)
Disconnected from 'QM1'
MQSC Command summary - Issued: 3 Success: 2 Fail: 1 
=== stderr
=== status
65
