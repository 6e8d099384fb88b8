# The implicit connect of the options is made when the first MQ command needs
# it; when it fails the command is not sent (nor echoed), and later commands
# report that there is no connection.  The run ends with the connect-failed
# status.
=== args
-m NOSUCHQM -l
=== stdin
=set cmdhist(10)
dis qmgr
dis ql(*)
=show conns
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =set cmdhist(10)
cmdhist setting changed
Connect to 'NOSUCHQM' failed. RC(2058) Queue manager name error
[hh:mm:ss] dis ql(*)
Not currently connected.
[hh:mm:ss] =show conns
CONN(NOSUCHQM) HCONN(-1,-1) TID(1,0) Not connected
MQSC Command summary - Issued: 1 Success: 0 Fail: 1 
=== stderr
=== status
128
