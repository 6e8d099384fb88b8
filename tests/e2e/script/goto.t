# A goto leaves two nested loops for a label after both.
=== args
-x -i cmds.tlx
=== file cmds.tlx
func search()
  @i = 0
  while (@i < 5)
    @i = @i + 1
    @j = 0
    while (@j < 5)
      @j = @j + 1
      if (@i * @j = 6)
        goto found
      endif
    endwhile
  endwhile
  print "none"
  return
  label found
  print "found", @i, @j, "outer passes", _numWhile
endfunc
search()
=== stdout
TAMLO - Version 1.0.0
found 2 3 outer passes 2
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
