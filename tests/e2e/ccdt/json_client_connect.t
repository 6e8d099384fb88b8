# A JSON table written in client-table mode is read by the simulated queue
# manager's client library: through a CCDT URL (MQCNO version 6), and through
# MQCHLLIB/MQCHLTAB.  The first definition of the name points nowhere, so the
# client goes on to the second.
=== args
-m QM1
=== env
MQCHLLIB={TMP}/tab
MQCHLTAB=client.json
=== file tab/README
The table is created here by the first DEFINE.
=== stdin
DEFINE CHANNEL(APP.SVRCONN) CHLTYPE(SVRCONN)
=ccdtj
DEFINE CHANNEL(APP.SVRCONN) CONNAME('localhost(1)') QMNAME(QM1)
DEFINE CHANNEL(APP.SVRCONN) INDEX(2) CONNAME('localhost(1414)') QMNAME(QM1)
=conn qm(QM1) client ccdturl(file://{TMP}/tab/client.json)
dis chs(APP.*) CONNAME
=disc
=conn qm(QM1) client
dis qmgr qmname
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[14:54:13] DEFINE CHANNEL(APP.SVRCONN) CHLTYPE(SVRCONN)
AMQ8014I: IBM MQ channel created.
[14:54:13] =ccdtj
Commands directed to file '{TMP}/tab/client.json' (Does not ex
ist)
[14:54:13] DEFINE CHANNEL(APP.SVRCONN) CONNAME('localhost(1)') QMNAME(QM1)
AMQ8016: IBM MQ channel 'APP.SVRCONN' defined
[14:54:13] DEFINE CHANNEL(APP.SVRCONN) INDEX(2) CONNAME('localhost(1414)') QMNAM
E(QM1)
AMQ8016: IBM MQ channel 'APP.SVRCONN' defined
[14:54:13] =conn qm(QM1) client ccdturl(file://{TMP}/tab/clien
t.json)
Connected to 'QM1'
[14:54:13] dis chs(APP.*) CONNAME
AMQ8417I: Display Channel Status details.
CHANNEL(APP.SVRCONN)                    CHLTYPE(SVRCONN)    CONNAME(127.0.0.1)
CURRENT             STATUS(RUNNING)     SUBSTATE(RECEIVE)
AMQ8417I: Display Channel Status details.
CHANNEL(APP.SVRCONN)                    CHLTYPE(SVRCONN)    CONNAME(127.0.0.1)
CURRENT             STATUS(RUNNING)     SUBSTATE(RECEIVE)
[14:54:13] =disc
Disconnected from 'QM1'
[14:54:13] =conn qm(QM1) client
Connected to 'QM1'
[14:54:13] dis qmgr qmname
QMNAME(QM1)
Disconnected from 'QM1'
Disconnected from 'QM1'
MQSC Command summary - Issued: 5 Success: 5 Fail: 0 
=== stderr
=== expect-file tab/client.json
{
  "channel":
  [
    {
      "name": "APP.SVRCONN",
      "type": "clientConnection",
      "clientConnection":
      {
        "connection":
        [
          {
            "host": "localhost",
            "port": 1
          }
        ],
        "queueManager": "QM1"
      }
    },
    {
      "name": "APP.SVRCONN",
      "type": "clientConnection",
      "clientConnection":
      {
        "connection":
        [
          {
            "host": "localhost",
            "port": 1414
          }
        ],
        "queueManager": "QM1"
      }
    }
  ]
}
=== status
0
