# An =conn to a second queue manager makes a second connection definition; the
# newest is listed first.
=== args
-x
=== stdin
=conn qm(NOSUCHQM)
=conn qm(NOSUCHQM2)
=show conns
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(NOSUCHQM)
Connect to 'NOSUCHQM' failed. RC(2058) Queue manager name error
[hh:mm:ss] =conn qm(NOSUCHQM2)
Connect to 'NOSUCHQM2' failed. RC(2058) Queue manager name error
[hh:mm:ss] =show conns
CONN(NOSUCHQM2) HCONN(-1,-1) TID(2,0) Not connected
CONN(NOSUCHQM) HCONN(-1,-1) TID(1,0) Not connected
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
128
