# SYSTEM: with CONST.SYNC the command runs through the shell and is waited for
# (its output comes in order with ours); without a mode, or with CONST.ASYNC,
# the program is started on its own and not waited for; a program that does
# not exist gives its errno text and 0; both modes at once are refused.
=== args
-x -w 0
=== stdin
print "before"
@t = _time
print "sync", system("sleep 2; echo from the shell; echo done > {TMP}/sync.txt", CONST.SYNC), _time - @t >= 2
@f = fopen("{TMP}/sync.txt", "r")
print "read", fgets(@f, @line), @line
@t = _time
print "async", system("sleep 5"), system("sleep 5", CONST.ASYNC), _time - @t < 2
system("touch {TMP}/statement", CONST.SYNC)
print "statement", fopen("{TMP}/statement", "r") > 0
print "missing", system("/no/such/program --flag")
print "both", system("true", CONST.SYNC + CONST.ASYNC)
print "not reached"
=== stdout
TAMLO - Version 1.0.0
before
from the shell
sync 1 1
read 4 done
async 1 1 1
statement 1
errno(2) No such file or directory
missing 0
Runtime error: print "both", system("true", CONST.SYNC + CONST.ASYNC)
Error Message: The second parameter to function system() cannot specify both SYNC and ASYNC.
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
