# Piped input selects file mode without -f; commands are echoed with a time
# stamp; continuation lines are joined and ";" separates commands; comments and
# blank lines are not shown; "end" ends the run before the rest is read.
# No implicit connect: every MQSC command answers "Not currently connected.".
=== args
-x
=== stdin
* a comment
dis qmgr

DIS QL(A-
B) ; dis ql(C) +
  all
end
dis never
=== stdout
TAMLO - Version 1.0.0
[12:00:00] dis qmgr
Not currently connected.
[12:00:00] DIS QL(AB)
Not currently connected.
[12:00:00] dis ql(C) all
Not currently connected.
[12:00:00] end
MQSC Command summary - Issued: 3 Success: 0 Fail: 3 
=== stderr
=== status
131
