# A connection that breaks under the reply thread: the break is reported, the
# request thread disconnects, and the next command finds no connection.  Both
# threads of the broken connection have ended.
=== args
-x -i {TMP}/commands.tlx
=== env
MQSIM_BREAK_AFTER=10
=== file commands.tlx
=conn qm(QM1)
dis qmgr qmname
wait(1)
dis qmgr qmname
=show conns
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(QM1)
Connected to 'QM1'
[hh:mm:ss] dis qmgr qmname
QMNAME(QM1)
Connection to Queue Manager has been broken
[hh:mm:ss] dis qmgr qmname
Not currently connected.
[hh:mm:ss] =show conns
CONN(QM1) HCONN(-1,-1) TID(0,0) Disconnected
MQSC Command summary - Issued: 2 Success: 1 Fail: 1 
=== stderr
=== status
129
