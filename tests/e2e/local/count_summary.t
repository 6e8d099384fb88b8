# =count summary(failnz) shows the failure count at the end of the run only when
# it is not 0, so a run without failures ends without a summary line; "=show
# summary" shows the selected counts whatever they are.
=== args
-x
=== stdin
=count summary(failnz)
=show summary
=count summary(total, oknz)
=show summary
=count summary(none)
=show summary
=count summary(failnz) emptydsp(maybe)
=count summary(failnz)
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =count summary(failnz)
[hh:mm:ss] =show summary
MQSC Command summary - Fail: 0 
[hh:mm:ss] =count summary(total, oknz)
[hh:mm:ss] =show summary
MQSC Command summary - Issued: 0 Success: 0 
[hh:mm:ss] =count summary(none)
[hh:mm:ss] =show summary
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
[hh:mm:ss] =count summary(failnz) emptydsp(maybe)
Unknown value 'maybe' for 'emptydsp'
[hh:mm:ss] =count summary(failnz)
=== stderr
=== status
131
