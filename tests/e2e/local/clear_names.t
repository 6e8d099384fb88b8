# =clear reads the queue name as MQSC does: an unquoted name is upper-cased,
# a quoted one keeps its case and loses its quotes.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.Q1)
DEFINE QLOCAL('app.lower')
=clear qlocal(app.q1)
=clear qlocal('app.lower')
=clear qlocal(app.lower)
=clear qlocal("app.lower")
=clear qlocal('APP.Q1')
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.Q1)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL('app.lower')
AMQ8006I: IBM MQ queue created.
[12:00:00] =clear qlocal(app.q1)
AMQ8022I: IBM MQ queue 'APP.Q1' cleared.
[12:00:00] =clear qlocal('app.lower')
AMQ8022I: IBM MQ queue 'app.lower' cleared.
[12:00:00] =clear qlocal(app.lower)
AMQ8147: Error clearing queue 'APP.LOWER' - Unknown object name
[12:00:00] =clear qlocal("app.lower")
AMQ8022I: IBM MQ queue 'app.lower' cleared.
[12:00:00] =clear qlocal('APP.Q1')
AMQ8022I: IBM MQ queue 'APP.Q1' cleared.
Disconnected from 'QM1'
MQSC Command summary - Issued: 7 Success: 6 Fail: 1 
=== stderr
=== status
65
