# A command server slower than the response wait: the last command times out,
# the end of the run still disconnects cleanly, and the command that never had
# its reply is a failure.  Nothing goes to standard error, so output and errors
# sent to one file show each message once.
=== args
-m QM1 -i {TMP}/commands.tlx
=== env
MQSIM_REPLY_DELAY=3000
=== file commands.tlx
=set respwait(1)
dis qmgr qmname
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =set respwait(1)
respwait setting changed
Connected to 'QM1'
[hh:mm:ss] dis qmgr qmname
Timed out waiting for response
Disconnected from 'QM1'
MQSC Command summary - Issued: 1 Success: 0 Fail: 1 
=== stderr
=== status
131
