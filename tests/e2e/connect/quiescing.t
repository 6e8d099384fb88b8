# A queue manager that ends under the reply thread: "ending" for
# MQRC_Q_MGR_QUIESCING, and the connection is given up as for a broken one.
=== args
-x -i {TMP}/commands.tlx
=== env
MQSIM_BREAK_AFTER=10
MQSIM_BREAK_REASON=2161
=== file commands.tlx
=conn qm(QM1)
dis qmgr qmname
wait(1)
dis qmgr qmname
=== contains
QMNAME(QM1)
Queue Manager is ending, disconnecting
] dis qmgr qmname
Not currently connected.
=== stderr
=== status
129
