# Functions see and change their caller's variables unless they declare their
# own with var; a parameter without an argument exists but is not set, and
# reading it is a run-time error that ends the run.
=== args
-x -i cmds.tlx
=== file cmds.tlx
func show(a, b)
  print "sees", @v
  @v = "changed"
  var w
  @w = "own"
  print "a", @a
  print "b", @b
endfunc
@v = "original"
@w = "caller's"
show(1, 2)
print @v, @w
show(1)
print "not reached"
=== stdout
TAMLO - Version 1.0.0
sees original
a 1
b 2
changed caller's
sees changed
a 1
Runtime error: print "b", @b
File Location: Line 7 of file:'cmds.tlx'
Error Message: Variable '@b' is not defined in the current scope.
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
