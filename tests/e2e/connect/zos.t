# A z/OS queue manager: the connect learns its platform from the command-level
# answer, and MQSC commands then go to it as text, answered with CSQ lines.
=== args
-m QM1
=== env
MQSIM_ZOS=QM1
=== stdin
dis qmgr qmname
delete ql(NOTTHERE)
=== contains
Connected to 'QM1'
] dis qmgr qmname
QMNAME(QM1)
CSQM125I +QM1 CSQMUQLC QLOCAL(NOTTHERE) QSGDISP(QMGR) WAS NOT FOUND
CSQ9023E +QM1 CSQMUQLC ' DELETE QLOCAL' ABNORMAL COMPLETION
MQSC Command summary - Issued: 2 Success: 1 Fail: 1 
=== stderr
=== status
65
