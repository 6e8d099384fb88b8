# wait evaluates its whole text, so wait(2) calls WAIT and sleeps two seconds;
# a wait without parentheses is not a call.
=== args
-x -w 0
=== stdin
@t = _time
wait(2)
print "waited", _time - @t >= 2
@t = _time
wait(0)
print "no wait", _time - @t < 2
wait 1
print "not reached"
=== stdout
TAMLO - Version 1.0.0
waited 1
no wait 1
Runtime error: wait 1
Error Message: Expected '(' to follow function WAIT at position 0
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
