# -w cuts output lines at the width; -e turns the input echo off.
=== args
-x -e -w 20
=== stdin
dis qlocal(SOME.QUEUE)
=== stdout
TAMLO - Version 1.0.
0
Not currently connec
ted.
MQSC Command summary
 - Issued: 1 Success
: 0 Fail: 1 
=== stderr
=== status
131
