# =show conns names a connection that failed by the queue manager asked for
# and tells a finished disconnect from one under way.  (The reply thread's
# number after a disconnect depends on timing, so only the stable lines are
# checked.)
=== args
-f
=== env
MQSIM_QMGRS=QM1
=== stdin
=conn qm(NOSUCHQM)
=conn qm(QM1)
=show conns
=disc
=show conns
=== contains
Connect to 'NOSUCHQM' failed. RC(2058) Queue manager name error
CONN(QM1) HCONN(16777217,16777218) TID(2,3) 
CONN(NOSUCHQM) HCONN(-1,-1) TID(1,0) Not connected
Disconnected from 'QM1'
=== absent
CONN() HCONN(-1,-1) TID(1,0) 
CONN(QM1) HCONN(-1,-1) TID(2,3) Disconnecting
CONN(QM1) HCONN(-1,-1) TID(2,0) Disconnecting
=== stderr
=== status
128
