# Functions that recurse without end are stopped with a message naming the
# function (at the depth limit, or earlier when the stack would not hold more
# calls), and the program does not crash.
=== args
-x -i cmds.tlx
=== file cmds.tlx
func down(n)
  down(@n + 1)
endfunc
down(1)
=== contains
Runtime error: down(@n + 1)
File Location: Line 2 of file:'cmds.tlx'
Error Message: Function 'down' not called: calls are nested 
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
