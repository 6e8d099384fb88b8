# A run-time error stops the script: the rest of the file never runs, and the
# run reports a failure beside the command that worked.
=== args
-m QM1 -i {TMP}/commands.tlx
=== file commands.tlx
dis qmgr qmname
print "value", @undefined
dis qmgr qmname
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] dis qmgr qmname
QMNAME(QM1)
Runtime error: print "value", @undefined
File Location: Line 2 of file:'{TMP}/commands.tlx'
Error Message: Variable '@undefined' is not defined in the current scope.
Disconnected from 'QM1'
MQSC Command summary - Issued: 1 Success: 1 Fail: 0 
=== stderr
=== status
65
