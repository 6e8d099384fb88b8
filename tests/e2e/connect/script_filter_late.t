# A filter reading script variables runs while the script waits for the whole
# reply; when the wait ends before the reply does, the script goes on and the
# late replies are no longer filtered with its variables: they are dropped
# with a message instead.
=== args
-x -i {TMP}/commands.tlx
=== env
MQSIM_REPLY_DELAY=1100
=== file commands.tlx
=set respwait(10)
=conn qm(QM1)
define qlocal(APP.A) maxdepth(100000)
define qlocal(APP.B) maxdepth(300)
@m = 1000
=set respwait(1)
dis ql(APP.*) =WHERE(MAXDEPTH > @m)
wait(5)
print "done"
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =set respwait(10)
respwait setting changed
[hh:mm:ss] =conn qm(QM1)
Connected to 'QM1'
[hh:mm:ss] define qlocal(APP.A) maxdepth(100000)
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] define qlocal(APP.B) maxdepth(300)
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] =set respwait(1)
respwait setting changed
[hh:mm:ss] dis ql(APP.*) =WHERE(MAXDEPTH > @m)
Timed out waiting for response
No matching responses received
Filter not evaluated: the script no longer waits for this reply
done
Disconnected from 'QM1'
MQSC Command summary - Issued: 3 Success: 3 Fail: 0 
=== stderr
=== status
0
