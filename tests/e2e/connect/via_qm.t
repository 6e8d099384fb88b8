# With via() the console connects to one queue manager and administers another
# through it: the commands go to the remote command queue over a transmission
# queue, and the replies come back the same way.
=== args
-x
=== stdin
=conn qm(QM1)
define qlocal(QM2) usage(xmitq)
=conn qm(QM2)
define qlocal(QM1) usage(xmitq)
=conn qm(QM2) via(QM1)
dis qmgr qmname
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(QM1)
Connected to 'QM1'
[hh:mm:ss] define qlocal(QM2) usage(xmitq)
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] =conn qm(QM2)
Connected to 'QM2'
[hh:mm:ss] define qlocal(QM1) usage(xmitq)
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] =conn qm(QM2) via(QM1)
Connected to 'QM1' - Administering 'QM2'
[hh:mm:ss] dis qmgr qmname
QMNAME(QM2)
Disconnected from 'QM1'
Disconnected from 'QM2'
Disconnected from 'QM1'
MQSC Command summary - Issued: 3 Success: 3 Fail: 0 
=== stderr
=== status
0
