# A reply queue that can not be opened (here the prefix makes an invalid dynamic
# queue name) leaves the connection without replies: commands for it are not
# sent, so the run does not wait the whole response time for each.
=== args
-x
=== stdin
=conn qm(QM1) replypfx(BAD.NAME!*)
dis qmgr
dis ql(A)
=disc
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(QM1) replypfx(BAD.NAME!*)
Error opening reply queue 'QM1/SYSTEM.DEFAULT.MODEL.QUEUE' on 'QM1' RC(2011) Dyn
amic queue name error
[hh:mm:ss] dis qmgr
No reply queue is open on 'QM1'; command not sent
[hh:mm:ss] dis ql(A)
No reply queue is open on 'QM1'; command not sent
[hh:mm:ss] =disc
Disconnected from 'QM1'
MQSC Command summary - Issued: 2 Success: 0 Fail: 2 
=== stderr
=== status
129
