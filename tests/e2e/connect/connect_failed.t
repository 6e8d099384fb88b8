# Connects that fail: an unknown queue manager, one that refuses the
# credentials, and one whose connection is not available, which first suggests
# checking the binding.  The run ends with the connect-failed status, and a
# command after a failed connect is not sent.
=== args
-x
=== env
MQSIM_QMGRS=QM1 QM2 QM3
MQSIM_CONNECT_FAIL=QM2=2035 QM3=2568
=== stdin
=conn qm(NOSUCH)
dis qmgr
=conn qm(QM2)
=conn qm(QM3)
=conn qm(QM1)
dis qmgr qmname
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(NOSUCH)
Connect to 'NOSUCH' failed. RC(2058) Queue manager name error
[hh:mm:ss] dis qmgr
Not currently connected.
[hh:mm:ss] =conn qm(QM2)
Connect to 'QM2' failed. RC(2035) Not authorized
[hh:mm:ss] =conn qm(QM3)
Check whether client or server bindings is set correctly
Connect to 'QM3' failed. RC(2568) Connection not available
[hh:mm:ss] =conn qm(QM1)
Connected to 'QM1'
[hh:mm:ss] dis qmgr qmname
QMNAME(QM1)
Disconnected from 'QM1'
MQSC Command summary - Issued: 2 Success: 1 Fail: 1 
=== stderr
=== status
128
