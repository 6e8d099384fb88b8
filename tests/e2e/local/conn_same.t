# Two identical =conn commands make one connection definition.  The queue
# manager does not exist, so the connect fails and the definition stays.
=== args
-x
=== stdin
=show conns
=conn qm(NOSUCHQM)
=conn qm(NOSUCHQM)
=show conns
=== contains
No current connections
CONN(NOSUCHQM) HCONN(-1,-1) TID(1,0) Not connected
=== absent
TID(2,0)
=== status
128
