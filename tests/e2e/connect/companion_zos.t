# An "mvs" queue manager of the companion configuration file is treated as a
# z/OS one: its commands go to z/OS's own command queue, as MQSC text answered
# in z/OS's form.
=== args
-x -g brune.cfg
=== env
MQSIM_QMGRS=QMC QMZ
MQSIM_ZOS=QMZ
=== file brune.cfg
QM: QMZ client mvs
  CLN: 3501 = "SYSTEM.ADMIN.SVRCONN" 3506 = "localhost(1415)"
=== stdin
=conn qm(QMZ)
dis qmgr qmname
dis qstatus(SYSTEM.COMMAND.INPUT) type(handle) appltag
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(QMZ)
Connected to 'QMZ'
[hh:mm:ss] dis qmgr qmname
QMNAME(QMZ)
[hh:mm:ss] dis qstatus(SYSTEM.COMMAND.INPUT) type(handle) appltag
QSTATUS(SYSTEM.COMMAND.INPUT) TYPE(HANDLE) APPLTAG(amqpcsea)
QSTATUS(SYSTEM.COMMAND.INPUT) TYPE(HANDLE) APPLTAG(Kesta Software TAMLO)
Disconnected from 'QMZ'
MQSC Command summary - Issued: 2 Success: 2 Fail: 0 
=== stderr
=== status
0
