# A z/OS queue manager: the connect learns its platform from the command-level
# answer, and MQSC commands then go to it as text, answered with CSQ lines.
=== args
-m QM1
=== env
MQSIM_ZOS=QM1
=== stdin
dis qmgr qmname
delete ql(NOTTHERE)
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] dis qmgr qmname
QMNAME(QM1)
[hh:mm:ss] delete ql(NOTTHERE)
CSQM125I +QM1 CSQMUQLC QLOCAL(NOTTHERE) QSGDISP(QMGR) WAS NOT FOUND
CSQM090E +QM1 CSQMUQLC FAILURE REASON CODE X'00D44002'
CSQ9023E +QM1 CSQMUQLC ' DELETE QLOCAL' ABNORMAL COMPLETION
Disconnected from 'QM1'
MQSC Command summary - Issued: 2 Success: 1 Fail: 1 
=== stderr
=== status
65
