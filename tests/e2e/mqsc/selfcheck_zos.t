# The attribute self-check against a z/OS queue manager: the displays of
# distributed queue managers only are left out, the packed z/OS replies are
# checked attribute by attribute, and the two displays z/OS refuses count as
# failed commands.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
MQSIM_ZOS=QM1
=== stdin
!unhandled!
=== contains
] DISPLAY CHANNEL(SYSTEM.DEF.SVRCONN) ALL
] DISPLAY TPSTATUS('') ALL
All attributes appear to be handled
MQSC Command summary - Issued: 29 Success: 27 Fail: 2
=== absent
Unhandled attribute
CHLTYPE(SVRCONN)
QMNAME(QM1)
] DISPLAY QMSTATUS ALL
] DISPLAY LISTENER(*) ALL
=== stderr
=== status
65
