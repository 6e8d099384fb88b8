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
=== contains
Connect to 'NOSUCHQM' failed
[hh:mm:ss] dis ql(*)
Not currently connected.
CONN(NOSUCHQM) HCONN(-1,-1) TID(1,0) Not connected
=== absent
dis qmgr
=== status
128
