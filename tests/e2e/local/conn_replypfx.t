# An =conn that differs from a live definition only in replypfx() reuses it; a
# different command queue does not.
=== args
-x
=== stdin
=conn qm(NOSUCHQM)
=conn qm(NOSUCHQM) replypfx(MY.REPLY.*)
=show conns
=conn qm(NOSUCHQM) cmdq(OTHER.COMMAND.QUEUE)
=show conns
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(NOSUCHQM)
Connect to 'NOSUCHQM' failed. RC(2058) Queue manager name error
[hh:mm:ss] =conn qm(NOSUCHQM) replypfx(MY.REPLY.*)
Connect to 'NOSUCHQM' failed. RC(2058) Queue manager name error
[hh:mm:ss] =show conns
CONN(NOSUCHQM) HCONN(-1,-1) TID(1,0) Not connected
[hh:mm:ss] =conn qm(NOSUCHQM) cmdq(OTHER.COMMAND.QUEUE)
Connect to 'NOSUCHQM' failed. RC(2058) Queue manager name error
[hh:mm:ss] =show conns
CONN(NOSUCHQM) HCONN(-1,-1) TID(2,0) Not connected
CONN(NOSUCHQM) HCONN(-1,-1) TID(1,0) Not connected
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
128
