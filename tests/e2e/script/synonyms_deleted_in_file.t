# A synonym that the file deletes before its use is no synonym there: the
# use is a call of an unknown function, and the file does not run.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
=syn(dq) cmd(DIS QL(<@_Parm[1]>))
=syn(dq)
dq(APP.Q1)
=== stdout
TAMLO - Version 1.0.0
dq(APP.Q1)
Unrecognised function 'dq' used.
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
