# The attribute self-check displays every kind of object with ALL and checks
# each attribute of the replies against the attribute tables: the simulated
# queue manager answers with IBM MQ's attribute names, all of which must be
# known.  The replies themselves are not shown.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
!unhandled!
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] DISPLAY AUTHINFO(*) ALL
[hh:mm:ss] DISPLAY AUTHSERV ALL
[hh:mm:ss] DISPLAY CHANNEL(SYSTEM.DEF.CLUSRCVR) ALL
[hh:mm:ss] DISPLAY CHANNEL(SYSTEM.DEF.CLUSSDR) ALL
[hh:mm:ss] DISPLAY CHANNEL(SYSTEM.DEF.RECEIVER) ALL
[hh:mm:ss] DISPLAY CHANNEL(SYSTEM.DEF.REQUESTER) ALL
[hh:mm:ss] DISPLAY CHANNEL(SYSTEM.DEF.SENDER) ALL
[hh:mm:ss] DISPLAY CHANNEL(SYSTEM.DEF.SERVER) ALL
[hh:mm:ss] DISPLAY CHANNEL(SYSTEM.DEF.SVRCONN) ALL
[hh:mm:ss] DISPLAY CHANNEL(SYSTEM.DEF.CLNTCONN) ALL
[hh:mm:ss] DISPLAY CHLAUTH(*) ALL
[hh:mm:ss] DISPLAY CHSTATUS(*) ALL
[hh:mm:ss] DISPLAY CLUSQMGR(*) ALL
[hh:mm:ss] DISPLAY COMMINFO(SYSTEM.DEFAULT.COMMINFO.MULTICAST) ALL
[hh:mm:ss] DISPLAY CONN(*) ALL
[hh:mm:ss] DISPLAY NAMELIST(SYSTEM.DEFAULT.NAMELIST) ALL
[hh:mm:ss] DISPLAY PROCESS(*) ALL
[hh:mm:ss] DISPLAY PUBSUB ALL
[hh:mm:ss] DISPLAY QALIAS(SYSTEM.DEFAULT.ALIAS.QUEUE) ALL
[hh:mm:ss] DISPLAY QLOCAL(SYSTEM.DEFAULT.LOCAL.QUEUE) ALL
[hh:mm:ss] DISPLAY QMODEL(SYSTEM.DEFAULT.MODEL.QUEUE) ALL
[hh:mm:ss] DISPLAY QREMOTE(SYSTEM.DEFAULT.REMOTE.QUEUE) ALL
[hh:mm:ss] DISPLAY QCLUSTER(*) ALL
[hh:mm:ss] DISPLAY QMGR ALL
[hh:mm:ss] DISPLAY QSTATUS(*) ALL
[hh:mm:ss] DISPLAY QMSTATUS ALL
[hh:mm:ss] DISPLAY LISTENER(*) ALL
[hh:mm:ss] DISPLAY LSSTATUS(*) ALL
[hh:mm:ss] DISPLAY SBSTATUS(*) ALL
[hh:mm:ss] DISPLAY SERVICE(*) ALL
[hh:mm:ss] DISPLAY SVSTATUS(*) ALL
[hh:mm:ss] DISPLAY SUB(*) ALL
[hh:mm:ss] DISPLAY TCLUSTER(*) ALL
[hh:mm:ss] DISPLAY TOPIC(SYSTEM.DEFAULT.TOPIC) ALL
[hh:mm:ss] DISPLAY TPSTATUS('') ALL
All attributes appear to be handled
Disconnected from 'QM1'
MQSC Command summary - Issued: 35 Success: 35 Fail: 0 
=== stderr
=== status
0
