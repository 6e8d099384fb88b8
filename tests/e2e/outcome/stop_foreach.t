# -s covers the DISPLAY of a foreach loop too: with "=count emptydsp(fail)" a
# loop over a DISPLAY that =WHERE left empty is a failure and stops the file.
=== args
-m QM1 -s -i {TMP}/commands.tlx
=== file commands.tlx
foreach (dis ql(SYSTEM.DEFAULT.LOCAL.QUEUE) maxdepth)
  print "depth limit", MAXDEPTH
endfor
=count emptydsp(fail)
foreach (dis ql(SYSTEM.DEFAULT.LOCAL.QUEUE) =where(maxdepth < 1))
  print "never"
endfor
print "never either"
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] dis ql(SYSTEM.DEFAULT.LOCAL.QUEUE) maxdepth
QUEUE(SYSTEM.DEFAULT.LOCAL.QUEUE) TYPE(QLOCAL) MAXDEPTH(5000)
depth limit 5000
[hh:mm:ss] =count emptydsp(fail)
[hh:mm:ss] dis ql(SYSTEM.DEFAULT.LOCAL.QUEUE) =where(maxdepth < 1)
No matching responses received
Command file processing terminated due to error
Disconnected from 'QM1'
MQSC Command summary - Issued: 2 Success: 1 Fail: 1 
=== stderr
=== status
65
