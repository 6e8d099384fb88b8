# A line ending in "-" continues with the next line's indentation kept; one
# ending in "+" continues with one blank; ";" splits the joined line.
=== args
-x -i cmds.tlx
=== file cmds.tlx
print "minus:-
   kept"
print "plus:+
   one blank" ; print "second" +
 , "third"
=== stdout
TAMLO - Version 1.0.0
minus:   kept
plus: one blank
second third
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
