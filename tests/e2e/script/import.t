# "=import" runs a command file in place of the command; functions it defines
# are known to the statements that follow it, and its parameters are @_Parm[n].
# A run-time error in it names the imported file and where it was imported.
=== args
-x -i cmds.tlx
=== file lib.tlx
func double(n)
  return @n * 2
endfunc
print "imported with", @_Parm[1], "and", @_Parm[2]
=== file cmds.tlx
print "start"
=import file(lib.tlx) parms(QUEUE(A), CHANNEL(B))
print double(21)
=import file(broken.tlx)
=== file broken.tlx
print "broken", @nothing
=== stdout
TAMLO - Version 1.0.0
[12:00:00] =import file(lib.tlx) parms(QUEUE(A), CHANNEL(B))
[12:00:00] =import file(broken.tlx)
start
imported with QUEUE(A) and CHANNEL(B)
42
Runtime error: print "broken", @nothing
File Location: Line 1 of file:'broken.tlx'
imported from: Line 4 of file:'cmds.tlx'
Error Message: Variable '@nothing' is not defined in the current scope.
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
