# Chains of inserted statements that feed themselves stop at a depth of 1000
# with a message naming the statement that repeats: an expression statement
# whose value is itself, a synonym whose command is such a statement, a pair of
# expression statements that insert each other.  The error function lets the
# file go on after each (so the run has no failure); memory stays small, and
# without the limit the run would never end.
=== args
-x -i cmds.tlx
=== file cmds.tlx
func report()
  print "stopped"
endfunc
_error_func = "report"
@s = "@s"
@s
=syn(again) cmd(@t)
@t = "again"
@t
@a = "@b"
@b = "@a"
@a
print "end"
=== stdout
TAMLO - Version 1.0.0
Runtime error: @s
File Location: Line 6 of file:'cmds.tlx'
Error Message: Inserted statements are nested more than 1000 deep: '@s' repeats
stopped
[hh:mm:ss] =syn(again) cmd(@t)
Runtime error: @t
File Location: Line 9 of file:'cmds.tlx'
Error Message: Inserted statements are nested more than 1000 deep: '@t' repeats
stopped
Runtime error: @a
File Location: Line 12 of file:'cmds.tlx'
Error Message: Inserted statements are nested more than 1000 deep: '@a' repeats
stopped
end
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
