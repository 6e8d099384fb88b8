# Connection definitions: an =conn that matches a live definition reuses it, a
# second queue manager makes a second one, and a difference only in replypfx()
# still reuses the first.  Connecting to a queue manager is not available in
# this build, so each =conn reports that; the definitions stay.
=== args
-x
=== stdin
=show conns
=conn qm(QMA)
=conn qm(QMA)
=show conns
=conn qm(QMB)
=show conns
=conn qm(QMA) replypfx(MY.REPLY.*)
=show conns
=conn qm(QMA) cmdq(OTHER.COMMAND.QUEUE)
=show conns
dis qmgr
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =show conns
No current connections
[hh:mm:ss] =conn qm(QMA)
Connect to 'QMA' failed: connecting to queue managers is not available in this b
uild
[hh:mm:ss] =conn qm(QMA)
Connect to 'QMA' failed: connecting to queue managers is not available in this b
uild
[hh:mm:ss] =show conns
CONN() HCONN(-1,-1) TID(1,0) 
[hh:mm:ss] =conn qm(QMB)
Connect to 'QMB' failed: connecting to queue managers is not available in this b
uild
[hh:mm:ss] =show conns
CONN() HCONN(-1,-1) TID(2,0) 
CONN() HCONN(-1,-1) TID(1,0) 
[hh:mm:ss] =conn qm(QMA) replypfx(MY.REPLY.*)
Connect to 'QMA' failed: connecting to queue managers is not available in this b
uild
[hh:mm:ss] =show conns
CONN() HCONN(-1,-1) TID(2,0) 
CONN() HCONN(-1,-1) TID(1,0) 
[hh:mm:ss] =conn qm(QMA) cmdq(OTHER.COMMAND.QUEUE)
Connect to 'QMA' failed: connecting to queue managers is not available in this b
uild
[hh:mm:ss] =show conns
CONN() HCONN(-1,-1) TID(3,0) 
CONN() HCONN(-1,-1) TID(2,0) 
CONN() HCONN(-1,-1) TID(1,0) 
[hh:mm:ss] dis qmgr
Not currently connected.
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== status
128
