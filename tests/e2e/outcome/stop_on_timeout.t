# -s with a command server slower than the response wait: the command whose
# reply did not come in time is a failure, so the file stops there; the end of
# the run disconnects cleanly and nothing goes to standard error.
=== args
-m QM1 -s -i {TMP}/commands.tlx
=== env
MQSIM_REPLY_DELAY=2500
=== file commands.tlx
=set respwait(1)
dis qmgr qmname
print "never"
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =set respwait(1)
respwait setting changed
Connected to 'QM1'
[hh:mm:ss] dis qmgr qmname
Timed out waiting for response
Command file processing terminated due to error
Disconnected from 'QM1'
MQSC Command summary - Issued: 1 Success: 0 Fail: 1 
=== stderr
=== status
131
