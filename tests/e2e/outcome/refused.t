# Commands refused before they were sent are failures, each counted as issued
# and failed: a real number, an unknown unit value, a bad clause value, a
# namelist clause conflict, a command too long for the request, and commands
# while not connected.  The one command that ran succeeded: status 65.
=== args
-x -i {TMP}/commands.tlx
=== file commands.tlx
dis qmgr qmname
=conn qm(QM1)
=set thousep(comma)
alter qlocal(SYSTEM.DEFAULT.LOCAL.QUEUE) maxdepth(1.5)
alter qlocal(SYSTEM.DEFAULT.LOCAL.QUEUE) maxdepth(1,00)
dis ql(*) =maxresp(abc)
alter namelist(X) names(A) =add(B)
dis qmgr qmname
=disc
dis qmgr qmname
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] dis qmgr qmname
Not currently connected.
[hh:mm:ss] =conn qm(QM1)
Connected to 'QM1'
[hh:mm:ss] =set thousep(comma)
thousep setting changed
[hh:mm:ss] alter qlocal(SYSTEM.DEFAULT.LOCAL.QUEUE) maxdepth(1.5)
Real numbers are not supported in MQ commands
[hh:mm:ss] alter qlocal(SYSTEM.DEFAULT.LOCAL.QUEUE) maxdepth(1,00)
Thousands separator(',') seems misplaced
[hh:mm:ss] dis ql(*) =maxresp(abc)
=MAXRESP() should specify an integer
[hh:mm:ss] alter namelist(X) names(A) =add(B)
You can not specify NAMES() if using =ADD() or =RMV()
[hh:mm:ss] dis qmgr qmname
QMNAME(QM1)
[hh:mm:ss] =disc
Disconnected from 'QM1'
[hh:mm:ss] dis qmgr qmname
Not currently connected.
MQSC Command summary - Issued: 7 Success: 1 Fail: 6 
=== stderr
=== status
65
