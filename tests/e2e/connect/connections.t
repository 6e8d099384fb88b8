# Connecting to QM1, QM2 and QM1 again keeps two connections and switches back
# to the first.  =disc ends both threads of the connection (no thread number
# left); the next connect to QM1 makes a fresh one, and the exit closes every
# connection.
=== args
-x -i {TMP}/commands.tlx
=== file commands.tlx
=conn qm(QM1)
=conn qm(QM2)
=conn qm(QM1)
=show conns
dis qmgr qmname
=disc
wait(1)
=show conns
=conn qm(QM1)
=show conns
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(QM1)
Connected to 'QM1'
[hh:mm:ss] =conn qm(QM2)
Connected to 'QM2'
Switching to 'QM1'
[hh:mm:ss] =show conns
CONN(QM2) HCONN(16777219,16777220) TID(3,4) 
CONN(QM1) HCONN(16777217,16777218) TID(1,2) 
[hh:mm:ss] dis qmgr qmname
QMNAME(QM1)
[hh:mm:ss] =disc
Disconnected from 'QM1'
[hh:mm:ss] =show conns
CONN(QM2) HCONN(16777219,16777220) TID(3,4) 
CONN(QM1) HCONN(-1,-1) TID(0,0) Disconnected
[hh:mm:ss] =conn qm(QM1)
Connected to 'QM1'
[hh:mm:ss] =show conns
CONN(QM1) HCONN(16777221,16777222) TID(5,6) 
CONN(QM2) HCONN(16777219,16777220) TID(3,4) 
Disconnected from 'QM1'
Disconnected from 'QM2'
MQSC Command summary - Issued: 1 Success: 1 Fail: 0 
=== stderr
=== status
0
