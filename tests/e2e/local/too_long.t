# A local command of 999 characters is parsed and runs (the blanks that pad it
# are dropped from the synonym's text); one of 1000 characters is echoed and
# refused with "Command too long", and defines nothing.
=== args
-x -w 0
=== stdin
=syn(long) cmd(=set cmdhist(10)                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                       )
=syn(long2) cmd(=set cmdhist(10)                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                       )
long
long2
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =syn(long) cmd(=set cmdhist(10)                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                       )
[hh:mm:ss] =syn(long2) cmd(=set cmdhist(10)                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                       )
Command too long
[hh:mm:ss] =set cmdhist(10)
cmdhist setting changed
[hh:mm:ss] long2
Not currently connected.
MQSC Command summary - Issued: 1 Success: 0 Fail: 1 
=== stderr
=== status
131
