# Changing a presentation setting formats earlier replies again from the raw
# reply lines, without asking the queue manager: the store (here read through
# _lastcmdresp) holds the new layout, and what was already written to standard
# output is not written a second time.  _responses and _matches count objects.
=== args
-m QM1
=== stdin
=set columns(2)
DIS QL(SYSTEM.DEFAULT.*) CURDEPTH
=set colstyle(fixed) colwidth(12)
print _lastcmdresp
print "responses", _responses, "matches", _matches
DIS QL(SYSTEM.DEFAULT.*) =WHERE(QUEUE LK '*LOCAL*')
print "responses", _responses, "matches", _matches
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =set columns(2)
columns setting changed
Connected to 'QM1'
[hh:mm:ss] DIS QL(SYSTEM.DEFAULT.*) CURDEPTH
QUEUE(SYSTEM.DEFAULT.INITIATION.QUEUE) TYPE(QLOCAL) CURDEPTH(0)
QUEUE(SYSTEM.DEFAULT.LOCAL.QUEUE)      TYPE(QLOCAL) CURDEPTH(0)
[hh:mm:ss] =set colstyle(fixed) colwidth(12)
colstyle setting changed
colwidth setting changed
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.DEFAULT.INITIATION.QUEUE)  TYPE(QLOCAL)
CURDEPTH(0)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.DEFAULT.LOCAL.QUEUE)       TYPE(QLOCAL)
CURDEPTH(0)
responses 2 matches 2
[hh:mm:ss] DIS QL(SYSTEM.DEFAULT.*) =WHERE(QUEUE LK '*LOCAL*')
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.DEFAULT.LOCAL.QUEUE)       TYPE(QLOCAL)
responses 2 matches 1
Disconnected from 'QM1'
MQSC Command summary - Issued: 2 Success: 2 Fail: 0 
=== stderr
=== status
0
