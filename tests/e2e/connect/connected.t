# The implicit connect of -m is made by the first MQ command: the queue
# manager's name is announced, commands reach its command server and their
# replies appear under them; at the end the connection is closed.
=== args
-m QM1
=== stdin
dis qmgr qmname
delete qlocal(NOTTHERE)
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] dis qmgr qmname
QMNAME(QM1)
[hh:mm:ss] delete qlocal(NOTTHERE)
AMQ8147E: IBM MQ object NOTTHERE not found.
Disconnected from 'QM1'
MQSC Command summary - Issued: 2 Success: 1 Fail: 1 
=== stderr
=== status
65
