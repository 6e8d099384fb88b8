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
=== contains
[hh:mm:ss] =show conns
CONN(NOSUCHQM) HCONN(-1,-1) TID(1,0) Not connected
CONN(NOSUCHQM) HCONN(-1,-1) TID(2,0) Not connected
=== absent
TID(3,0)
=== status
128
