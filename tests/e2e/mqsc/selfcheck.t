# The attribute self-check displays every kind of object with ALL and checks
# each attribute of the replies against the attribute tables: the simulated
# queue manager answers with IBM MQ's attribute names, all of which must be
# known.  The replies themselves are not shown.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
!unhandled!
=== contains
] DISPLAY CHANNEL(SYSTEM.DEF.SVRCONN) ALL
] DISPLAY QMSTATUS ALL
] DISPLAY TPSTATUS('') ALL
All attributes appear to be handled
MQSC Command summary - Issued: 35 Success: 35 Fail: 0
=== absent
Unhandled attribute
CHLTYPE(SVRCONN)
QMNAME(QM1)
=== stderr
=== status
0
