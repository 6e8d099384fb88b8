# A command server that does not answer: the connect gives up on the command
# level after the connect wait (header version 3, then 1) and says so; the
# connection stays, without a reply thread, and its commands time out.  Both
# are failures; the end of the run still disconnects.
=== args
-x -i {TMP}/commands.tlx
=== env
MQSIM_SILENT=QM1
=== file commands.tlx
=set respwait(1)
=conn qm(QM1) wait(1)
wait(3)
dis qmgr
=show conns
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =set respwait(1)
respwait setting changed
[hh:mm:ss] =conn qm(QM1) wait(1)
Timed out waiting for response
Can not query Queue Manager 'QM1' command level
[hh:mm:ss] dis qmgr
Timed out waiting for response
[hh:mm:ss] =show conns
CONN(QM1) HCONN(16777217,16777218) TID(1,0) 
Disconnected from 'QM1'
MQSC Command summary - Issued: 1 Success: 0 Fail: 1 
=== stderr
=== status
131
