# A client connection through an explicit channel definition: both of the
# console's connections show as running instances of the server channel.
=== args
-x
=== stdin
=conn qm(QM1) channel(SYSTEM.ADMIN.SVRCONN) conname(localhost(1414))
dis chs(*)
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(QM1) channel(SYSTEM.ADMIN.SVRCONN) conname(localhost(1414))
Connected to 'QM1'
[hh:mm:ss] dis chs(*)
AMQ8417I: Display Channel Status details.
CHANNEL(SYSTEM.ADMIN.SVRCONN)           CHLTYPE(SVRCONN)    CONNAME(127.0.0.1)
CURRENT             STATUS(RUNNING)     SUBSTATE(RECEIVE)
AMQ8417I: Display Channel Status details.
CHANNEL(SYSTEM.ADMIN.SVRCONN)           CHLTYPE(SVRCONN)    CONNAME(127.0.0.1)
CURRENT             STATUS(RUNNING)     SUBSTATE(RECEIVE)
Disconnected from 'QM1'
MQSC Command summary - Issued: 1 Success: 1 Fail: 0 
=== stderr
=== status
0
