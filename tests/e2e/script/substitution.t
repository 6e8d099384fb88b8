# Command substitution: <@var> in a command is replaced by the variable's value
# before the command is issued; an expression statement issues its value; a
# substitution that fails is a run-time error and the command is not issued.
=== args
-m QM1 -i cmds.tlx
=== env
MQSIM_QMGRS=QM1
=== file cmds.tlx
@q = "APP.SUB"
@depth = 250
def ql(<@q>) maxdepth(<@depth>)
@cmd = "dis ql(" + @q + ") maxdepth"
@cmd
def ql(<@q>) maxdepth(<@nodepth>)
print "not reached"
=== contains
[12:00:00] def ql(APP.SUB) maxdepth(250)
[12:00:00] dis ql(APP.SUB) maxdepth
MAXDEPTH(250)
Runtime error: def ql(<@q>) maxdepth(<@nodepth>)
File Location: Line 6 of file:'cmds.tlx'
Error Message: Variable '@nodepth' is not defined in the current scope.
MQSC Command summary - Issued: 2 Success: 2 Fail: 0 
=== absent
not reached
=== stderr
=== status
65
