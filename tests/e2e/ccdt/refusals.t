# The refusals of client-table mode: only CLNTCONN channels, REPLACE needed for
# an existing channel (and the stored MQCD version kept with it), no wildcards
# on DELETE, MOVE only for JSON tables, unknown verbs and objects, names that
# are missing, too long or not valid, and channels that are not there.  A
# syntax error is followed by the syntax of the command.
=== args
-n -t {TMP}/AMQCLCHL.TAB
=== stdin
DEFINE CHANNEL(C1) CHLTYPE(SDR)
DEFINE CHANNEL(C1) VERSION(7)
DEFINE CHANNEL(C1) CONNAME(h1)
DEFINE CHANNEL(C1) CONNAME(h2) REPLACE
DIS CHL(C1) CONNAME VERSION
DELETE CHANNEL(CH*)
MOVE CHANNEL(C1) NEWPOS(1)
START CHANNEL(C1)
DISPLAY QLOCAL(Q1)
DEFINE CHANNEL(C1
DELETE CHANNEL(NOSUCH)
ALTER CHANNEL(NOSUCH) DESCR(x)
ALTER CHANNEL(NO*) DESCR(x)
DIS CHL(C1) MAXINST(5)
DELETE CHANNEL(C1)
DIS CHL(*)
=== stdout
TAMLO - Version 1.0.0
[14:00:18] DEFINE CHANNEL(C1) CHLTYPE(SDR)
AMQ8150: Sorry, you can only define CLNTCONN channels
[14:00:18] DEFINE CHANNEL(C1) VERSION(7)
AMQ8016: IBM MQ channel 'C1' defined
[14:00:19] DEFINE CHANNEL(C1) CONNAME(h1)
AMQ8150: IBM MQ channel already exists, specify REPLACE
[14:00:19] DEFINE CHANNEL(C1) CONNAME(h2) REPLACE
AMQ8016: IBM MQ channel 'C1' defined
[14:00:19] DIS CHL(C1) CONNAME VERSION
CHANNEL(C1) CHLTYPE(CLNTCONN) CONNAME(H2) VERSION(7)
[14:00:19] DELETE CHANNEL(CH*)
AMQ8147: Channel name can not contain wildcards on DELETE operation
[14:00:19] MOVE CHANNEL(C1) NEWPOS(1)
AMQ8147: MOVE CHANNEL can only be used with JSON CCDT files
[14:00:19] START CHANNEL(C1)
AMQ8426: Valid MQSC commands are:

  ALTER
  DEFINE
  DELETE
  DISPLAY
  MOVE
  END
[14:00:19] DISPLAY QLOCAL(Q1)
AMQ8426: Valid MQSC display commands are:

  DISPLAY CHANNEL
  DISPLAY AUTHINFO
[14:00:19] DEFINE CHANNEL(C1
AMQ8427: Closing bracket missing.
[14:00:19] DELETE CHANNEL(NOSUCH)
AMQ8147: IBM MQ channel 'NOSUCH' not found
[14:00:19] ALTER CHANNEL(NOSUCH) DESCR(x)
AMQ8147: No channels found.
[14:00:19] ALTER CHANNEL(NO*) DESCR(x)
AMQ8147: No channels found which match criteria
[14:00:19] DIS CHL(C1) MAXINST(5)
AMQ8427: Attribute 'MAXINST' is not valid for this command
AMQ8427: Valid syntax for the MQSC command:

  DISPLAY CHANNEL( generic_channel_name )
         [ ALL ]
         [ CHLTYPE ]
         [ AFFINITY ]
         [ ALTDATE ]
         [ ALTTIME ]
         [ CERTLABL ]
         [ CLNTWGHT ]
         [ COMPHDR ]
         [ COMPMSG ]
         [ CONNAME ]
         [ DEFRECON ]
         [ DESCR ]
         [ HBINT ]
         [ LOCLADDR ]
         [ MAXINST ]
         [ MAXINSTC ]
         [ MAXMSGL ]
         [ MODENAME ]
         [ PASSWORD ]
         [ PROPCTL ]
         [ QMNAME ]
         [ RCVDATA ]
         [ RCVEXIT ]
         [ SCYDATA ]
         [ SCYEXIT ]
         [ SENDDATA ]
         [ SENDEXIT ]
         [ SHARECNV ]
         [ SSLCIPH ]
         [ SSLPEER ]
         [ TPNAME ]
         [ TRPTYPE ]
         [ USERID ]
         [ VERSION ]
[14:00:19] DELETE CHANNEL(C1)
AMQ8015: IBM MQ channel 'C1' deleted
[14:00:19] DIS CHL(*)
AMQ8147: No channels found.
MQSC Command summary - Issued: 16 Success: 5 Fail: 11 
=== stderr
=== status
65
