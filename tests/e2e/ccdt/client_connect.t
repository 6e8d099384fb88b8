# A table written in client-table mode is read by the simulated queue manager's
# client library through MQCHLLIB/MQCHLTAB: the client connection reaches QM1
# through the channel of the table.
=== args
-m QM1
=== env
MQCHLLIB={TMP}/tab
MQCHLTAB=CLIENT.TAB
=== file tab/README
The table is created here by the first DEFINE.
=== stdin
DEFINE CHANNEL(APP.SVRCONN) CHLTYPE(SVRCONN)
=ccdt
DEFINE CHANNEL(APP.SVRCONN) CHLTYPE(CLNTCONN) CONNAME('localhost(1414)') QMNAME(QM1)
=conn qm(QM1) client
dis chs(APP.*)
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[13:58:51] DEFINE CHANNEL(APP.SVRCONN) CHLTYPE(SVRCONN)
AMQ8014I: IBM MQ channel created.
[13:58:51] =ccdt
[13:58:51] DEFINE CHANNEL(APP.SVRCONN) CHLTYPE(CLNTCONN) CONNAME('localhost(1414
)') QMNAME(QM1)
AMQ8016: IBM MQ channel 'APP.SVRCONN' defined
[13:58:51] =conn qm(QM1) client
Connected to 'QM1'
[13:58:51] dis chs(APP.*)
AMQ8417I: Display Channel Status details.
CHANNEL(APP.SVRCONN)                    CHLTYPE(SVRCONN)    CONNAME(127.0.0.1)
CURRENT             STATUS(RUNNING)     SUBSTATE(RECEIVE)
AMQ8417I: Display Channel Status details.
CHANNEL(APP.SVRCONN)                    CHLTYPE(SVRCONN)    CONNAME(127.0.0.1)
CURRENT             STATUS(RUNNING)     SUBSTATE(RECEIVE)
Disconnected from 'QM1'
Disconnected from 'QM1'
MQSC Command summary - Issued: 3 Success: 3 Fail: 0 
=== stderr
=== status
0
