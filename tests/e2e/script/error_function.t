# The error function is called for each run-time error and the run goes on.
=== args
-x -i cmds.tlx
=== file cmds.tlx
func report()
  print "error function called"
endfunc
_error_func = "report"
print "value", @missing
print "going on with", _error_func
=== stdout
TAMLO - Version 1.0.0
Runtime error: print "value", @missing
File Location: Line 5 of file:'cmds.tlx'
Error Message: Variable '@missing' is not defined in the current scope.
error function called
going on with report
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
