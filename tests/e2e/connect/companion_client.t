# A queue manager listed in the companion program's configuration file (-g) as a
# client is reached through the channel definition given there: both of the
# console's connections show as instances of that server channel.  Sections the
# console does not read are skipped; a client entry with a wrong address fails.
=== args
-g brune.cfg -m QMC
=== env
MQSIM_QMGRS=QMC
=== file brune.cfg
; Vask configuration
VERSION: 9 4 2
GLOBAL: colour = (1, 2, 3) "font name" = "Mono 10" # trailing comment
QM: QMX client
  CLN: 3501 = "SYSTEM.ADMIN.SVRCONN" 3506 = "localhost(1499)"
QM: QMC client
  # the channel to use
  CLN: 3501 = "SYSTEM.ADMIN.SVRCONN" 3506 = "localhost(1414)" 1615 = 1 99999 = "skipped"
  UI: window = { 10, 20 } mvs
  FILTERS: 1 = "QUEUE" 2 = "CHANNEL"
QM: QMB
  CLN: 3506 = "localhost(1499)"
=== stdin
dis chs(*)
=conn qm(QMX)
=== stdout
TAMLO - Version 1.0.0
Connected to 'QMC'
[hh:mm:ss] dis chs(*)
AMQ8417I: Display Channel Status details.
CHANNEL(SYSTEM.ADMIN.SVRCONN)           CHLTYPE(SVRCONN)    CONNAME(127.0.0.1)
CURRENT             STATUS(RUNNING)     SUBSTATE(RECEIVE)
AMQ8417I: Display Channel Status details.
CHANNEL(SYSTEM.ADMIN.SVRCONN)           CHLTYPE(SVRCONN)    CONNAME(127.0.0.1)
CURRENT             STATUS(RUNNING)     SUBSTATE(RECEIVE)
[hh:mm:ss] =conn qm(QMX)
Connect to 'QMX' failed. RC(2538) Host not available
Disconnected from 'QMC'
MQSC Command summary - Issued: 1 Success: 1 Fail: 0 
=== stderr
=== status
128
