# A DEFINE in a JSON table that does not exist creates it; a name may be
# defined several times (INDEX), an ALTER of such a name needs INDEX, MOVE
# reorders the definitions by POSITION and NEWPOS, and DELETE of the name
# deletes every definition.  The file is written in its exact shape.
=== args
-j -t {TMP}/app.json
=== stdin
DEFINE CHANNEL(CH1) CONNAME('host1(1414)') QMNAME(QM1)
DEFINE CHANNEL(CH2) CONNAME('host2(1415)')
DEFINE CHANNEL(CH1) INDEX(2) CONNAME('host3(1416),host4') DESCR('second "one"')
DEFINE CHANNEL(CH1) INDEX(5) CONNAME(x)
ALTER CHANNEL(CH1) QMNAME(QM2)
ALTER CHANNEL(CH1) INDEX(2) QMNAME(QM2)
DIS CHANNEL(*) POSITION INDEX CONNAME QMNAME
MOVE CHANNEL(CH1) POSITION(3) NEWPOS(1)
MOVE CHANNEL(CH2) POSITION(3) NEWPOS(1)
MOVE CHANNEL(CH1) INDEX(1) NEWPOS(9)
MOVE CHANNEL(CH1) NEWPOS(2)
MOVE CHANNEL(CH2) NEWPOS(3)
MOVE CHANNEL(CH2) POSITION(1) NEWPOS(2)
MOVE CHANNEL(CH2) POSITION(3) NEWPOS(3)
DIS CHANNEL(*) POSITION INDEX
=== stdout
TAMLO - Version 1.0.0
Commands directed to file '{TMP}/app.json' (Does not exist)
[14:53:21] DEFINE CHANNEL(CH1) CONNAME('host1(1414)') QMNAME(QM1)
AMQ8016: IBM MQ channel 'CH1' defined
[14:53:21] DEFINE CHANNEL(CH2) CONNAME('host2(1415)')
AMQ8016: IBM MQ channel 'CH2' defined
[14:53:21] DEFINE CHANNEL(CH1) INDEX(2) CONNAME('host3(1416),host4') DESCR('seco
nd "one"')
AMQ8016: IBM MQ channel 'CH1' defined
[14:53:21] DEFINE CHANNEL(CH1) INDEX(5) CONNAME(x)
AMQ8150: There are only 2 definitions of channel 'CH1'
[14:53:21] ALTER CHANNEL(CH1) QMNAME(QM2)
AMQ8427: 2 matching channels found, use INDEX.
[14:53:21] ALTER CHANNEL(CH1) INDEX(2) QMNAME(QM2)
AMQ8016: IBM MQ channel 'CH1' changed
[14:53:21] DIS CHANNEL(*) POSITION INDEX CONNAME QMNAME
AMQ8414: Display Channel details.
CHANNEL(CH1)        CHLTYPE(CLNTCONN)   CONNAME(host1(1414))
INDEX(1)            POSITION(1)         QMNAME(QM1)
AMQ8414: Display Channel details.
CHANNEL(CH2)        CHLTYPE(CLNTCONN)   CONNAME(host2(1415))
INDEX(1)            POSITION(2)         QMNAME( )
AMQ8414: Display Channel details.
CHANNEL(CH1)        CHLTYPE(CLNTCONN)   CONNAME(host3(1416),host4)
INDEX(2)            POSITION(3)         QMNAME(QM2)
[14:53:21] MOVE CHANNEL(CH1) POSITION(3) NEWPOS(1)
AMQ8015: IBM MQ channel 'CH1' moved
[14:53:21] MOVE CHANNEL(CH2) POSITION(3) NEWPOS(1)
AMQ8015: IBM MQ channel 'CH2' moved
[14:53:21] MOVE CHANNEL(CH1) INDEX(1) NEWPOS(9)
AMQ8427: NEWPOS too large, there are only 3 channels defined.
[14:53:21] MOVE CHANNEL(CH1) NEWPOS(2)
AMQ8427: 2 matching channels found, use INDEX.
[14:53:21] MOVE CHANNEL(CH2) NEWPOS(3)
AMQ8015: IBM MQ channel 'CH2' moved
[14:53:21] MOVE CHANNEL(CH2) POSITION(1) NEWPOS(2)
AMQ8427: The channel at position 1 is not 'CH2'
[14:53:21] MOVE CHANNEL(CH2) POSITION(3) NEWPOS(3)
AMQ8016: Move not required POSITION and NEWPOS are the same
[14:53:21] DIS CHANNEL(*) POSITION INDEX
CHANNEL(CH1) CHLTYPE(CLNTCONN) INDEX(1) POSITION(1)
CHANNEL(CH1) CHLTYPE(CLNTCONN) INDEX(2) POSITION(2)
CHANNEL(CH2) CHLTYPE(CLNTCONN) INDEX(1) POSITION(3)
MQSC Command summary - Issued: 15 Success: 10 Fail: 5 
=== stderr
=== expect-file app.json
{
  "channel":
  [
    {
      "name": "CH1",
      "type": "clientConnection",
      "general":
      {
        "description": "second \"one\""
      },
      "clientConnection":
      {
        "connection":
        [
          {
            "host": "host3",
            "port": 1416
          },
          {
            "host": "host4"
          }
        ],
        "queueManager": "QM2"
      }
    },
    {
      "name": "CH1",
      "type": "clientConnection",
      "clientConnection":
      {
        "connection":
        [
          {
            "host": "host1",
            "port": 1414
          }
        ],
        "queueManager": "QM1"
      }
    },
    {
      "name": "CH2",
      "type": "clientConnection",
      "clientConnection":
      {
        "connection":
        [
          {
            "host": "host2",
            "port": 1415
          }
        ]
      }
    }
  ]
}
=== status
65
