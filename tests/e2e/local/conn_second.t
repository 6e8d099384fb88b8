# An =conn to a second queue manager makes a second connection definition; the
# newest is listed first.
=== args
-x
=== stdin
=conn qm(NOSUCHQM)
=conn qm(NOSUCHQM2)
=show conns
=== contains
CONN(NOSUCHQM2) HCONN(-1,-1) TID(2,0) Not connected
CONN(NOSUCHQM) HCONN(-1,-1) TID(1,0) Not connected
=== absent
TID(3,0)
=== status
128
