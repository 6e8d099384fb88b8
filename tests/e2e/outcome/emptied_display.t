# "=count emptydsp(fail)" fails every DISPLAY that ends without objects: one
# the queue manager found nothing for, and one whose objects the console's own
# =WHERE, =FIND or client-side wildcard left out, typed or from a script loop.
# A DISPLAY with objects left succeeds; by default an empty one succeeds too.
=== args
-m QM1 -i {TMP}/commands.tlx
=== file commands.tlx
def ql(APP.A) maxdepth(10)
dis ql(APP.*) =where(maxdepth > 100)
=count emptydsp(fail)
dis ql(APP.*) =where(maxdepth > 100)
dis ql(APP.*) =find(NOTHERE)
dis ql(*.NOTHERE.*)
dis ql(NO.SUCH)
dis ql(APP.*) =where(maxdepth < 100)
foreach (dis ql(APP.*) =where(maxdepth > 100))
  print "never"
endfor
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] def ql(APP.A) maxdepth(10)
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] dis ql(APP.*) =where(maxdepth > 100)
No matching responses received
[hh:mm:ss] =count emptydsp(fail)
[hh:mm:ss] dis ql(APP.*) =where(maxdepth > 100)
No matching responses received
[hh:mm:ss] dis ql(APP.*) =find(NOTHERE)
No matching responses received
[hh:mm:ss] dis ql(*.NOTHERE.*)
No matching responses received
[hh:mm:ss] dis ql(NO.SUCH)
AMQ8147E: IBM MQ object NO.SUCH not found.
[hh:mm:ss] dis ql(APP.*) =where(maxdepth < 100)
QUEUE(APP.A) TYPE(QLOCAL) MAXDEPTH(10)
[hh:mm:ss] dis ql(APP.*) =where(maxdepth > 100)
No matching responses received
Disconnected from 'QM1'
MQSC Command summary - Issued: 8 Success: 3 Fail: 5 
=== stderr
=== status
65
