# Blocks with their body on the if line, loops with their counters, several
# statements on one line, and arrays, run from a command file.
=== args
-x -i cmds.tlx
=== file cmds.tlx
* Blocks, loops and statements on one line
@a = 1
if (@a = 1) print "if branch"
else print "else branch"
endif
@n = 0
while (@n < 3)
  @n = @n + 1
  print "pass", _idxWhile
endwhile
print "passes", _numWhile
foritem ("red, green,, blue")
  print _idxItem, _item
endfor
print "items", _numItem
@s = "a" ; @s = @s + "b" ; print @s
@arr[1] = 10 ; @arr[2] = 20
print @arr[1] + @arr[2]
=== stdout
TAMLO - Version 1.0.0
if branch
pass 1
pass 2
pass 3
passes 3
1 red
2 green
3 blue
items 3
ab
30
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
