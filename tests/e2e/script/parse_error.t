# A command file with a parse error runs nothing: the error is reported with its
# line and nothing before it runs either.
=== args
-x -i cmds.tlx
=== file cmds.tlx
print "never shown"
while (1)
  endif
endwhile
=== stdout
TAMLO - Version 1.0.0
Line 3 of file 'cmds.tlx'
endif
Found 'endif' where 'endwhile' was expected
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
