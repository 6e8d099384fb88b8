# A goto into a loop from outside it is refused with the loop-scope message.
=== args
-x -i cmds.tlx
=== file cmds.tlx
func wrong()
  goto inside
  while (1)
    label inside
  endwhile
endfunc
=== stdout
TAMLO - Version 1.0.0
Line 2 of file 'cmds.tlx'
goto inside
The goto statement on line 2 and label 'inside' on line 4 are not in the same lo
op scope.
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
