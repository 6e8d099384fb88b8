# Two identical =conn commands make one connection definition.  The queue
# manager does not exist, so the connect fails and the definition stays.
=== args
-x
=== stdin
=show conns
=conn qm(NOSUCHQM)
=conn qm(NOSUCHQM)
=show conns
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =show conns
No current connections
[hh:mm:ss] =conn qm(NOSUCHQM)
Connect to 'NOSUCHQM' failed. RC(2058) Queue manager name error
[hh:mm:ss] =conn qm(NOSUCHQM)
Connect to 'NOSUCHQM' failed. RC(2058) Queue manager name error
[hh:mm:ss] =show conns
CONN(NOSUCHQM) HCONN(-1,-1) TID(1,0) Not connected
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
128
