# Variables deleted and set again inside a loop: the loop's references find the
# new variable each time (and never the one deleted), the assignment creates it
# anew, and a name deleted for good reads as not defined.
=== args
-x -i cmds.tlx
=== file cmds.tlx
@n = 0
while (@n < 3)
  @n = @n + 1
  @v = @n * 10
  if (@n = 2)
    DELVAR(@v)
  endif
  print @n, EXISTS(@v)
endwhile
print @v
@w = 'kept'
while (@n > 0)
  @n = @n - 1
  if (@n = 1)
    DELVAR(@w)
  endif
  print @n, @w
endwhile
=== stdout
TAMLO - Version 1.0.0
1 1
2 0
3 1
30
2 kept
Runtime error: print @n, @w
File Location: Line 17 of file:'cmds.tlx'
Error Message: Variable '@w' is not defined in the current scope.
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
