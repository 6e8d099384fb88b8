# An =conn to a second queue manager makes a second connection definition; the
# newest is listed first.
=== args
-x
=== stdin
=conn qm(NOSUCHQM)
=conn qm(NOSUCHQM2)
=show conns
=== contains
CONN() HCONN(-1,-1) TID(2,0) 
CONN() HCONN(-1,-1) TID(1,0) 
=== absent
TID(3,0)
=== status
128
