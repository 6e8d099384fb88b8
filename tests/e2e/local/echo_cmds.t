# Only "no" turns an echo setting off: "=echo cmds(off)" leaves command echo on.
# "=echo" itself is echoed only when command echo is on before and after it.
=== args
-x
=== stdin
=echo cmds(off)
=set cmdhist(10)
=echo cmds(no)
=set cmdhist(11)
=echo cmds(yes)
=set cmdhist(12)
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =echo cmds(off)
[hh:mm:ss] =set cmdhist(10)
cmdhist setting changed
cmdhist setting changed
[hh:mm:ss] =set cmdhist(12)
cmdhist setting changed
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
