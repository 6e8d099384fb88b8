# A JSON table written by others: its problems are reported with their lines
# and the rest is read; compression "system" and a local port range are kept;
# the first change keeps the file as read under "_bak", a later change does
# not replace that backup.
=== args
-j -t {TMP}/ccdt.json
=== file ccdt.json
{
  "channel": [
    {
      "name": "APP1",
      "type": "clientConnection",
      "comment": "not a member",
      "clientConnection": {"connection": [{"host": "mq1", "port": 1414}], "queueManager": "QMA"},
      "compression": {"header": ["system"]},
      "connectionManagement": {"localAddress": [{"host": "10.0.0.1", "port": 7, "portRange": {"low": 2000, "high": 2010}}]},
      "timestamps": {"altered": "2024-01-02T05:04:05.000+02:00"}
    },
    {
      "name": "APP2",
      "type": "clientConnection",
      "connectionManagement": {"affinity": "sometimes"}
    },
  ]
}
=== stdin
DIS CHANNEL(*) COMPHDR LOCLADDR CONNAME ALTDATE ALTTIME
DELETE CHANNEL(APP2)
ALTER CHANNEL(APP1) DESCR('changed')
ALTER CHANNEL(APP1) DESCR('changed again')
DIS CHANNEL(*)
=== stdout
TAMLO - Version 1.0.0
At line 6 of file '{TMP}/ccdt.json', unrecognised field name '
comment' found
At line 9 of file '{TMP}/ccdt.json', 'port' ignored because po
rt range specified
At line 15 of file '{TMP}/ccdt.json', unrecognised value 'some
times' for field 'affinity'
The channel definition ending at line 16 of file '{TMP}/ccdt.j
son' has not specified a connection name
CCDT file '{TMP}/ccdt.json', 2 channels read
[14:53:21] DIS CHANNEL(*) COMPHDR LOCLADDR CONNAME ALTDATE ALTTIME
AMQ8414: Display Channel details.
CHANNEL(APP1)       CHLTYPE(CLNTCONN)   ALTDATE(2024-01-02) ALTTIME(03.04.05)
COMPHDR(SYSTEM)     CONNAME(mq1(1414))  LOCLADDR(10.0.0.1(2000,2010))
AMQ8414: Display Channel details.
CHANNEL(APP2)       CHLTYPE(CLNTCONN)   ALTDATE( )          ALTTIME( )
COMPHDR(NONE)       CONNAME( )          LOCLADDR( )
[14:53:21] DELETE CHANNEL(APP2)
AMQ8015: IBM MQ channel 'APP2' deleted
[14:53:21] ALTER CHANNEL(APP1) DESCR('changed')
AMQ8016: IBM MQ channel 'APP1' changed
[14:53:21] ALTER CHANNEL(APP1) DESCR('changed again')
AMQ8016: IBM MQ channel 'APP1' changed
[14:53:21] DIS CHANNEL(*)
CHANNEL(APP1) CHLTYPE(CLNTCONN)
MQSC Command summary - Issued: 5 Success: 5 Fail: 0 
=== stderr
=== expect-file ccdt.json
{
  "channel":
  [
    {
      "name": "APP1",
      "type": "clientConnection",
      "general":
      {
        "description": "changed again"
      },
      "clientConnection":
      {
        "connection":
        [
          {
            "host": "mq1",
            "port": 1414
          }
        ],
        "queueManager": "QMA"
      },
      "compression":
      {
        "header":
        [
          "system"
        ]
      },
      "connectionManagement":
      {
        "localAddress":
        [
          {
            "host": "10.0.0.1",
            "portRange":
            {
              "low": 2000,
              "high": 2010
            }
          }
        ]
      }
    }
  ]
}
=== expect-file ccdt.json_bak
{
  "channel": [
    {
      "name": "APP1",
      "type": "clientConnection",
      "comment": "not a member",
      "clientConnection": {"connection": [{"host": "mq1", "port": 1414}], "queueManager": "QMA"},
      "compression": {"header": ["system"]},
      "connectionManagement": {"localAddress": [{"host": "10.0.0.1", "port": 7, "portRange": {"low": 2000, "high": 2010}}]},
      "timestamps": {"altered": "2024-01-02T05:04:05.000+02:00"}
    },
    {
      "name": "APP2",
      "type": "clientConnection",
      "connectionManagement": {"affinity": "sometimes"}
    },
  ]
}
=== status
0
